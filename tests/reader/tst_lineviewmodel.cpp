/*
 * Checks LineViewModel as a Qt list model: the data behind its roles, the signals it sends when
 * something changes, and whether rows that stay keep their identity. init() sets up stores in a
 * temporary folder and fills a new model with sampleViews(). The tests then change settings, the
 * open book or the rows and follow the model through QSignalSpy, while an attached
 * QAbstractItemModelTester checks the general rules for item models. cleanup() takes everything
 * down and deletes the saved preferences, so that settings do not carry over from test to test.
 */
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "l10n/localizations.h"
#include "reader/lineviewmodel.h"
#include "reader/readercontroller.h"
#include "settings/settingscontroller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

// Each line gets the same short Arabic text and no Coptic one, so under the default columns it
// shows two cells.
BookLine lineOf(qint64 id, const QString &english, std::optional<Role> role,
                const SharedReaderSection &section) {
    return initBookLine(Response({.english = english, .arabic = QStringLiteral(u"نص")}), role,
                        {.lineId = id, .section = section});
}

QList<ReaderLineView> sampleViews() {
    const auto section = std::make_shared<ReaderSection>(SectionData({.id = 5, .english = "Psalm"}));
    // The heading has no response and shares line id 10 with the first line below it, so a line id
    // alone does not identify a row. Of the two lines, only the first asks for a role label. All
    // three views refer to section 5, which the collapse tests toggle.
    return {initLineView(initBookLine(std::nullopt, Role::sectionTitle, {.lineId = 10, .section = section}),
                         true),
            initLineView(lineOf(10, "Opening", Role::priest, section), false, true),
            initLineView(lineOf(11, "Amen", Role::congregationNorth, section), false)};
}

// Forty lines in four sections, the roles in turn, ids 1 to 40.
QList<ReaderLineView> fortyViews() {
    QList<ReaderLineView> views;
    // The pattern repeats every five lines, which puts priests at indexes 0 and 3 of each group.
    // visibleRowsChangeInPlace_data() picks out the priest lines by that same arithmetic, so the
    // two must be changed together.
    const QList<Role> roles{Role::priest, Role::congregationNorth, Role::deacon, Role::priest,
                            Role::congregationSouth};
    for (qint64 id = 1; id <= 40; ++id) {
        const auto section = std::make_shared<ReaderSection>(SectionData({.id = (id - 1) / 10}));
        views.append(
            initLineView(lineOf(id, QString::number(id), roles[(id - 1) % roles.size()], section), false));
    }
    return views;
}

// Both lists hold indexes into the full list of views, not line ids or row numbers: source 0 is
// the line with id 1.
QList<VisibleRow> rowsOf(const QList<qsizetype> &sources, const QList<qsizetype> &labelled = {}) {
    QList<VisibleRow> rows;
    for (const qsizetype source : sources)
        rows.append({source, labelled.contains(source)});
    return rows;
}

// The end is left out: range(20, 40) gives 20 to 39, and equal bounds give an empty list.
QList<qsizetype> range(qsizetype from, qsizetype to) {
    QList<qsizetype> sources;
    for (qsizetype i = from; i < to; ++i)
        sources.append(i);
    return sources;
}

QStringList englishTextsOf(const LineViewModel &model) {
    QStringList texts;
    for (const ReaderLineView &view : model.views())
        texts.append(view.line.response() ? view.line.response()->english().value_or("") : "-");
    return texts;
}

} // namespace

class TestLineViewModel : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LineViewModel> m_model;
    // Watches the model through a pointer, so it is declared after it and thereby destroyed before
    // it.
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    SettingsController &settings() { return *settingsController(); }

private slots:
    void init() {
        // The stores are registered and opened before the model is created, so the preferences are
        // in place when it starts; cleanup() goes through the steps in reverse.
        Services::global().put(std::make_unique<KeyValueStores>(m_dir.filePath("config")));
        Services::global().find<KeyValueStores>()->open("preferences");
        m_model = std::make_unique<LineViewModel>();
        // In QtTest mode, a broken model rule, such as a wrong row count after an insertion, is
        // reported as a failure of the running test.
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_model->setViews(sampleViews());
    }
    void cleanup() {
        m_tester.reset();
        m_model.reset();
        Services::global().clear();
        // The temporary folder outlives the single test, so preferences saved there would still be
        // found by the next init().
        QFile::remove(m_dir.filePath("config/preferences.json"));
    }

    void rolesOfTheRows() {
        QCOMPARE(m_model->rowCount(), 3);
        QCOMPARE(m_model->count(), 3);
        const QHash<int, QByteArray> names = m_model->roleNames();
        QCOMPARE(names.value(LineViewModel::CellsRole), "cells");
        QCOMPARE(names.value(LineViewModel::HeadingRole), "heading");

        const QModelIndex heading = m_model->index(0);
        QCOMPARE(heading.data(LineViewModel::IsSectionHeadingRole), true);
        QCOMPARE(heading.data(LineViewModel::LineIdRole), QVariant(qint64(10)));
        QCOMPARE(heading.data(LineViewModel::SectionIdRole), QVariant(qint64(5)));
        QCOMPARE(heading.data(LineViewModel::HeadingRole).value<SectionHeadingData>().title, "Psalm");
        QCOMPARE(heading.data(LineViewModel::AccessibleTextRole), "Psalm");

        const QModelIndex line = m_model->index(1);
        QCOMPARE(line.data(LineViewModel::IsSectionHeadingRole), false);
        // Default columns English, Coptic, Arabic; this line has no Coptic text.
        const LineCellRow row = line.data(LineViewModel::CellsRole).value<LineCellRow>();
        QCOMPARE(row.cells.size(), 2);
        QCOMPARE(row.cells[0].plainText, "Opening");
        QCOMPARE(row.cellsForQml().size(), 2);
        QCOMPARE(line.data(LineViewModel::RoleLabelRole).value<RoleLabelData>().text, "Priest:");
        // Label data can be read for a row that did not ask for a label; it just says that it is
        // not visible.
        QVERIFY(!m_model->index(2).data(LineViewModel::RoleLabelRole).value<RoleLabelData>().visible);
    }

    // Every settings change restyles all rows through dataChanged on the roles
    // it affects; rows are never reset, moved, inserted or removed.
    void changesRestyleTheAffectedRoles_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<int>>("roles");
        const QList<int> styled{LineViewModel::CellsRole, LineViewModel::RoleLabelRole,
                                LineViewModel::HeadingRole};
        QTest::newRow("font size") << "fontSize" << styled;
        QTest::newRow("colours") << "contrast" << styled;
        QTest::newRow("role visibility") << "visibility" << QList<int>{LineViewModel::RoleLabelRole};
        // The widest case: the main language sets the column order, the label alignment and
        // catalog, the heading title and the text read aloud.
        QTest::newRow("main language")
            << "mainLanguage"
            << QList<int>{LineViewModel::CellsRole, LineViewModel::RoleLabelRole, LineViewModel::HeadingRole,
                          LineViewModel::AccessibleTextRole};
        QTest::newRow("languages") << "languages"
                                   << QList<int>{LineViewModel::CellsRole, LineViewModel::AccessibleTextRole};
        QTest::newRow("collapse") << "collapse" << QList<int>{LineViewModel::CellsRole};
        QTest::newRow("divider") << "divider" << QList<int>{LineViewModel::CellsRole};
        // The collapsed state belongs to a pair of book and section. That is why this case and the
        // next, opening another book, both concern the heading alone.
        QTest::newRow("collapsed section") << "toggleSection" << QList<int>{LineViewModel::HeadingRole};
        QTest::newRow("open book") << "book" << QList<int>{LineViewModel::HeadingRole};
        QTest::newRow("catalog") << "catalog" << QList<int>{LineViewModel::RoleLabelRole};
    }
    void changesRestyleTheAffectedRoles() {
        QFETCH(QString, change);
        QFETCH(QList<int>, roles);
        // Done before the spies exist, so that its own signals are not counted. Book 3 must be
        // open for the toggleSection case, which toggles section 5 of that book.
        readerController()->setCurrentBookId(3);
        QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
        if (change == "fontSize")
            settings().setFontSize(20);
        else if (change == "contrast")
            settings().setContrastMode(ContrastMode::light);
        else if (change == "visibility")
            settings().setRoleVisible(Role::role, false);
        else if (change == "mainLanguage")
            settings().setMainLanguage(languageFromValue(QString("ar")));
        else if (change == "languages")
            settings().setLanguages({languageFromValue(QString("ar"))});
        else if (change == "collapse")
            settings().setCollapseMissingColumns(false);
        else if (change == "divider")
            settings().setShowLangDivider(true);
        else if (change == "toggleSection")
            settings().toggleSection(3, 5);
        else if (change == "book")
            readerController()->setCurrentBookId(4);
        else if (change == "catalog")
            localizations()->setLocale(LocaleKey(u"de"));
        // Opening book 4 must be announced although no section is collapsed in either book.
        QVERIFY(changed.count() > 0);
        // One change may arrive as several signals, so their roles are collected in a set, where
        // neither order nor repetition matters. Each signal must still span rows 0 to 2.
        std::set<int> announced;
        for (const QList<QVariant> &arguments : changed) {
            QCOMPARE(arguments[0].toModelIndex().row(), 0);
            QCOMPARE(arguments[1].toModelIndex().row(), 2);
            for (int role : arguments[2].value<QList<int>>())
                announced.insert(role);
        }
        // A main language also switches the catalog, which restyles the labels.
        QCOMPARE(announced, std::set<int>(roles.begin(), roles.end()));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(removed.count(), 0);
    }

    // The announced roles hold the new values.
    void restyledValues() {
        // The index is used again after each change below. That is valid because restyling leaves
        // the rows in place.
        const QModelIndex line = m_model->index(1);
        settings().setFontSize(20);
        // The cells take the size as it is; the heading is scaled by 1.2, so 20 becomes 24.
        QCOMPARE(line.data(LineViewModel::CellsRole).value<LineCellRow>().cells[0].fontPixelSize, 20);
        QCOMPARE(m_model->index(0).data(LineViewModel::HeadingRole).value<SectionHeadingData>().fontPixelSize,
                 24);

        settings().setMainLanguage(languageFromValue(QString("ar")));
        const LineCellRow row = line.data(LineViewModel::CellsRole).value<LineCellRow>();
        // The columns with a text are English and Arabic in that order; an Arabic main language
        // reverses them, which brings ar to the front.
        QCOMPARE(row.cells[0].languageCode, "ar");
        QCOMPARE(line.data(LineViewModel::RoleLabelRole).value<RoleLabelData>().text,
                 QStringLiteral(u"الكاهن:"));

        readerController()->setCurrentBookId(3);
        settings().toggleSection(3, 5);
        QVERIFY(m_model->index(0).data(LineViewModel::HeadingRole).value<SectionHeadingData>().collapsed);
        // Section 5 was collapsed in book 3 only, so under book 4 the same heading is open again.
        readerController()->setCurrentBookId(4);
        QVERIFY(!m_model->index(0).data(LineViewModel::HeadingRole).value<SectionHeadingData>().collapsed);
    }

    void insertsAndRemoves() {
        const auto section = std::make_shared<ReaderSection>(SectionData({.id = 6}));
        QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy count(m_model.get(), &LineViewModel::countChanged);
        m_model->insertViews(1, {initLineView(lineOf(20, "A", Role::deacon, section), false),
                                 initLineView(lineOf(21, "B", Role::deacon, section), false)});
        QCOMPARE(inserted.count(), 1);
        // Arguments 1 and 2 of the signal are the first and last row, both included: two views
        // inserted at 1 occupy rows 1 and 2.
        QCOMPARE(inserted[0][1].toInt(), 1);
        QCOMPARE(inserted[0][2].toInt(), 2);
        QCOMPARE(englishTextsOf(*m_model), QStringList({"-", "A", "B", "Opening", "Amen"}));
        // The position may equal the row count, here 5, which appends.
        m_model->insertViews(5, {initLineView(lineOf(30, "End", Role::comment, section), false)});
        QCOMPARE(englishTextsOf(*m_model), QStringList({"-", "A", "B", "Opening", "Amen", "End"}));

        // The arguments are a first row and a number of rows: three from row 2, which takes out B,
        // Opening and Amen and is announced as rows 2 to 4.
        m_model->removeViews(2, 3);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed[0][1].toInt(), 2);
        QCOMPARE(removed[0][2].toInt(), 4);
        QCOMPARE(englishTextsOf(*m_model), QStringList({"-", "A", "End"}));
        // One count change for each of the two insertions and the removal, however many rows they
        // covered.
        QCOMPARE(count.count(), 3);

        // Empty calls must stay silent. An insertion of no rows would have a last row before its
        // first, which Qt does not accept as a range.
        m_model->insertViews(0, {});
        m_model->removeViews(1, 0);
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(removed.count(), 1);
    }

    void visibleRowsChangeInPlace_data() {
        QTest::addColumn<QList<qsizetype>>("before");
        QTest::addColumn<QList<qsizetype>>("after");
        QTest::addColumn<QList<qsizetype>>("labelled");
        QTest::addColumn<int>("removedRuns");
        QTest::addColumn<int>("insertedRuns");
        QList<qsizetype> withoutPriests;
        for (qsizetype i = 0; i < 40; ++i) {
            if (i % 5 != 0 && i % 5 != 3)
                withoutPriests.append(i);
        }
        QList<qsizetype> collapsed = range(0, 10);
        collapsed += range(20, 40);
        // Priests sit at 0, 3, 5, 8 and so on, no two of them side by side, so 16 hidden lines
        // make 16 separate removals.
        QTest::newRow("a role hidden: a run per line")
            << range(0, 40) << withoutPriests << QList<qsizetype>{} << 16 << 0;
        QTest::newRow("the role shown again")
            << withoutPriests << range(0, 40) << QList<qsizetype>{} << 0 << 16;
        QTest::newRow("a section collapsed") << range(0, 40) << collapsed << QList<qsizetype>{} << 1 << 0;
        // The label of source 0 arrives together with its new row, so no extra dataChanged is
        // expected for it.
        QTest::newRow("from the first fill")
            << QList<qsizetype>{} << range(0, 40) << QList<qsizetype>{0} << 0 << 1;
        QTest::newRow("everything leaves")
            << range(0, 40) << QList<qsizetype>{} << QList<qsizetype>{} << 1 << 0;
        // The ten old rows are neighbours in the model, but in the full list they lie on both
        // sides of sources 10 to 29. They leave in two runs, and the twenty new rows come in one.
        QTest::newRow("ends swapped for the middle")
            << (range(0, 5) + range(35, 40)) << range(10, 30) << QList<qsizetype>{} << 2 << 1;
        // The same rows stay, so there is no insertion or removal; only rows 3, 4 and 9 are
        // announced.
        QTest::newRow("only labels change")
            << range(0, 40) << range(0, 40) << QList<qsizetype>{3, 4, 9} << 0 << 0;
    }
    void visibleRowsChangeInPlace() {
        QFETCH(QList<qsizetype>, before);
        QFETCH(QList<qsizetype>, after);
        QFETCH(QList<qsizetype>, labelled);
        QFETCH(int, removedRuns);
        QFETCH(int, insertedRuns);
        const QList<ReaderLineView> all = fortyViews();
        // Replaces the rows from init() and sets the starting state. The spies are created later,
        // so they see the second call only.
        m_model->showVisibleRows(all, rowsOf(before));
        QCOMPARE(m_model->rowSources(), before);

        // Rows that stay keep their indexes: they are never taken out and put back.
        QList<QPersistentModelIndex> kept;
        for (int row = 0; row < m_model->count(); ++row) {
            // Here before[row] is the source of the row, since rowSources() was just found equal
            // to before. Sources that are also in after have to survive the update.
            if (after.contains(before[row]))
                kept.append(QPersistentModelIndex(m_model->index(row)));
        }
        QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
        m_model->showVisibleRows(all, rowsOf(after, labelled));

        QCOMPARE(reset.count(), 0);
        QCOMPARE(removed.count(), removedRuns);
        QCOMPARE(inserted.count(), insertedRuns);
        QCOMPARE(m_model->rowSources(), after);
        for (int row = 0; row < m_model->count(); ++row) {
            const qsizetype source = after[row];
            QCOMPARE(m_model->viewAt(row).line.lineId(), all[source].line.lineId());
            QCOMPARE(m_model->viewAt(row).showRoleLabel, labelled.contains(source));
        }
        for (const QPersistentModelIndex &index : kept) {
            // Removing a row invalidates its persistent indexes, and inserting an equal row does
            // not bring them back. A valid index therefore proves that the row stayed.
            QVERIFY(index.isValid());
            QCOMPARE(index.data(LineViewModel::LineIdRole),
                     QVariant(all[after[index.row()]].line.lineId().value()));
        }
        // A flag that changed on a kept row is announced; new rows come with theirs.
        int announced = 0;
        // Counts rows and not signals, because neighbours may share one: a signal for rows 3 to 4
        // adds 4 - 3 + 1 = 2.
        for (const QList<QVariant> &signal : changed)
            announced += signal[1].toModelIndex().row() - signal[0].toModelIndex().row() + 1;
        int expected = 0;
        // No row had a label at the start, so each labelled source that was already shown is one
        // changed flag. Sources that are new bring theirs with the insertion.
        for (const qsizetype source : labelled)
            expected += before.contains(source) ? 1 : 0;
        QCOMPARE(announced, expected);
    }

    void visibleRowsReplaceRowsWithoutASource() {
        const QList<ReaderLineView> all = fortyViews();
        // The rows from init() came through setViews() without a source, so none can be matched
        // with the new ones. They must all give way, even though line ids 10 and 11 also occur
        // among the forty.
        m_model->showVisibleRows(all, rowsOf(range(0, 3)));
        QCOMPARE(englishTextsOf(*m_model), QStringList({"1", "2", "3"}));
        QCOMPARE(m_model->rowSources(), range(0, 3));
    }

    void roleLabelFlagOfOneRow() {
        QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
        m_model->setShowRoleLabel(2, true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 2);
        QCOMPARE(changed[0][1].toModelIndex().row(), 2);
        QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>{LineViewModel::RoleLabelRole});
        QCOMPARE(m_model->roleLabelAt(2).text, "People:");
        // Setting the flag to the value it already has must not send another signal.
        m_model->setShowRoleLabel(2, true);
        QCOMPARE(changed.count(), 1);
    }
};

// Starts a full application object, not just a QCoreApplication, so GUI classes are available to
// the tests.
QTEST_MAIN(TestLineViewModel)
#include "tst_lineviewmodel.moc"
