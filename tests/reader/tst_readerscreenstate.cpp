/*
 * Drives ReaderScreenState through its public calls, against a library database that is filled
 * from a fixture content server. init() gives a test its own SyncEnvironment; the test then syncs
 * the book rows, downloads a book's lines if it wants them stored, and starts a state with route
 * parameters. Opening is asynchronous, so the tests that start a state poll until its body leaves
 * Loading, or until a download is under way, before they look at the result. Settings, the current
 * book and the keep-awake count are reached through global functions beside the state, so a test
 * changes or reads them there and checks that the state agrees.
 */
#include "core/booklinks.h"
#include "reader/keepawake.h"
#include "reader/readercontroller.h"
#include "reader/readerscreenstate.h"
#include "settings/settingscontroller.h"
#include "support/fixturedatabase.h"
#include "support/syncenvironment.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// The sample content's books: 2 (four lines in section 3, stored collapsed)
// and 18 (six verses in section 4).
const QString scriptureTitle = QStringLiteral("Scripture");

// An empty argument leaves its key out instead of storing an empty text: routeOf("2", {}, "3")
// holds bookSlug and lineID but no sectionSlug.
QVariantMap routeOf(const QString &book, const QString &section = {}, const QString &line = {}) {
    QVariantMap parameters{{QStringLiteral("bookSlug"), book}};
    if (!section.isEmpty())
        parameters.insert(QStringLiteral("sectionSlug"), section);
    if (!line.isEmpty())
        parameters.insert(QStringLiteral("lineID"), line);
    return parameters;
}

// True for Failed as well as Reading. It tells that the opening has ended, not that it succeeded,
// so callers compare the body afterwards.
bool opened(const ReaderScreenState &state) {
    return state.body() != ReaderScreenState::Body::Loading;
}

// A view without a line id counts as -1, so the list stays as long as the rows of the model and a
// missing id shows up as a mismatch.
QList<qint64> lineIdsOf(const LineViewModel &model) {
    QList<qint64> ids;
    for (const ReaderLineView &view : model.views())
        ids.append(view.line.lineId().value_or(-1));
    return ids;
}

} // namespace

// The reader screen's state over a library in a temporary folder, filled and
// downloaded from the fixture content server: the route, the opening with its
// download and failures, closing early, and the line actions.
class TestReaderScreenState : public QObject {
    Q_OBJECT

    std::unique_ptr<SyncEnvironment> m_environment;

    SyncEnvironment &environment() { return *m_environment; }

    // The book rows only, as the home screen fetches them.
    void syncBookList() { awaitSync(environment().service().syncBook(nullptr)); }
    // The QVERIFY returns from this helper alone: when it fails, the failure is recorded but the
    // calling test runs on.
    void downloadBook(const QString &key) {
        const QStringList keys{key};
        awaitSync(environment().service().downloadBooks(keys));
        QVERIFY(environment().waitIdle());
    }

    // Returns while the book is still being opened. The caller owns the state, and destroying it
    // is how the tests close the screen.
    std::unique_ptr<ReaderScreenState> openState(const QVariantMap &parameters) {
        auto state = std::make_unique<ReaderScreenState>();
        state->setParameters(parameters);
        state->start();
        return state;
    }

private slots:
    // Qt Test runs this before each test function and again for each data row, so a row does not
    // see the books or lines that another row stored.
    void init() {
        m_environment = std::make_unique<SyncEnvironment>();
        awaitSync(openKeyValueBox(QStringLiteral("preferences")));
    }
    void cleanup() { m_environment.reset(); }

    void opensAtTheRouteLine() {
        syncBookList();
        downloadBook("bible");
        auto state = openState(routeOf("18-Scripture", "4-Gathering", "5"));
        QTRY_VERIFY(opened(*state));
        QCOMPARE(state->body(), ReaderScreenState::Body::Reading);
        QCOMPARE(state->bookTitle(), scriptureTitle);
        QCOMPARE(readerController()->currentBookId(), 18);
        // The heading carries the first line's id, then the six verses.
        QCOMPARE(lineIdsOf(*state->lines()), (QList<qint64>{1, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(state->initialIndex(), 5);
        QCOMPARE(state->sections()->rowCount(), 1);
        QCOMPARE(state->sections()->sections().first()->firstLineId(), 1);
    }

    void aStoredCollapsedSectionShowsOnlyItsHeading() {
        syncBookList();
        downloadBook("evening_hymns");
        auto state = openState(routeOf("2", {}, "3"));
        QTRY_VERIFY(opened(*state));
        QCOMPARE(state->body(), ReaderScreenState::Body::Reading);
        QCOMPARE(state->lines()->count(), 1);
        QVERIFY(settingsController()->isSectionCollapsed(2, 3));
        // The line asked for is not shown: the list starts at the top.
        QCOMPARE(state->initialIndex(), 0);
        // The toggle goes through the settings, yet the open state follows without a restart. The
        // next check does not poll, so the rows must be there when the call returns: the heading,
        // then the four lines.
        settingsController()->toggleSection(2, 3);
        QCOMPARE(lineIdsOf(*state->lines()), (QList<qint64>{1, 1, 2, 3, 4}));
    }

    // Two ways to have no book id: a slug that does not start with a number, and a route without
    // the slug at all.
    void aRouteWithoutABookIdGoesHome_data() {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::newRow("title words only") << routeOf("psalms");
        QTest::newRow("no book segment") << QVariantMap{};
    }
    void aRouteWithoutABookIdGoesHome() {
        QFETCH(QVariantMap, parameters);
        // ignoreMessage() also demands the message: the test fails if this debug text is not
        // printed.
        QTest::ignoreMessage(QtDebugMsg, "Failed to fetch book data: Book ID is null or invalid");
        auto state = std::make_unique<ReaderScreenState>();
        // The state is built by hand here, not by openState(), because the spy has to listen
        // before start() or it could miss the signal.
        QSignalSpy home(state.get(), &ReaderScreenState::homeRequested);
        state->setParameters(parameters);
        state->start();
        QTRY_VERIFY(opened(*state));
        QCOMPARE(home.count(), 1);
        QCOMPARE(state->body(), ReaderScreenState::Body::Failed);
    }

    // The book is not in the library: the error view, not an endless spinner.
    void aBookMissingFromTheLibraryShowsTheErrorView() {
        // Nothing is synced first, so the library holds no book rows. Unlike a route without an
        // id, 99 is a usable id and the opening gets as far as looking for the book.
        QTest::ignoreMessage(QtDebugMsg, "Failed to fetch book data: Book is null");
        auto state = openState(routeOf("99-Nothing"));
        QTRY_VERIFY(opened(*state));
        QCOMPARE(state->body(), ReaderScreenState::Body::Failed);
        QCOMPARE(state->bookTitle(), "...");
    }

    void anIncompleteBookIsDownloadedFirst() {
        syncBookList();
        // Two lines to a page spread the six verses over several answers, which gives the download
        // steps in between to report.
        environment().server().setMaxPageSize(2);
        auto state = std::make_unique<ReaderScreenState>();
        bool sawProgress = false;
        bool sawDownloading = false;
        // Both flags are latched with "or" because the state drops them again when the download
        // ends; reading them after the opening would be too late. The connection is made before
        // start() so that the first changes are seen.
        connect(state.get(), &ReaderScreenState::downloadProgressChanged, this, [&] {
            sawProgress = sawProgress || state->showsDownloadProgress();
            sawDownloading = sawDownloading || state->isDownloading();
        });
        state->setParameters(routeOf("18"));
        state->start();
        QTRY_VERIFY_WITH_TIMEOUT(opened(*state), 20000);
        QCOMPARE(state->body(), ReaderScreenState::Body::Reading);
        QVERIFY(sawDownloading);
        QVERIFY(sawProgress);
        QVERIFY(!state->isDownloading());
        // Six verses and their section heading.
        QCOMPARE(state->lines()->count(), 7);
    }

    // The stored lines decide the outcome of a failed download. With none the body is Failed and
    // the list is empty; with two it is Reading with three rows, the section heading and the two
    // verses.
    void aFailedDownload_data() {
        QTest::addColumn<int>("storedLines");
        QTest::addColumn<int>("body");
        QTest::addColumn<int>("rows");
        QTest::newRow("of an empty book: the error view") << 0 << int(ReaderScreenState::Body::Failed) << 0;
        QTest::newRow("of a partly stored book: what is stored")
            << 2 << int(ReaderScreenState::Body::Reading) << 3;
    }
    void aFailedDownload() {
        QFETCH(int, storedLines);
        QFETCH(int, body);
        QFETCH(int, rows);
        syncBookList();
        FixtureStatements statements;
        for (int line = 1; line <= storedLines; ++line) {
            statements.append({"INSERT INTO book_contents (book_id, line_id, response_id, role, section) "
                               "VALUES (18, ?, ?, 11, 4)",
                               {line, 300 + line}});
            statements.append(
                {"INSERT INTO responses (response_id, english) VALUES (?, 'verse')", {300 + line}});
        }
        statements.append({"INSERT INTO section (id, english) VALUES (4, 'Gathering')", SqlValues{}});
        fillFixture(environment().database(), statements);
        // Set after syncBookList(), so the book row has already arrived and it is the download of
        // the lines that meets the 500.
        environment().server().setFailure(FixtureContentServer::Failure::status, 500);

        auto state = openState(routeOf("18"));
        QTRY_VERIFY_WITH_TIMEOUT(opened(*state), 20000);
        QCOMPARE(int(state->body()), body);
        QCOMPARE(state->lines()->count(), rows);
    }

    // The screen is closed while its book is still being downloaded: the
    // opening finds it gone when the answer comes and touches nothing.
    void closedWhileDownloading() {
        syncBookList();
        // Held before the state starts, so the download cannot finish before the state is
        // destroyed.
        environment().server().holdAnswers(true);
        auto state = openState(routeOf("18"));
        // Waits until the download is really running; a reset before that would test a different
        // moment of the opening.
        QTRY_VERIFY(state->isDownloading());
        state.reset();
        environment().server().holdAnswers(false);
        // The held answers are let go once the state no longer exists, and waitIdle() gives the
        // late ones time to be dealt with before the test ends.
        environment().server().releaseHeldAnswers();
        QVERIFY(environment().waitIdle());
        QCOMPARE(keepAwake()->users(), 0);
    }

    // Closed before the first statement has answered: the book is there, so
    // an opening that went on would fill the state it no longer has.
    void closedBeforeTheBookIsRead() {
        syncBookList();
        // A plain pointer, because the test itself deletes the state in the middle of the opening.
        auto *state = new ReaderScreenState();
        state->setParameters(routeOf("18"));
        QPointer<ReaderScreenState> guard(state);
        bool finished = false;
        // Calls the coroutine directly instead of start(), to learn when it ends. The context
        // object is the test and not the state: a connection bound to the state would go with it,
        // and "finished" would stay false.
        QCoro::connect(state->openBookFromRoute(), this, [&finished] { finished = true; });
        delete state;
        QTRY_VERIFY(finished);
        QVERIFY(!guard);
    }

    void copyLinkOfAHeadingAndOfALine_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("path");
        QTest::newRow("a heading: no line key") << 0 << "/book/18-Scripture/4-The-Book-of-Gathering/";
        QTest::newRow("a line") << 2 << "/book/18-Scripture/4-The-Book-of-Gathering/?lineID=2";
    }
    void copyLinkOfAHeadingAndOfALine() {
        QFETCH(int, row);
        QFETCH(QString, path);
        syncBookList();
        downloadBook("bible");
        auto state = openState(routeOf("18"));
        QTRY_VERIFY(opened(*state));
        QSignalSpy notice(state.get(), &ReaderScreenState::notice);
        QSignalSpy link(state.get(), &ReaderScreenState::linkCopied);
        state->copyLineLink(row);
        // The signals are counted straight after the call, so copying must report before it
        // returns.
        QCOMPARE(link.count(), 1);
        QCOMPARE(link[0][0].toString(), absoluteAppLink(path));
        QCOMPARE(notice.count(), 1);
        QCOMPARE(notice[0][0].toString(), "Success");
        QCOMPARE(notice[0][1].toString(), "Link copied to clipboard");
    }

    // The second button offers Arabic, except when Arabic is the main language; then it offers
    // English. otherChoice is the title language expected after that button is used.
    void titleLanguageButtons_data() {
        QTest::addColumn<int>("main");
        QTest::addColumn<QString>("otherLabel");
        QTest::addColumn<bool>("mainSelected");
        QTest::addColumn<int>("otherChoice");
        QTest::newRow("English") << int(LANGUAGES::en)
                                 << LanguageDescriptor(LANGUAGES::ar).langNameVeryShort() << true
                                 << int(LANGUAGES::ar);
        QTest::newRow("Arabic: the other is English")
            << int(LANGUAGES::ar) << LanguageDescriptor(LANGUAGES::en).langNameVeryShort() << true
            << int(LANGUAGES::en);
        // Read from the preferences, no title language chosen since: the titles are
        // English and the second button shows as selected.
        QTest::newRow("French from the preferences")
            << int(LANGUAGES::fr) << LanguageDescriptor(LANGUAGES::ar).langNameVeryShort() << false
            << int(LANGUAGES::ar);
    }
    void titleLanguageButtons() {
        QFETCH(int, main);
        QFETCH(QString, otherLabel);
        QFETCH(bool, mainSelected);
        QFETCH(int, otherChoice);
        const LanguageDescriptor language{LANGUAGES(main)};
        // The French row skips setMainLanguage(), since calling it would count as choosing a
        // language in this run.
        if (language.iso() == QLatin1String("fr")) {
            // As start-up finds it: stored, never chosen in this run.
            m_environment.reset();
            // The old environment is reset first because assignment alone would build the new one
            // while the old one still exists.
            m_environment = std::make_unique<SyncEnvironment>();
            awaitSync(openKeyValueBox(QStringLiteral("preferences")));
            keyValueBox(QStringLiteral("preferences"))->setString("pref_main_language", "fr");
        } else {
            settingsController()->setMainLanguage(language);
        }
        ReaderScreenState state;
        QCOMPARE(state.mainTitleLanguageLabel(), language.langNameVeryShort());
        QCOMPARE(state.otherTitleLanguageLabel(), otherLabel);
        QCOMPARE(state.mainTitleLanguageSelected(), mainSelected);
        // The section list has to follow the same title language as the buttons, both at the start
        // and after a choice.
        QCOMPARE(state.sections()->titleLanguage(), settingsController()->titleLanguageOrEnglish());

        QSignalSpy changed(&state, &ReaderScreenState::titleLanguagesChanged);
        state.chooseOtherTitleLanguage();
        QCOMPARE(settingsController()->titleLanguageOrEnglish(), LanguageDescriptor(LANGUAGES(otherChoice)));
        QCOMPARE(state.sections()->titleLanguage(), LanguageDescriptor(LANGUAGES(otherChoice)));
        QVERIFY(!state.mainTitleLanguageSelected());
        // Asks for at least one signal, so a choice that reports several changes also passes.
        QVERIFY(changed.count() >= 1);
        state.chooseMainTitleLanguage();
        QVERIFY(state.mainTitleLanguageSelected());
    }

    // A held key moves once: its repeats are swallowed and not logged.
    void presentationKeysAndTheirRepeats() {
        ReaderScreenState state;
        // The result tells whether the key was taken. Outside presentation mode an arrow key is
        // left to others.
        QVERIFY(!state.keyPressed(Qt::Key_Down, {}, false));
        settingsController()->setPresentationMode(true);
        QTest::ignoreMessage(QtDebugMsg, "KeyPressed: Arrow Down");
        QVERIFY(state.keyPressed(Qt::Key_Down, {}, false));
        QVERIFY(state.keyPressed(Qt::Key_Down, {}, true));
        QTest::ignoreMessage(QtDebugMsg, "KeyPressed: a");
        // A key without a presentation action is logged but still not taken.
        QVERIFY(!state.keyPressed(Qt::Key_A, QStringLiteral("a"), false));
        settingsController()->setPresentationMode(false);
    }

    // One lock for all open readers; the last one to close gives it back.
    void keepsTheScreenAwakeWhileOpen() {
        // Counts are compared with the number found at the start, so the test does not depend on
        // it being zero.
        const int before = keepAwake()->users();
        auto first = std::make_unique<ReaderScreenState>();
        auto second = std::make_unique<ReaderScreenState>();
        QCOMPARE(keepAwake()->users(), before + 2);
        first.reset();
        QCOMPARE(keepAwake()->users(), before + 1);
        second.reset();
        QCOMPARE(keepAwake()->users(), before);
    }
};

QTEST_MAIN(TestReaderScreenState)
#include "tst_readerscreenstate.moc"
