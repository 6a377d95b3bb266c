/*
 * Runs one reader screen from route to rows: start() schedules a coroutine that finds the book,
 * downloads it when incomplete, reads its lines and hands the finished views to showLines. The
 * full list stays in m_allViews; changes to role visibility or collapsed sections filter it again
 * into the line model, and scroll reports derive the current section and the progress from the
 * visible rows. Row numbers handed in by gestures and menus index those visible rows, not the full
 * list. A press stores the pointer that later taps, drags and the line menu read, so pressLine has
 * to come before them.
 */
#include "reader/readerscreenstate.h"

#include "calendar/calendarservice.h"
#include "core/apperror.h"
#include "core/booklinks.h"
#include "core/logging.h"
#include "core/services.h"
#include "data/appdatabase.h"
#include "data/contentqueries.h"
#include "l10n/localizations.h"
#include "reader/booklines.h"
#include "reader/issuereports.h"
#include "reader/keepawake.h"
#include "reader/lineviewmodel.h"
#include "reader/presentation.h"
#include "reader/readercontroller.h"
#include "reader/readings.h"
#include "reader/scrollcontroller.h"
#include "reader/sectionlistmodel.h"
#include "settings/settingscontroller.h"
#include "sync/syncservice.h"

#include <QCoroFuture>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTimer>

#include <cmath>

namespace {

// How long the section panel waits, once open, before it shows the current section.
constexpr int sectionPanelScrollDelayMs = 100;

void logLine(const QString &line) {
    qCDebug(lcReader).noquote() << line;
}

// Compares by value, so an equal section held in another shared object counts as unchanged. Two
// nulls are the same; one null is not.
bool sameSection(const SharedReaderSection &a, const SharedReaderSection &b) {
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

} // namespace

// The models and scroll controllers are children of this object and are deleted with it. The
// services are held in QPointers, which turn null when a service is destroyed first.
ReaderScreenState::ReaderScreenState(QObject *parent)
    : QObject(parent), m_settings(settingsController()), m_reader(readerController()), m_sync(syncService()),
      m_lines(new LineViewModel(this)), m_sections(new SectionListModel(this)),
      m_lineList(new ScrollController(this)), m_sectionList(new ScrollController(this)) {
    SettingsController *settings = m_settings;
    connect(settings, &SettingsController::roleVisibilityChanged, this,
            &ReaderScreenState::updateVisibleRows);
    connect(settings, &SettingsController::collapsedSectionsChanged, this,
            &ReaderScreenState::updateVisibleRows);
    connect(settings, &SettingsController::presentationModeChanged, this, [this] {
        // The remembered press belongs to the layout that is now replaced.
        m_pointer.reset();
        emit presentationChanged();
    });
    connect(settings, &SettingsController::titleLanguageChanged, this, [this] {
        m_sections->setTitleLanguage(m_settings->titleLanguageOrEnglish());
        emit titleLanguagesChanged();
    });
    connect(settings, &SettingsController::mainLanguageChanged, this, [this] {
        emit titleLanguagesChanged();
        emit bookTitleChanged();
        // The section title is stored text and has to be made again in the new language. The book
        // title is computed on each read, so its signal is enough.
        if (m_currentSection) {
            m_currentSectionTitle = textInAppLanguage(*m_currentSection);
            emit currentSectionChanged();
        }
    });
    connect(localizations(), &Localizations::catalogChanged, this, &ReaderScreenState::titleLanguagesChanged);
    connect(m_sync.data(), &SyncService::progressChanged, this, &ReaderScreenState::downloadProgressChanged);
    connect(m_lineList, &ScrollController::positionsChanged, this, &ReaderScreenState::updatePositions);
    // The connections above report later changes only, so the language in force now is set by
    // hand.
    m_sections->setTitleLanguage(settings->titleLanguageOrEnglish());
    keepAwake()->acquire();
}

ReaderScreenState::~ReaderScreenState() {
    // Pairs with the acquire in the constructor. The lookup may give null, and then there is
    // nothing to release.
    if (auto *lock = Services::global().find<KeepAwake>())
        lock->release();
}

void ReaderScreenState::setParameters(const QVariantMap &parameters) {
    if (m_parameters == parameters)
        return;
    // After the load has read the route, a change here is stored and signalled but loads nothing
    // by itself.
    m_parameters = parameters;
    emit parametersChanged();
}

QQuickItem *ReaderScreenState::captureItem() const {
    return m_captureItem;
}

void ReaderScreenState::setCaptureItem(QQuickItem *item) {
    if (m_captureItem == item)
        return;
    m_captureItem = item;
    emit captureItemChanged();
}

// Loading wins over an error, and an error over a book already set, so a book whose lines could
// not be read shows the error view. Before start() no flag is set and there is no book, which
// counts as Loading too.
ReaderScreenState::Body ReaderScreenState::body() const {
    if (m_isLoading)
        return Body::Loading;
    if (m_hasError)
        return Body::Failed;
    return m_book ? Body::Reading : Body::Loading;
}

bool ReaderScreenState::showsDownloadProgress() const {
    return m_isDownloading && m_sync && m_sync->progress() > 0;
}

double ReaderScreenState::downloadProgress() const {
    return m_sync ? m_sync->progress() : 0.0;
}

QString ReaderScreenState::bookTitle() const {
    return m_book ? textInAppLanguage(*m_book) : QStringLiteral("...");
}

bool ReaderScreenState::presentation() const {
    return m_settings && m_settings->presentationMode();
}

QString ReaderScreenState::mainTitleLanguageLabel() const {
    return m_settings ? m_settings->mainLanguage().langNameVeryShort() : QString();
}

QString ReaderScreenState::mainTitleLanguageName() const {
    return m_settings ? localizationsOf().languageName(m_settings->mainLanguage().iso()) : QString();
}

// English when the main language is Arabic, otherwise Arabic, also when the settings are gone.
LanguageDescriptor ReaderScreenState::otherTitleLanguage() const {
    const bool mainIsArabic = m_settings && m_settings->mainLanguage().iso() == QLatin1String("ar");
    return LanguageDescriptor(mainIsArabic ? LANGUAGES::en : LANGUAGES::ar);
}

QString ReaderScreenState::otherTitleLanguageLabel() const {
    return otherTitleLanguage().langNameVeryShort();
}

QString ReaderScreenState::otherTitleLanguageName() const {
    return localizationsOf().languageName(otherTitleLanguage().iso());
}

bool ReaderScreenState::mainTitleLanguageSelected() const {
    return m_settings && m_settings->titleLanguageOrEnglish().iso() == m_settings->mainLanguage().iso();
}

void ReaderScreenState::start(QQuickWindow *window) {
    if (m_started)
        return;
    m_started = true;
    // The callback can be empty because openBookFromRoute reports its outcome through the body
    // state.
    const auto open = [this] { QCoro::connect(openBookFromRoute(), this, [] {}); };
    // The first load waits for a frame, so the loading view is seen at once.
    if (window && window->isExposed()) {
        // frameSwapped fires for every frame, hence the single-shot connection. The update() after
        // it asks for a frame, since an idle window may draw none and the load would not begin.
        connect(window, &QQuickWindow::frameSwapped, this, open, Qt::SingleShotConnection);
        window->update();
    } else {
        QTimer::singleShot(0, this, open);
    }
}

QCoro::Task<void> ReaderScreenState::openBookFromRoute() {
    // The screen may be destroyed while the coroutine waits, so this pointer is tested after each
    // co_await before a member is touched again.
    QPointer<ReaderScreenState> self(this);
    m_route = ReaderRoute::fromParameters(m_parameters);
    setLoading(true);
    bool failed = false;
    try {
        if (!m_route.bookId) {
            // The throw that follows still runs the common tail, so loading ends and the body
            // turns to Failed even while the home screen is requested.
            emit homeRequested();
            throw AppError(QStringLiteral("Book ID is null or invalid"));
        }
        AppDatabase *database = appDatabase();
        const std::optional<BookData> found = co_await findBookById(*database, *m_route.bookId);
        if (!self)
            co_return;
        if (!found)
            throw AppError(QStringLiteral("Book is null"));
        const BookInfo book(*found);
        // Set before the lines are read, so the title can show while the body is still Loading.
        setBook(book);
        m_reader->setCurrentBookId(book.id());

        SyncService *sync = m_sync;
        const bool complete = co_await sync->countBookLines(book);
        if (!self)
            co_return;
        bool downloaded = false;
        if (!complete) {
            setDownloading(true);
            const QStringList keys{book.table().value_or(QString())};
            co_await sync->downloadBooks(keys);
            if (!self)
                co_return;
            setDownloading(false);
            downloaded = true;
        }

        QList<BookLine> lines = co_await selectBookLines(*database, book);
        if (!self)
            co_return;
        // The download's own notice tells of its failure; what is stored is read
        // all the same. Only a book that has nothing to read fails here.
        if (downloaded && lines.isEmpty())
            throw AppError(QStringLiteral("The book has no lines, even after its download"));
        const CalendarDay today = calendarService()->day();
        // The lines are passed without a move, because the sections are collected from them
        // afterwards.
        QList<ReaderLineView> views = co_await bookLineViews(*database, today, lines);
        if (!self)
            co_return;
        QList<SharedReaderSection> sections = collectSections(lines, *m_settings, *book.id());
        showLines(std::move(views), std::move(sections));
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        logLine(QStringLiteral("Failed to fetch book data: ") + errorText(error));
        failed = true;
        // An exception during the download skips the reset in the try block. When the flag is
        // already false this call changes and emits nothing.
        setDownloading(false);
    }
    if (!self)
        co_return;
    // Both flags change before the one signal. Clearing the loading flag through setLoading would
    // emit first and show Reading for a moment on a load that failed.
    m_isLoading = false;
    m_hasError = failed;
    emit bodyChanged();
}

void ReaderScreenState::setLoading(bool loading) {
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit bodyChanged();
}

void ReaderScreenState::setDownloading(bool downloading) {
    if (m_isDownloading == downloading)
        return;
    m_isDownloading = downloading;
    emit bodyChanged();
    // showsDownloadProgress depends on this flag as well as on the progress, so its own signal is
    // needed.
    emit downloadProgressChanged();
}

void ReaderScreenState::setBook(const BookInfo &book) {
    m_book = book;
    emit bookTitleChanged();
    emit bodyChanged();
}

void ReaderScreenState::showLines(QList<ReaderLineView> views, QList<SharedReaderSection> sections) {
    m_allViews = std::move(views);
    // Must be set before updateVisibleRows, which returns at once without it.
    m_linesShown = true;
    m_sections->setSections(sections);
    updateVisibleRows();
    // Looked up after the filtering, since the index counts visible rows: with 3 rows hidden
    // before it, the line at 10 in the full list is row 7. Once found it is kept, so another load
    // does not jump again.
    if (!m_initialIndex) {
        m_initialIndex = initialIndexOf(m_lines->views(), m_route);
        if (m_initialIndex) {
            emit initialIndexChanged();
            m_lineList->jumpToIndex(int(*m_initialIndex));
        }
    }
}

// Filters the full list on each call, so rows hidden earlier can come back. Settings signals that
// arrive before the lines are loaded are ignored.
void ReaderScreenState::updateVisibleRows() {
    if (!m_linesShown || !m_settings || !m_book)
        return;
    const QList<VisibleRow> rows =
        visibleLineViews(m_allViews, VisibilityFilter::of(*m_settings, m_book->id()));
    m_changingRows = true;
    m_lines->showVisibleRows(m_allViews, rows);
    // Has to be cleared before updatePositions is called, or that call would return at once and
    // leave the section and progress as they were.
    m_changingRows = false;
    updatePositions();
}

void ReaderScreenState::updatePositions() {
    if (m_changingRows)
        return;
    const int first = m_lineList->firstIndex();
    const int last = m_lineList->lastIndex();
    const QList<ReaderLineView> &visible = m_lines->views();
    SharedReaderSection section;
    // With no rows and a first index of 0 the test holds, and the null section passed on below
    // clears the current one.
    if (first >= visible.size())
        logLine(QStringLiteral("Can't find current section: no line at %1").arg(first));
    else
        section = currentSectionOf(visible, first, last);
    setCurrentSection(section);
    // Progress follows the last visible row, so it is set even when the section has not changed.
    if (m_reader)
        m_reader->setReadingProgressValue(readingProgressOf(last, visible.size()));
}

void ReaderScreenState::setCurrentSection(const SharedReaderSection &section) {
    // Position reports keep coming while the list scrolls; this test limits the title work and the
    // signal to real changes of section.
    if (sameSection(section, m_currentSection))
        return;
    m_currentSection = section;
    // Without a section the title stays.
    if (section)
        m_currentSectionTitle = textInAppLanguage(*section);
    m_sections->setCurrentSection(section);
    emit currentSectionChanged();
}

// Callers test a row here before viewAt, since the visible rows can change between two user
// actions. Both -1 and a row equal to the count are refused.
bool ReaderScreenState::isRow(int row) const {
    return row >= 0 && row < m_lines->count();
}

void ReaderScreenState::toggleTopBar() {
    if (!m_reader)
        return;
    m_reader->setTopBarVisible(!m_reader->topBarVisible());
    m_reader->setQuickSettingsVisible(false);
}

void ReaderScreenState::toggleQuickSettings() {
    if (m_reader)
        m_reader->setQuickSettingsVisible(!m_reader->quickSettingsVisible());
}

void ReaderScreenState::closeQuickSettings() {
    if (m_reader)
        m_reader->setQuickSettingsVisible(false);
}

void ReaderScreenState::revealTopBar() {
    if (m_reader)
        m_reader->setTopBarVisible(true);
}

void ReaderScreenState::goBack() {
    emit backRequested();
}

// Does not check the row itself: pressLine and tapLine have done so. Book and section both need an
// id, because the toggle is made for that pair.
void ReaderScreenState::toggleSectionOf(int row) {
    const ReaderLineView &view = m_lines->viewAt(row);
    const SharedReaderSection &section = view.line.section();
    if (m_book && m_book->id() && section && section->id())
        m_settings->toggleSection(*m_book->id(), *section->id());
}

void ReaderScreenState::pressLine(int row, qreal x, QPointF windowPosition, bool secondary) {
    if (!isRow(row))
        return;
    // Stored before the early return, because a secondary press, or one outside presentation,
    // still gives the line menu and the drag their starting point.
    m_pointer = Pointer{x, windowPosition};
    m_dragging = false;
    m_dragPosition = windowPosition;
    if (secondary || !presentation())
        return;
    switch (tapZoneOf(x, m_lineList->viewWidth())) {
    case TapZone::next:
        nextPage();
        break;
    case TapZone::previous:
        previousPage();
        break;
    case TapZone::middle:
        // In presentation a heading toggles on the press, and tapLine leaves headings alone there,
        // so one click does not toggle it twice.
        if (m_lines->viewAt(row).isSectionHeading)
            toggleSectionOf(row);
        break;
    }
}

void ReaderScreenState::tapLine(int row) {
    if (!isRow(row) || m_dragging)
        return;
    const bool heading = m_lines->viewAt(row).isSectionHeading;
    if (!presentation()) {
        if (heading)
            toggleSectionOf(row);
        else
            toggleTopBar();
        return;
    }
    // In presentation the press has already paged at the sides and toggled a heading, which leaves
    // the middle of a plain line for the tap. The pointer is empty when the mode changed between
    // press and tap.
    if (!heading && m_pointer && tapZoneOf(m_pointer->x, m_lineList->viewWidth()) == TapZone::middle)
        toggleTopBar();
}

void ReaderScreenState::openLineMenu(int row) {
    // Without a stored press there is no place for the menu, which is also the case after a change
    // of presentation mode until the next press.
    if (!isRow(row) || !m_pointer)
        return;
    emit lineMenuRequested(row, m_pointer->windowPosition);
}

void ReaderScreenState::openMenuOfFirstVisibleLine() {
    const int first = m_lineList->firstIndex();
    // Headings are skipped: with rows 4 to 9 visible and row 4 a heading, the menu opens on row 5.
    // A negative first index starts the search at 0, and nothing happens when only headings are
    // visible.
    for (int row = std::max(first, 0); row >= 0 && row <= m_lineList->lastIndex() && isRow(row); ++row) {
        if (m_lines->viewAt(row).isSectionHeading)
            continue;
        const std::optional<QPointF> position = m_lineList->itemWindowPosition(row);
        if (!position)
            return;
        // Stands in for a press, since openLineMenu takes its position from the stored pointer. It
        // does not read x, so 0 will do.
        m_pointer = Pointer{0, *position};
        openLineMenu(row);
        return;
    }
}

bool ReaderScreenState::keyPressed(int key, const QString &text, bool autoRepeat) {
    // Outside presentation the result is false even for a page key, which tells the caller that
    // the key was not used. In presentation a repeated page key gives true without moving.
    const PageMove move = pageMoveOfKey(key);
    // A key held down moves once: its repeats are swallowed, not logged.
    if (autoRepeat || !presentation())
        return move != PageMove::none && presentation();
    logLine(QStringLiteral("KeyPressed: ") + keyLabel(key, text));
    if (move == PageMove::next)
        nextPage();
    else if (move == PageMove::previous)
        previousPage();
    return move != PageMove::none;
}

void ReaderScreenState::wheel(int angleDeltaY) {
    if (!presentation())
        return;
    // One wheel event moves one page at most, however large its delta.
    const PageMove move = pageMoveOfWheel(angleDeltaY);
    if (move == PageMove::next)
        nextPage();
    else if (move == PageMove::previous)
        previousPage();
}

void ReaderScreenState::nextPage() {
    movePage(true);
}

void ReaderScreenState::previousPage() {
    movePage(false);
}

void ReaderScreenState::movePage(bool forward) {
    // Both directions use the same distance, worked out from the rows on screen at this moment;
    // only the sign differs.
    const qreal distance =
        pageDistance(m_lineList->firstLeading(), m_lineList->lastTrailing(), m_lineList->viewHeight(),
                     m_settings ? m_settings->fontSize() : 0, m_lineList->coveredTop());
    m_lineList->scrollBy(forward ? distance : -distance);
}

void ReaderScreenState::copyLineLink(int row) {
    if (!isRow(row) || !m_book)
        return;
    const ReaderLineView &view = m_lines->viewAt(row);
    const SharedReaderSection &section = view.line.section();
    const std::optional<qint64> sectionId = section ? section->id() : std::nullopt;
    try {
        // The section title goes in only together with its id. A heading passes no line id, so its
        // link names the section and not the line below the heading.
        const QString path =
            buildBookLinkPath(m_book->id(), textInAppLanguage(*m_book), sectionId,
                              sectionId ? std::optional<QString>(textInAppLanguage(*section)) : std::nullopt,
                              view.isSectionHeading ? std::nullopt : view.line.lineId());
        m_lastCopiedLink = absoluteAppLink(path);
    } catch (const std::exception &error) {
        // The assignment was not reached, so the previous link stays, and neither the link nor the
        // notice goes out.
        logLine(QStringLiteral("The link of the line could not be made: ") + errorText(error));
        return;
    }
    emit linkCopied(m_lastCopiedLink);
    const AppLocalizations &catalog = localizationsOf();
    emit notice(catalog.text(Message::Success), catalog.text(Message::LinkCopied));
}

void ReaderScreenState::reportLineProblem(int row) {
    if (!isRow(row))
        return;
    if (!m_captureItem || !m_captureItem->window()) {
        logLine(QStringLiteral("The reader cannot be captured for the report"));
        return;
    }
    // The grab finishes later. The member holds the shared result until then, because without a
    // reference it would be destroyed before ready is emitted.
    m_pendingCapture = m_captureItem->grabToImage();
    if (!m_pendingCapture) {
        logLine(QStringLiteral("The reader cannot be captured for the report"));
        return;
    }
    // A copy, because the rows may be replaced before the picture is ready.
    const ReaderLineView view = m_lines->viewAt(row);
    connect(m_pendingCapture.data(), &QQuickItemGrabResult::ready, this, [this, row, view] {
        m_lastCapturedImage = std::exchange(m_pendingCapture, {})->image();
        emit lineProblemCaptured(row);
        // The same row number may hold another line by now, so the line id is compared as well. If
        // row 12 was reported and the first visible row is now 15, no report opens, though the
        // picture is kept and lineProblemCaptured has been emitted.
        const bool stillShown = isRow(row) && row >= m_lineList->firstIndex() &&
                                row <= m_lineList->lastIndex() &&
                                m_lines->viewAt(row).line.lineId() == view.line.lineId();
        if (!stillShown)
            return;
        // The frame opens the issue-report dialog with what is left here.
        issueReports()->report(view, m_book ? m_book->table() : std::nullopt, m_lastCapturedImage);
    });
}

void ReaderScreenState::chooseSection(int row) {
    const QList<SharedReaderSection> &sections = m_sections->sections();
    if (row >= 0 && row < sections.size()) {
        // The panel's row counts sections while the list counts visible lines, so the section is
        // mapped to its first visible row. A section without one leaves the list where it is.
        if (const auto index = firstRowOfSection(m_lines->views(), *sections[row]))
            m_lineList->jumpToIndex(int(*index));
    }
    // The panel closes in every case, also for a row out of range.
    emit sectionPanelCloseRequested();
}

int ReaderScreenState::currentSectionRow() const {
    return m_sections->indexOf(m_currentSection);
}

void ReaderScreenState::sectionPanelOpened() {
    if (!m_sectionPanelNeedsScrolling)
        return;
    QTimer::singleShot(sectionPanelScrollDelayMs, this, [this] {
        // Looked up when the timer fires, as the section may have changed during the wait.
        const int row = m_sections->indexOf(m_currentSection);
        if (!m_sectionList->isAttached() || row < 0)
            return;
        m_sectionList->jumpToIndex(row);
        // Cleared only after a real jump, so a failed try is repeated at the next opening. Once
        // cleared, the panel's list is left where the user scrolled it until the panel has been
        // closed.
        m_sectionPanelNeedsScrolling = false;
    });
}

void ReaderScreenState::sectionPanelClosed() {
    m_sectionPanelNeedsScrolling = true;
}

void ReaderScreenState::chooseMainTitleLanguage() {
    m_settings->selectLanguage(m_settings->mainLanguage());
}

void ReaderScreenState::chooseOtherTitleLanguage() {
    m_settings->selectLanguage(otherTitleLanguage());
}

void ReaderScreenState::pointerMoved(QPointF windowPosition) {
    if (!m_pointer)
        return;
    // The list scrolls under the pointer: an up or down drag, not a sideways one.
    if (m_lineList->isScrolling()) {
        m_dragging = true;
        // The reference point moves along with the scroll, so a sideways move made afterwards is
        // measured from here and not from the press.
        m_dragPosition = windowPosition;
        return;
    }
    if (!m_dragging) {
        // The larger of the two axes decides. With a drag distance of 10, a travel of 6 by 9 is
        // still a tap and one of 12 by 3 is a drag.
        const QPointF travelled = windowPosition - m_pointer->windowPosition;
        if (std::max(std::abs(travelled.x()), std::abs(travelled.y())) <=
            QGuiApplication::styleHints()->startDragDistance())
            return;
        m_dragging = true;
    }
    // Moves below the drag distance leave m_dragPosition at the press, so the move that crosses it
    // counts the whole travel: pressed at x 100 and now at 85 gives -15. A next move to 80 gives
    // only -5.
    const QPointF delta = windowPosition - std::exchange(m_dragPosition, windowPosition);
    // One drag can emit the request several times, once for each move that passes the test.
    if (dragOpensSectionPanel(delta.x(), delta.y()))
        emit sectionPanelRequested();
}
