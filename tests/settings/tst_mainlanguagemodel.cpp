/*
 * Tests the list from which the user picks the main language: its rows, their order and script
 * details, and the two-way link to the settings controller. Choosing a row sets the main language
 * and the interface texts, and a change made on the controller moves the model's current row. Each
 * test builds its own model over a controller that init has loaded.
 */
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "l10n/localizations.h"
#include "settings/fontregistry.h"
#include "settings/mainlanguagemodel.h"
#include "settings/settingscontroller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Takes orientation requests and drops them, so the tests run without touching a real screen.
class SilentOrientationSink : public OrientationSink {
public:
    void setPreferredOrientations(const QList<DeviceOrientation> &) override {}
};

} // namespace

class TestMainLanguageModel : public QObject {
    Q_OBJECT

private slots:
    // The sink is registered before the controller is created and loaded, so the service is
    // already there while the settings start up.
    void init() {
        m_store = KeyValueStore::open("preferences", m_dir.filePath("preferences.json"));
        Services::global().put<OrientationSink>(std::make_unique<SilentOrientationSink>());
        m_settings = std::make_unique<SettingsController>(m_store.get());
        m_settings->load();
    }
    // The controller goes first because it was given a plain pointer to the store. Clearing the
    // store matters as well: the folder is shared by all tests here, and a language saved by one
    // would be loaded by the next.
    void cleanup() {
        m_settings.reset();
        Services::global().clear();
        m_store->clear();
        m_store.reset();
    }

    void itemsInNativeNameOrderWithTheirScripts() {
        MainLanguageModel model(m_settings.get(), nullptr);
        QAbstractItemModelTester tester(&model);
        // Only the 14 interface languages are listed, not all 17.
        QCOMPARE(model.rowCount(), 14);
        QStringList codes;
        for (int row = 0; row < model.rowCount(); ++row)
            codes.append(model.index(row).data(MainLanguageModel::IsoRole).toString());
        QCOMPARE(codes.first(), QStringLiteral("id"));
        QCOMPARE(codes.last(), QStringLiteral("zh_Hant"));
        const QModelIndex arabic = model.index(int(codes.indexOf("ar")));
        QCOMPARE(arabic.data(MainLanguageModel::NativeNameRole).toString(),
                 LanguageDescriptor(LANGUAGES::ar).nativeName());
        QCOMPARE(arabic.data(MainLanguageModel::TextDirectionRole).toInt(), int(Qt::RightToLeft));
        QCOMPARE(arabic.data(MainLanguageModel::FontFamilyRole).toString(),
                 fontRegistry()->familyFor(LanguageDescriptor(LANGUAGES::ar)));
        const QModelIndex english = model.index(int(codes.indexOf("en")));
        QCOMPARE(english.data(MainLanguageModel::TextDirectionRole).toInt(), int(Qt::LeftToRight));
    }

    void choosingSwitchesTheMainAndInterfaceLanguage() {
        MainLanguageModel model(m_settings.get(), nullptr);
        QCOMPARE(model.index(model.currentIndex()).data(MainLanguageModel::IsoRole).toString(), "en");
        QSignalSpy current(&model, &MainLanguageModel::currentIndexChanged);
        // Finds the row by its code instead of fixing a number; in the present order Urdu is row
        // 9. A missing language gives -1, which the count check after choose would catch.
        const int urdu = [&] {
            for (int row = 0; row < model.rowCount(); ++row)
                if (model.index(row).data(MainLanguageModel::IsoRole) == "ur")
                    return row;
            return -1;
        }();
        model.choose(urdu);
        QCOMPARE(current.count(), 1);
        QCOMPARE(model.currentIndex(), urdu);
        QCOMPARE(m_settings->mainLanguage().iso(), QStringLiteral("ur"));
        // The interface texts have followed the choice by the time choose returns.
        QCOMPARE(localizationsOf().localeName(), QStringLiteral("ur"));

        // Out of range: nothing changes.
        model.choose(-1);
        // With 14 rows the valid ones are 0 to 13, so rowCount() is the first row past the end.
        model.choose(model.rowCount());
        QCOMPARE(current.count(), 1);
        QCOMPARE(m_settings->mainLanguage().iso(), QStringLiteral("ur"));

        // A change made elsewhere moves the current item too.
        m_settings->setMainLanguage(LanguageDescriptor(LANGUAGES::de));
        // One signal from the accepted choice and one from this change; the two rows out of range
        // added none.
        QCOMPARE(current.count(), 2);
        QCOMPARE(model.index(model.currentIndex()).data(MainLanguageModel::IsoRole).toString(), "de");
    }

private:
    // Declared before the store, so the folder is deleted only after the members below it are
    // destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<KeyValueStore> m_store;
    std::unique_ptr<SettingsController> m_settings;
};

QTEST_MAIN(TestMainLanguageModel)
#include "tst_mainlanguagemodel.moc"
