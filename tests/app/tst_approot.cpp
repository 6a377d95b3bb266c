/*
 * Runs AppRoot against real key-value stores in a temporary folder, from the first route and the
 * palette up to the loaded Main.qml window. The objects under test are shared through
 * Services::global(), so each test calls openStores() before it asks for an AppRoot or the
 * settings controller, and cleanup() empties the registry for the next one. Settings are changed
 * through the controller or written to the store beforehand, and the effect is read back from
 * AppRoot, the catalog and the live QML items.
 */
#include "app/approot.h"
#include "app/navigator.h"
#include "app/qmlplugins.h"
#include "core/keyvaluestore.h"
#include "core/qmlmodule.h"
#include "core/services.h"
#include "l10n/localizations.h"
#include "settings/fontregistry.h"
#include "settings/settingscontroller.h"
#include "support/awaitsync.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestAppRoot : public QObject {
    Q_OBJECT

private:
    // Has to outlive the stores that keep their files in it, so cleanup() resets it last.
    std::unique_ptr<QTemporaryDir> m_dir;

    // The collection is registered before any box is opened, and each open is waited for, so the
    // callers can read and write at once. Returns "appData"; "preferences" is reached through
    // keyValueBox() or the controller.
    KeyValueStore *openStores() {
        Services::global().put(std::make_unique<KeyValueStores>(m_dir->filePath("config")));
        awaitSync(openKeyValueBox("preferences"));
        return awaitSync(openKeyValueBox("appData"));
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() {
        Services::global().clear();
        m_dir.reset();
    }

    void firstRouteFromTheFirstLaunchFlag_data() {
        QTest::addColumn<QVariant>("isFirstLaunch");
        QTest::addColumn<QString>("route");
        QTest::newRow("absent") << QVariant() << "/introduction";
        QTest::newRow("true") << QVariant(true) << "/introduction";
        QTest::newRow("false") << QVariant(false) << "/";
        QTest::newRow("not a truth value counts as absent") << QVariant("no") << "/introduction";
    }
    void firstRouteFromTheFirstLaunchFlag() {
        QFETCH(QVariant, isFirstLaunch);
        QFETCH(QString, route);
        KeyValueStore *appData = openStores();
        // The variant's type picks the setter. An invalid one, the "absent" row, writes nothing at
        // all, and "no" is stored as a string, so the flag exists there with the wrong type.
        if (isFirstLaunch.typeId() == QMetaType::Bool)
            appData->setBool("isFirstLaunch", isFirstLaunch.toBool());
        else if (isFirstLaunch.isValid())
            appData->setString("isFirstLaunch", isFirstLaunch.toString());
        QCOMPARE(AppRoot::firstLaunchRoute(appData), route);
        AppRoot root(appData);
        QCOMPARE(root.initialRoute(), route);
        // Only the first value counts: the tour sets the flag for the next launch.
        appData->setBool("isFirstLaunch", route == "/");
        // In the "absent" row the flag has just become false, for which a fresh AppRoot would
        // answer "/"; this one must still say "/introduction". The "false" row checks the opposite
        // turn.
        QCOMPARE(root.initialRoute(), route);
    }

    void themeModeChoosesTheColours() {
        openStores();
        auto *root = appRoot();
        auto *settings = settingsController();
        QSignalSpy changes(root, &AppRoot::themeChanged);
        // "system" without a desktop portal answering: the light palette of this platform.
        QCOMPARE(settings->themeMode(), ThemeMode::system);
        QVERIFY(!root->dark());
        settings->setThemeMode(ThemeMode::dark);
        QVERIFY(root->dark());
        QCOMPARE(root->colors(), darkColorScheme());
        QCOMPARE(root->colors().container, QColor("#5D4037"));
        settings->setThemeMode(ThemeMode::light);
        QCOMPARE(root->colors(), lightColorScheme());
        QCOMPARE(root->colors().container, QColor("#FFDBD0"));
        QCOMPARE(root->colors().primary, QColor("#A23E1E"));
        // One signal for system to dark and one for dark to light. A change announced twice would
        // raise the count.
        QCOMPARE(changes.count(), 2);
    }

    void mainLanguageSwitchesCatalogLocaleAndDirection_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("catalog");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Arabic") << int(LANGUAGES::ar) << "ar" << true;
        QTest::newRow("Urdu") << int(LANGUAGES::ur) << "ur" << true;
        QTest::newRow("German") << int(LANGUAGES::de) << "de" << false;
        // The two Chinese rows differ only in script, so the catalog name has to carry the script
        // and not just "zh".
        QTest::newRow("simplified Chinese") << int(LANGUAGES::zh_Hans) << "zh_Hans" << false;
        QTest::newRow("traditional Chinese") << int(LANGUAGES::zh_Hant) << "zh_Hant" << false;
    }
    void mainLanguageSwitchesCatalogLocaleAndDirection() {
        QFETCH(int, language);
        QFETCH(QString, catalog);
        QFETCH(bool, rightToLeft);
        openStores();
        auto *root = appRoot();
        // The data column holds the enum as an int, so it is turned back here.
        const LanguageDescriptor descriptor{LANGUAGES(language)};
        // The checks below follow without waiting: catalog, direction, font and title must all
        // have changed by the time this call returns.
        settingsController()->setMainLanguage(descriptor);
        QCOMPARE(localizations()->catalog()->localeName(), catalog);
        QCOMPARE(root->rightToLeft(), rightToLeft);
        QCOMPARE(root->locale().textDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QCOMPARE(root->fontFamily(), descriptor.fontFamily());
        // A language may name no font of its own. Then fontFamily() stays empty, while the text
        // theme must still name a family and takes the default serif one.
        QCOMPARE(root->textTheme().bodyLarge.fontFamily,
                 descriptor.fontFamily().isEmpty() ? defaultSerifFamily() : descriptor.fontFamily());
        QCOMPARE(root->title(), localizations()->catalog()->text(Message::AppTitle));
    }

    // The registry is told that every language's font is installed except the Arabic one, so only
    // Arabic may fall back.
    void interfaceFontGoesThroughTheFontRegistry() {
        QStringList installed;
        for (const LanguageDescriptor &language : allLanguages())
            installed.append(language.fontFamily());
        const QString arabic = LanguageDescriptor(LANGUAGES::ar).fontFamily();
        // Removes every occurrence, since languages can share a family and one entry left over
        // would make it count as installed.
        installed.removeAll(arabic);
        // Has to come before the switch to Arabic that triggers the warning. Qt Test also fails
        // the test if the message never arrives, so this line checks the warning as well.
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Font family " + arabic +
                                                      " is not installed; using Fallback Sans instead"));
        Services::global().put(std::make_unique<FontRegistry>(installed, "Fallback Sans"));
        openStores();
        auto *root = appRoot();
        settingsController()->setMainLanguage(LanguageDescriptor(LANGUAGES::ar));
        QCOMPARE(root->fontFamily(), QString("Fallback Sans"));
        QCOMPARE(root->textTheme().bodyLarge.fontFamily, QString("Fallback Sans"));
        // Leaving Arabic must bring back the language's own family: the fallback does not stick.
        settingsController()->setMainLanguage(LanguageDescriptor(LANGUAGES::th));
        QCOMPARE(root->fontFamily(), LanguageDescriptor(LANGUAGES::th).fontFamily());
    }

    void storedMainLanguageHoldsFromTheStart() {
        KeyValueStore *appData = openStores();
        // Written straight to the store before the controller exists, so the language can only
        // arrive by loading, not through setMainLanguage().
        keyValueBox("preferences")->setString("pref_main_language", "zh_Hant");
        // The controller loads before the frame, as start-up does it.
        settingsController();
        AppRoot root(appData);
        QCOMPARE(localizations()->catalog()->localeName(), "zh_Hant");
    }

    void arabicFlipsTheRunningFrameInPlace() {
        openStores();
        QQmlApplicationEngine engine;
        engine.load(qmlModuleFile(u"Velmora.App", u"Main.qml"));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *stack = window->findChild<QQuickItem *>("frameStack");
        QVERIFY(stack);
        navigator()->open("/settings");
        // The page is taken only once the stack has finished its transition, so currentItem is the
        // settings page that stays.
        QTRY_COMPARE(stack->property("busy").toBool(), false);
        auto *page = qvariant_cast<QQuickItem *>(stack->property("currentItem"));
        QVERIFY(page);
        // The screen's title, in the type scale's title-large style.
        auto *label = page->findChild<QQuickItem *>("screenTitle");
        QVERIFY(label);
        QCOMPARE(appRoot()->windowWidth(), 1000.0);
        // At a width of 1000 the factor is 1.3: 22 * 1.3 = 28.6, rounded to 29 pixels.
        QCOMPARE(label->property("font").value<QFont>().pixelSize(), qRound(22 * 1.3));
        auto *back = page->findChild<QQuickItem *>("backButton");
        QVERIFY(back);
        // Compares the button's left edge in scene coordinates with the middle of the window, 500
        // at this width. It is computed anew on each call, so QTRY_VERIFY can poll it while the
        // layout catches up.
        const auto backOnTheRight = [&] { return back->mapToScene(QPointF(0, 0)).x() > window->width() / 2; };
        QVERIFY(!backOnTheRight());

        settingsController()->setMainLanguage(LanguageDescriptor(LANGUAGES::ar));
        QCOMPARE(localizations()->catalog()->localeName(), "ar");
        QCOMPARE(window->title(), localizations()->catalog()->text(Message::AppTitle));
        // Mirrored: the back button moves to the right-hand end of the bar.
        QTRY_VERIFY(backOnTheRight());
        QVERIFY(appRoot()->rightToLeft());
        QCOMPARE(label->property("font").value<QFont>().family(),
                 LanguageDescriptor(LANGUAGES::ar).fontFamily());
        // The same stack and the same page: nothing was rebuilt.
        QCOMPARE(stack->property("depth").toInt(), 2);
        QCOMPARE(qvariant_cast<QQuickItem *>(stack->property("currentItem")), page);

        // The way back must work on the same page too, without a restart.
        settingsController()->setMainLanguage(LanguageDescriptor(LANGUAGES::en));
        QTRY_VERIFY(!backOnTheRight());

        window->resize(800, 700);
        QTRY_COMPARE(label->property("font").value<QFont>().pixelSize(), qRound(24 * 1.2));
        QCOMPARE(qvariant_cast<QQuickItem *>(stack->property("currentItem")), page);
    }
};

QTEST_MAIN(TestAppRoot)
#include "tst_approot.moc"
