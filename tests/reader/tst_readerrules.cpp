/*
 * Builds small books in memory and checks the reader's rules on them as plain function calls. Most
 * list tests follow one path: sectionOf() and lineOf() make the lines, viewsOf() adds the
 * headings, and visibleLineViews() filters the views into rows whose source is the index of the
 * view they came from. Collapsed sections and hidden roles live in the shared settings controller,
 * so init() sets up a fresh store before each test and cleanup() removes it afterwards. The
 * remaining tests feed tables of numbers or keys to functions that keep no state between calls.
 */
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "reader/presentation.h"
#include "reader/readerroute.h"
#include "reader/visiblelines.h"
#include "settings/settingscontroller.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Every call makes a new object, even for an id used before, so tests can tell sections that are
// equal from sections that are the same object. The collapsed state is an optional number: 1
// starts the section collapsed, and nothing means that none is stored.
SharedReaderSection sectionOf(qint64 id, std::optional<qint64> collapsed = std::nullopt) {
    return std::make_shared<ReaderSection>(
        SectionData({.id = id, .english = QStringLiteral("Section %1").arg(id), .isCollapsed = collapsed}));
}

// An empty reference becomes no reference at all instead of an empty string, so ordinary lines are
// not mistaken for reading requests.
BookLine lineOf(qint64 id, std::optional<Role> role, const SharedReaderSection &section,
                const QString &reference = {}) {
    return initBookLine(
        Response({.english = QStringLiteral("Line %1").arg(id),
                  .bibleReference = reference.isEmpty() ? std::nullopt : std::optional<QString>(reference)}),
        role, {.lineId = id, .section = section});
}

// Views as the readings make them: a heading before each run of a section.
QList<ReaderLineView> viewsOf(const QList<BookLine> &lines) {
    QList<ReaderLineView> views;
    std::optional<qint64> current;
    // Needed when the first line has no section id: its empty id equals the initial value of
    // current, and without this flag the run would get no heading.
    bool first = true;
    for (const BookLine &line : lines) {
        // A line without a section and a line whose section has no id both give an empty id, so
        // next to each other they form one run.
        const std::optional<qint64> section = line.section() ? line.section()->id() : std::nullopt;
        if (first || section != current) {
            first = false;
            current = section;
            // The heading carries the id of the line that follows it. A search for that line
            // therefore meets the heading first, which initialIndex() relies on.
            views.append(initLineView(initBookLine(line.response(), Role::sectionTitle,
                                                   {.lineId = line.lineId(), .section = line.section()}),
                                      true));
        }
        views.append(initLineView(line, false));
    }
    return views;
}

QList<bool> labelsOf(const QList<VisibleRow> &rows) {
    QList<bool> labels;
    for (const VisibleRow &row : rows)
        labels.append(row.showRoleLabel);
    return labels;
}

QList<qsizetype> sourcesOf(const QList<VisibleRow> &rows) {
    QList<qsizetype> sources;
    for (const VisibleRow &row : rows)
        sources.append(row.source);
    return sources;
}

using Parameters = QVariantMap;
using OptionalId = std::optional<qint64>;

} // namespace

// Stands outside the unnamed namespace because the macro specialises a template of the global
// namespace.
Q_DECLARE_METATYPE(OptionalId)

// The reader's rules that need no screen: the route, which views are shown
// with which role labels, the sections, where the list starts and where the
// reader is, and the presentation mode's pages, zones, keys and drag.
class TestReaderRules : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Looks the controller up on each call instead of keeping a reference, since the registry is
    // emptied between tests.
    SettingsController &settings() { return *settingsController(); }

private slots:
    void init() {
        // The store has to be registered and "preferences" opened before a test first asks for the
        // settings.
        Services::global()
            .put(std::make_unique<KeyValueStores>(m_dir.filePath("config")))
            ->open("preferences");
    }
    void cleanup() {
        // The registry is emptied before the file is deleted, so no registered store is left that
        // could write it again. Deleting it keeps a section collapsed in one test from being
        // collapsed in the next. The result of remove() is ignored, as a test may not have written
        // the file.
        Services::global().clear();
        QFile::remove(m_dir.filePath("config/preferences.json"));
    }

    void routeParameters_data() {
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<OptionalId>("book");
        QTest::addColumn<OptionalId>("section");
        QTest::addColumn<OptionalId>("line");
        // A slug gives the number in front of its first dash: "305-Matins-Prayer" becomes 305.
        QTest::newRow("book, section and line") << Parameters{{"bookSlug", "12-Holy-Week"},
                                                              {"sectionSlug", "305-Matins-Prayer"},
                                                              {"lineID", "4711"}}
                                                << OptionalId(12) << OptionalId(305) << OptionalId(4711);
        QTest::newRow("section only")
            << Parameters{{"bookSlug", "12-Holy-Week"}, {"sectionSlug", "305-Matins"}} << OptionalId(12)
            << OptionalId(305) << OptionalId();
        QTest::newRow("book id alone")
            << Parameters{{"bookSlug", "12"}} << OptionalId(12) << OptionalId() << OptionalId();
        QTest::newRow("no number goes home")
            << Parameters{{"bookSlug", "psalms"}} << OptionalId() << OptionalId() << OptionalId();
        // With nothing in front of the first dash there is no id; the text is not read as -12.
        QTest::newRow("a slug that starts with a dash")
            << Parameters{{"bookSlug", "-12-psalms"}} << OptionalId() << OptionalId() << OptionalId();
        QTest::newRow("lineID abc") << Parameters{{"bookSlug", "12-psalms"}, {"lineID", "abc"}}
                                    << OptionalId(12) << OptionalId() << OptionalId();
        QTest::newRow("lineID is read whole") << Parameters{{"bookSlug", "12"}, {"lineID", "7-8"}}
                                              << OptionalId(12) << OptionalId() << OptionalId();
        QTest::newRow("no parameters") << Parameters{} << OptionalId() << OptionalId() << OptionalId();
    }
    void routeParameters() {
        QFETCH(Parameters, parameters);
        QFETCH(OptionalId, book);
        QFETCH(OptionalId, section);
        QFETCH(OptionalId, line);
        QCOMPARE(ReaderRoute::fromParameters(parameters), (ReaderRoute{book, section, line}));
    }

    void roleLabelsOnRoleChanges_data() {
        // A comment row shows no label itself but still breaks the run: the deacon after it is
        // labelled again, although the last labelled row was a deacon too.
        QTest::addColumn<qint64>("book");
        QTest::addColumn<QList<bool>>("labels");
        // heading, priest, north, south, north, deacon, comment, deacon
        QTest::newRow("the two congregation sides count as one role")
            << qint64(12) << QList<bool>{true, true, true, false, false, true, false, true};
        // Eight values for seven lines, because viewsOf() adds one heading for their single
        // section.
        QTest::newRow("book 29 shows none") << qint64(29) << QList<bool>(8, false);
    }
    void roleLabelsOnRoleChanges() {
        QFETCH(qint64, book);
        QFETCH(QList<bool>, labels);
        const auto section = sectionOf(1);
        const QList<ReaderLineView> views =
            viewsOf({lineOf(1, Role::priest, section), lineOf(2, Role::congregationNorth, section),
                     lineOf(3, Role::congregationSouth, section), lineOf(4, Role::congregationNorth, section),
                     lineOf(5, Role::deacon, section), lineOf(6, Role::comment, section),
                     lineOf(7, Role::deacon, section)});
        const QList<VisibleRow> rows = visibleLineViews(views, VisibilityFilter::of(settings(), book));
        QCOMPARE(labelsOf(rows), labels);
    }

    void roleLabelsOfLinesWithoutARoleAndOfReadingRuns() {
        const auto section = sectionOf(1);
        const QString request = QStringLiteral("[{\"type\":\"kata\"}]");
        const QList<ReaderLineView> views =
            viewsOf({lineOf(1, std::nullopt, section), lineOf(2, std::nullopt, section),
                     lineOf(3, Role::priest, section, request), lineOf(4, Role::priest, section, request)});
        const QList<VisibleRow> rows = visibleLineViews(views, VisibilityFilter::of(settings(), 12));
        // Every line without a role counts as a change; the second line of a run of
        // reading requests shows its label again.
        QCOMPARE(labelsOf(rows), (QList<bool>{true, true, true, true, true}));
    }

    void aStoredCollapsedSectionStartsCollapsed() {
        const auto open = sectionOf(1);
        const auto stored = sectionOf(2, 1);
        const QList<BookLine> lines{lineOf(1, Role::priest, open), lineOf(2, Role::priest, stored),
                                    lineOf(3, Role::deacon, stored), lineOf(4, Role::priest, open)};
        const QList<ReaderLineView> views = viewsOf(lines);

        // Collecting also copies the stored collapsed state into the settings, so it has to come
        // before the filter is built. Section 1 is listed twice, once per run, which makes three
        // entries.
        const QList<SharedReaderSection> sections = collectSections(lines, settings(), 12);
        QCOMPARE(sections.size(), 3);
        QVERIFY(settings().isSectionCollapsed(12, 2));
        QVERIFY(!settings().isSectionCollapsed(12, 1));
        // heading 1, line 1, heading 2 (its lines hidden), heading 1 again, line 4
        QCOMPARE(sourcesOf(visibleLineViews(views, VisibilityFilter::of(settings(), 12))),
                 (QList<qsizetype>{0, 1, 2, 5, 6}));

        // Toggling opens section 2, and views 3 and 4 come back.
        settings().toggleSection(12, 2);
        QCOMPARE(visibleLineViews(views, VisibilityFilter::of(settings(), 12)).size(), 7);
        // Opening the book again collapses it again; another book's key is another key.
        (void)collectSections(lines, settings(), 12);
        QVERIFY(settings().isSectionCollapsed(12, 2));
        QVERIFY(!settings().isSectionCollapsed(13, 2));
    }

    void aSectionTheUserCollapsedStaysCollapsed() {
        const auto section = sectionOf(4);
        const QList<BookLine> lines{lineOf(1, Role::priest, section)};
        // Toggled before collecting, and the section has no stored state: collecting must then
        // leave the user's choice alone instead of resetting it to open.
        settings().toggleSection(12, 4);
        (void)collectSections(lines, settings(), 12);
        QVERIFY(settings().isSectionCollapsed(12, 4));
    }

    void sectionRunsAndTheirFirstLines() {
        const auto a = sectionOf(1);
        const auto b = sectionOf(2);
        const auto none = std::make_shared<ReaderSection>();
        const auto aAgain = sectionOf(1);
        const QList<BookLine> lines{lineOf(10, Role::priest, a), lineOf(11, Role::priest, sectionOf(1)),
                                    lineOf(12, Role::priest, b), lineOf(13, Role::priest, none),
                                    lineOf(14, Role::priest, aAgain)};
        // Three entries for four runs: the section without an id gets none.
        const QList<SharedReaderSection> sections = collectSections(lines, settings(), 12);
        QCOMPARE(sections.size(), 3);
        QCOMPARE(sections[0]->firstLineId(), 10);
        QCOMPARE(lines[1].section()->firstLineId(), 10);
        QCOMPARE(sections[1]->firstLineId(), 12);
        // The same section again after another run is another entry, not equal.
        QCOMPARE(sections[2]->firstLineId(), 14);
        // Both have id 1, but their first lines are 10 and 14. Equality has to include the first
        // line, or the two runs could not be told apart.
        QVERIFY(!(*sections[0] == *sections[2]));
        QVERIFY(*sections[0] == *lines[1].section());
    }

    void linesWithoutASectionIdAreNeverShown() {
        const auto none = std::make_shared<ReaderSection>();
        const auto section = sectionOf(3);
        // The views are 0 and 1 for the section without an id and 2 and 3 for section 3. The
        // heading is dropped along with its line.
        const QList<ReaderLineView> views =
            viewsOf({lineOf(1, Role::priest, none), lineOf(2, Role::priest, section)});
        QCOMPARE(sourcesOf(visibleLineViews(views, VisibilityFilter::of(settings(), 12))),
                 (QList<qsizetype>{2, 3}));
    }

    void hidingSectionTitlesHidesEveryHeading() {
        const auto a = sectionOf(1);
        const auto b = sectionOf(2);
        const QList<ReaderLineView> views = viewsOf(
            {lineOf(1, Role::priest, a), lineOf(2, Role::deacon, b), lineOf(3, Role::congregationNorth, b)});
        settings().setRoleVisible(Role::sectionTitle, false);
        settings().setRoleVisible(Role::deacon, false);
        const QList<VisibleRow> rows = visibleLineViews(views, VisibilityFilter::of(settings(), 12));
        // Headings 0 and 2 go with the section titles and view 3 with the deacon, which leaves the
        // priest line and the congregation line.
        QCOMPARE(sourcesOf(rows), (QList<qsizetype>{1, 4}));
        QCOMPARE(labelsOf(rows), (QList<bool>{true, true}));
    }

    void initialIndex_data() {
        QTest::addColumn<OptionalId>("section");
        QTest::addColumn<OptionalId>("line");
        QTest::addColumn<int>("index");
        QTest::newRow("a line") << OptionalId(2) << OptionalId(4711) << 5;
        // The heading at 3 carries line id 30 as well and comes before the line itself at 4.
        QTest::newRow("a section's first line comes with its heading") << OptionalId() << OptionalId(30) << 3;
        QTest::newRow("a section") << OptionalId(2) << OptionalId() << 3;
        // A missing line falls back to the top of the list, not to the heading of the section that
        // was also given.
        QTest::newRow("a line that is not shown") << OptionalId(2) << OptionalId(99) << 0;
        QTest::newRow("a section that is not shown") << OptionalId(9) << OptionalId() << 0;
        // Here -1 stands for an empty result: the route asks for no place at all, which differs
        // from asking for one that is not found.
        QTest::newRow("neither") << OptionalId() << OptionalId() << -1;
    }
    void initialIndex() {
        QFETCH(OptionalId, section);
        QFETCH(OptionalId, line);
        QFETCH(int, index);
        const auto a = sectionOf(1);
        const auto b = sectionOf(2);
        const QList<ReaderLineView> views =
            viewsOf({lineOf(10, Role::priest, a), lineOf(11, Role::priest, a), lineOf(30, Role::priest, b),
                     lineOf(4711, Role::priest, b)});
        const std::optional<qsizetype> found = initialIndexOf(views, ReaderRoute{12, section, line});
        QCOMPARE(found ? int(*found) : -1, index);
    }

    void currentSectionAndProgress() {
        const auto six = sectionOf(6);
        const auto seven = sectionOf(7);
        const QList<ReaderLineView> views = viewsOf(
            {lineOf(1, Role::priest, six), lineOf(2, Role::priest, seven), lineOf(3, Role::priest, seven)});
        // heading 6, line 1, heading 7, line 2, line 3
        QCOMPARE(currentSectionOf(views, 2, 4)->id(), 7);
        // The first index decides: views 0 to 4 reach into section 7, yet the answer is section 6.
        QCOMPARE(currentSectionOf(views, 0, 4)->id(), 6);
        // Two equal indexes give no section, even though view 2 is a heading; -1 for both gives
        // none either.
        QVERIFY(!currentSectionOf(views, 2, 2));
        QVERIFY(!currentSectionOf(views, -1, -1));
        QCOMPARE(readingProgressOf(0, 5), 0.0);
        // Progress counts the row itself, (1 + 1) / 5 = 0.4, so the last row reaches (4 + 1) / 5 =
        // 1. Row 0 is the exception and gives 0 instead of 0.2.
        QCOMPARE(readingProgressOf(1, 5), 0.4);
        QCOMPARE(readingProgressOf(4, 5), 1.0);
        QCOMPARE(firstRowOfSection(views, *seven), 2);
    }

    void tapZones_data() {
        QTest::addColumn<qreal>("x");
        QTest::addColumn<int>("zone");
        QTest::newRow("700 forward") << qreal(700) << int(TapZone::next);
        QTest::newRow("300 back") << qreal(300) << int(TapZone::previous);
        QTest::newRow("500 middle") << qreal(500) << int(TapZone::middle);
        // At a width of 1000 the limits 340 and 660 belong to the outer zones; the middle is only
        // what lies strictly between them.
        QTest::newRow("660 is forward") << qreal(660) << int(TapZone::next);
        QTest::newRow("340 is back") << qreal(340) << int(TapZone::previous);
        QTest::newRow("659.5 is the middle") << qreal(659.5) << int(TapZone::middle);
        QTest::newRow("340.5 is the middle") << qreal(340.5) << int(TapZone::middle);
    }
    void tapZones() {
        QFETCH(qreal, x);
        QFETCH(int, zone);
        QCOMPARE(int(tapZoneOf(x, 1000)), zone);
    }

    void pageKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("move");
        QTest::addColumn<QString>("label");
        QTest::newRow("space") << int(Qt::Key_Space) << int(PageMove::next) << " ";
        QTest::newRow("down") << int(Qt::Key_Down) << int(PageMove::next) << "Arrow Down";
        QTest::newRow("right") << int(Qt::Key_Right) << int(PageMove::next) << "Arrow Right";
        QTest::newRow("up") << int(Qt::Key_Up) << int(PageMove::previous) << "Arrow Up";
        QTest::newRow("left") << int(Qt::Key_Left) << int(PageMove::previous) << "Arrow Left";
        // A label does not imply a move: this key has a name to show but turns no page.
        QTest::newRow("page down is not one") << int(Qt::Key_PageDown) << int(PageMove::none) << "PgDown";
        QTest::newRow("a letter") << int(Qt::Key_A) << int(PageMove::none) << "a";
    }
    void pageKeys() {
        QFETCH(int, key);
        QFETCH(int, move);
        QFETCH(QString, label);
        QCOMPARE(int(pageMoveOfKey(key)), move);
        // Only the letter passes the text it typed. The other labels, the blank for the space key
        // included, have to come from the key code alone.
        QCOMPARE(keyLabel(key, key == Qt::Key_A ? QStringLiteral("a") : QString()), label);
    }

    void wheelDirection() {
        // Only the sign of the delta is tested for direction: negative goes on, positive goes
        // back, and 0 moves nothing.
        QCOMPARE(pageMoveOfWheel(-120), PageMove::next);
        QCOMPARE(pageMoveOfWheel(120), PageMove::previous);
        QCOMPARE(pageMoveOfWheel(0), PageMove::none);
    }

    void pageDistances_data() {
        QTest::addColumn<qreal>("leading");
        QTest::addColumn<qreal>("trailing");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("font");
        QTest::addColumn<qreal>("covered");
        QTest::addColumn<qreal>("distance");
        // The distance is what is in sight minus one font size and a remainder r, where r is
        // (leading + trailing) × height modulo the font size. Here 700 modulo 14 is 0, so 700 −
        // (14 + 0) = 686.
        QTest::newRow("F 14, H 700, edges 0 and 1") << 0.0 << 1.0 << 700.0 << 14.0 << 0.0 << 686.0;
        // (0.25 + 0.75) × 700 = 700, modulo 16 = 12: 700 − (16 + 12).
        QTest::newRow("a remainder") << 0.25 << 0.75 << 700.0 << 16.0 << 0.0 << 672.0;
        // (−0.05 + 1) × 700 = 665, modulo 14 = 7: 700 − 21.
        QTest::newRow("a negative leading edge") << -0.05 << 1.0 << 700.0 << 14.0 << 0.0 << 679.0;
        // (−0.625 + 0.3125) × 640 = −200, modulo 16 taken in [0, 16) is 8: 640 − 24.
        QTest::newRow("a negative sum") << -0.625 << 0.3125 << 640.0 << 16.0 << 0.0 << 616.0;
        // (−0.5 + 0.2) × 700 = −210 − 5 → r = 9 (never negative).
        QTest::newRow("a negative remainder") << -0.5 << (0.2 - 5.0 / 700.0) << 700.0 << 14.0 << 0.0 << 677.0;
        QTest::newRow("F 800 moves half the view") << 0.0 << 1.0 << 700.0 << 800.0 << 0.0 << 350.0;
        // r is 100 modulo 60 = 40, and 100 − (60 + 40) leaves 0. The page would not move, so half
        // of what is in sight is used: 50.
        QTest::newRow("below one font size") << 0.0 << 1.0 << 100.0 << 60.0 << 0.0 << 50.0;
        QTest::newRow("no view") << 0.0 << 1.0 << 0.0 << 14.0 << 0.0 << 0.0;
        // The shown top bar covers 62: 638 are in sight; r still comes from the
        // whole height (0).
        QTest::newRow("a bar over the top") << 0.0 << 1.0 << 700.0 << 14.0 << 62.0 << 624.0;
        // 665 modulo 14 = 7 as above: 690 in sight − 21.
        QTest::newRow("the hidden bar's strip") << -0.05 << 1.0 << 700.0 << 14.0 << 10.0 << 669.0;
        // 700 − 100 = 600 are in sight and the font alone is larger, so the move is 600 / 2 = 300.
        QTest::newRow("F 800 moves half of what is in sight")
            << 0.0 << 1.0 << 700.0 << 800.0 << 100.0 << 300.0;
        // More is covered than there is height. What is in sight stops at 0, so the distance never
        // turns negative and the page cannot move backwards.
        QTest::newRow("all covered") << 0.0 << 1.0 << 700.0 << 14.0 << 800.0 << 0.0;
    }
    void pageDistances() {
        QFETCH(qreal, leading);
        QFETCH(qreal, trailing);
        QFETCH(qreal, height);
        QFETCH(qreal, font);
        QFETCH(qreal, covered);
        QFETCH(qreal, distance);
        const qreal got = pageDistance(leading, trailing, height, font, covered);
        // An absolute tolerance also works for the rows that expect 0, where a relative comparison
        // would leave no room for rounding.
        QVERIFY2(qAbs(got - distance) < 1e-9, qPrintable(QString::number(got)));
    }

    void dragOpensThePanel_data() {
        QTest::addColumn<qreal>("dx");
        QTest::addColumn<qreal>("dy");
        QTest::addColumn<bool>("opens");
        // The limit itself counts: −2 opens the panel and −1.9 does not.
        QTest::newRow("-2 to the left") << -2.0 << 0.0 << true;
        QTest::newRow("-10 to the left") << -10.0 << 0.0 << true;
        QTest::newRow("-1.9 is too little") << -1.9 << 0.0 << false;
        QTest::newRow("+5 to the right") << 5.0 << 0.0 << false;
        // Vertical movement in either direction rules the drag out, even half a unit beside −5 to
        // the left.
        QTest::newRow("any vertical movement") << -5.0 << 0.5 << false;
        QTest::newRow("upwards too") << -5.0 << -1.0 << false;
    }
    void dragOpensThePanel() {
        QFETCH(qreal, dx);
        QFETCH(qreal, dy);
        QFETCH(bool, opens);
        QCOMPARE(dragOpensSectionPanel(dx, dy), opens);
    }
};

QTEST_MAIN(TestReaderRules)
#include "tst_readerrules.moc"
