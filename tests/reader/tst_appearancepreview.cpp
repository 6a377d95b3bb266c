/*
 * Checks the preview's three sample lines twice: as the plain list from appearancePreviewViews(),
 * then through the AppearancePreview model while the settings change. Each test starts with a
 * registered KeyValueStores and an open "preferences" store, and ends by clearing the global
 * services, so no service object passes from one test to the next.
 */
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "reader/appearancepreview.h"
#include "settings/settingscontroller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The settings screen's sample lines, and that the preview restyles with the
// settings like any reader list.
class TestAppearancePreview : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void init() {
        // The directory belongs to the test object, so both tests use the same path; it is removed
        // when that object is destroyed.
        Services::global().put(std::make_unique<KeyValueStores>(m_dir.filePath("config")));
        Services::global().find<KeyValueStores>()->open("preferences");
    }
    void cleanup() { Services::global().clear(); }

    void theThreeSampleLines() {
        const QList<ReaderLineView> views = appearancePreviewViews();
        QCOMPARE(views.size(), 3);
        for (const ReaderLineView &view : views)
            QVERIFY(!view.showRoleLabel);

        const ReaderLineView &heading = views.at(0);
        QVERIFY(heading.isSectionHeading);
        QCOMPARE(heading.line.lineId(), std::optional<qint64>(1749));
        QCOMPARE(heading.line.role(), std::optional(Role::congregationNorth));
        QCOMPARE(lineText(heading.line, "english"), std::nullopt);
        const ReaderSection &section = *heading.line.section();
        QCOMPARE(section.id(), std::optional<qint64>(1878));
        QCOMPARE(section.english(), std::optional<QString>("The Lord's Prayer"));
        // The prayer's Thai name, not "the sin of Jesus".
        QCOMPARE(section.thai(), std::optional(QStringLiteral(u"บทข้าแต่พระบิดา")));
        // The flag is an optional number: a stored 0 differs from an unset value, which would fail
        // here.
        QCOMPARE(section.isCollapsed(), std::optional<qint64>(0));

        const ReaderLineView &comment = views.at(1);
        QCOMPARE(comment.line.role(), std::optional(Role::comment));
        QCOMPARE(lineText(comment.line, "english"),
                 std::optional<QString>("The congregation recites The Lord's Prayer."));
        QCOMPARE(lineText(comment.line, "arabic"), std::nullopt);

        const ReaderLineView &prayer = views.at(2);
        QCOMPARE(prayer.line.role(), std::optional(Role::congregationNorth));
        QVERIFY(lineText(prayer.line, "english")->startsWith("Our Father Who art in heaven"));
        // The prayer needs a non-empty text for each language in allLanguages(). The language key
        // is the failure message, so a gap names itself.
        for (const LanguageDescriptor &language : allLanguages()) {
            const std::optional<QString> text = lineText(prayer.line, language.langKey());
            QVERIFY2(text && !text->isEmpty(), qPrintable(language.langKey()));
        }
    }

    void followsTheSettings() {
        AppearancePreview preview;
        // From here on the tester checks the model at each signal and reports broken model rules
        // as test failures, so the settings changes below are covered too.
        QAbstractItemModelTester tester(&preview, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(preview.count(), 3);
        SettingsController &settings = *settingsController();
        // The order chosen here is the order of the cells: Thai becomes cell 0 and Urdu, which
        // runs right to left, cell 1.
        settings.setLanguages({languageFromValue("th"), languageFromValue("ur")});
        const LineCellRow cells = preview.cellsAt(2);
        QCOMPARE(cells.cells.size(), 2);
        QVERIFY(cells.cells.at(0).text.contains(QStringLiteral(u"ข้าแต่พระบิดา")));
        QVERIFY(cells.cells.at(1).rightToLeft);
        // The comment has no Thai or Urdu text: collapsed away.
        QCOMPARE(preview.cellsAt(1).cells.size(), 0);

        // Created after the language change, so that it counts the signals of the font size alone.
        // One signal is expected for the change, not one for each of the three rows.
        QSignalSpy changed(&preview, &QAbstractItemModel::dataChanged);
        settings.setFontSize(30.0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(preview.cellsAt(2).cells.at(0).fontPixelSize, 30);
    }
};

QTEST_MAIN(TestAppearancePreview)
#include "tst_appearancepreview.moc"
