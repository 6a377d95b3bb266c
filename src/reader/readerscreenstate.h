#pragma once

#include "reader/lineviewmodel.h"
#include "reader/readerlineview.h"
#include "reader/readerroute.h"
#include "reader/scrollcontroller.h"
#include "reader/sectionlistmodel.h"
#include "reader/visiblelines.h"
#include "settings/bookinfo.h"

#include <QCoroTask>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickWindow>
#include <QSharedPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQuickItem;
class QQuickItemGrabResult;
class ReaderController;
class SettingsController;
class SyncService;

// The state of one open reader screen: the book of the route, its lines and
// sections, which of them are shown, where the reader is, and what the reader's
// gestures, keys and menus do. The screen's QML shows the models and properties
// and hands every user action back here.
class ReaderScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The route's parameters ("bookSlug", "sectionSlug", "lineID"); read at start().
    Q_PROPERTY(QVariantMap parameters READ parameters WRITE setParameters NOTIFY parametersChanged)
    // The visible line views, the rows of the line list.
    Q_PROPERTY(LineViewModel *lines READ lines CONSTANT)
    Q_PROPERTY(SectionListModel *sections READ sections CONSTANT)
    // The line list's and the section list's views are set on these.
    Q_PROPERTY(ScrollController *lineList READ lineList CONSTANT)
    Q_PROPERTY(ScrollController *sectionList READ sectionList CONSTANT)
    // What the issue-report picture shows: the reader's body without its menus.
    Q_PROPERTY(QQuickItem *captureItem READ captureItem WRITE setCaptureItem NOTIFY captureItemChanged)
    Q_PROPERTY(Body body READ body NOTIFY bodyChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY bodyChanged)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY bodyChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY bodyChanged)
    // The download's progress shows while the book is downloaded and has begun.
    Q_PROPERTY(bool showsDownloadProgress READ showsDownloadProgress NOTIFY downloadProgressChanged)
    Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY downloadProgressChanged)
    // The book's title in the main language; "..." while no book is loaded.
    Q_PROPERTY(QString bookTitle READ bookTitle NOTIFY bookTitleChanged)
    Q_PROPERTY(QString currentSectionTitle READ currentSectionTitle NOTIFY currentSectionChanged)
    // The current section's row in the section panel's list, -1 when none:
    // where the panel's keyboard cursor starts.
    Q_PROPERTY(int currentSectionRow READ currentSectionRow NOTIFY currentSectionChanged)
    // The presentation layout is in force.
    Q_PROPERTY(bool presentation READ presentation NOTIFY presentationChanged)
    // The section panel's two title-language buttons: their labels, their
    // accessible names and which one shows as selected.
    Q_PROPERTY(QString mainTitleLanguageLabel READ mainTitleLanguageLabel NOTIFY titleLanguagesChanged)
    Q_PROPERTY(QString mainTitleLanguageName READ mainTitleLanguageName NOTIFY titleLanguagesChanged)
    Q_PROPERTY(QString otherTitleLanguageLabel READ otherTitleLanguageLabel NOTIFY titleLanguagesChanged)
    Q_PROPERTY(QString otherTitleLanguageName READ otherTitleLanguageName NOTIFY titleLanguagesChanged)
    Q_PROPERTY(bool mainTitleLanguageSelected READ mainTitleLanguageSelected NOTIFY titleLanguagesChanged)
    // The row the list starts at, -1 for the top.
    Q_PROPERTY(int initialIndex READ initialIndex NOTIFY initialIndexChanged)

public:
    enum class Body { Loading, Failed, Reading };
    Q_ENUM(Body)

    // Over the registered services; asks for the screen to be kept awake.
    explicit ReaderScreenState(QObject *parent = nullptr);
    // Lets the screen sleep again. An opening still under way finds the state
    // gone and changes nothing.
    ~ReaderScreenState() override;

    [[nodiscard]] const QVariantMap &parameters() const { return m_parameters; }
    void setParameters(const QVariantMap &parameters);
    [[nodiscard]] LineViewModel *lines() const { return m_lines; }
    [[nodiscard]] SectionListModel *sections() const { return m_sections; }
    [[nodiscard]] ScrollController *lineList() const { return m_lineList; }
    [[nodiscard]] ScrollController *sectionList() const { return m_sectionList; }
    [[nodiscard]] QQuickItem *captureItem() const;
    void setCaptureItem(QQuickItem *item);

    [[nodiscard]] Body body() const;
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] bool isDownloading() const { return m_isDownloading; }
    [[nodiscard]] bool hasError() const { return m_hasError; }
    [[nodiscard]] bool showsDownloadProgress() const;
    [[nodiscard]] double downloadProgress() const;
    [[nodiscard]] QString bookTitle() const;
    [[nodiscard]] const QString &currentSectionTitle() const { return m_currentSectionTitle; }
    [[nodiscard]] const SharedReaderSection &currentSection() const { return m_currentSection; }
    [[nodiscard]] int currentSectionRow() const;
    [[nodiscard]] bool presentation() const;
    [[nodiscard]] QString mainTitleLanguageLabel() const;
    [[nodiscard]] QString mainTitleLanguageName() const;
    [[nodiscard]] QString otherTitleLanguageLabel() const;
    [[nodiscard]] QString otherTitleLanguageName() const;
    [[nodiscard]] bool mainTitleLanguageSelected() const;
    [[nodiscard]] int initialIndex() const { return m_initialIndex ? int(*m_initialIndex) : -1; }

    [[nodiscard]] const ReaderRoute &route() const { return m_route; }
    [[nodiscard]] const std::optional<BookInfo> &book() const { return m_book; }
    [[nodiscard]] const QList<ReaderLineView> &allLineViews() const { return m_allViews; }
    // The picture of the last "Report a Problem".
    [[nodiscard]] const QImage &lastCapturedImage() const { return m_lastCapturedImage; }
    [[nodiscard]] const QString &lastCopiedLink() const { return m_lastCopiedLink; }

    // Opens the book after the window's next frame (at once without a shown
    // window). Only the first call counts.
    Q_INVOKABLE void start(QQuickWindow *window = nullptr);
    // Loads the book of the route (read from the parameters now): its record, its download when the local
    // copy is incomplete, its lines, line views and sections. Failures are logged and end in the error view.
    // Completes once the screen has its rows.
    QCoro::Task<void> openBookFromRoute();

    // The top bar and its panel: a tap on the bar or on a line shows or hides the
    // bar and always closes the quick-settings panel.
    Q_INVOKABLE void toggleTopBar();
    Q_INVOKABLE void toggleQuickSettings();
    // Escape, the frame's back or leaving for the settings screen.
    Q_INVOKABLE void closeQuickSettings();
    // A keyboard user who tabs into the hidden top bar sees where the focus went.
    Q_INVOKABLE void revealTopBar();
    // The back button: backRequested.
    Q_INVOKABLE void goBack();

    // A press on a row began at x (the line list's own coordinates) and at the
    // window position (for the menu). In presentation a primary press on the
    // sides pages, in the middle of a heading collapses or expands it.
    Q_INVOKABLE void pressLine(int row, qreal x, QPointF windowPosition, bool secondary);
    // A completed tap (primary button) on a row.
    Q_INVOKABLE void tapLine(int row);
    // A long press or a secondary click: the line menu, at the remembered press.
    Q_INVOKABLE void openLineMenu(int row);
    // The keyboard's menu key: the line menu of the first shown line.
    Q_INVOKABLE void openMenuOfFirstVisibleLine();
    // Presentation keys and wheel; true when the key was one of the page keys.
    Q_INVOKABLE bool keyPressed(int key, const QString &text, bool autoRepeat);
    Q_INVOKABLE void wheel(int angleDeltaY);
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void previousPage();

    // The line menu's two entries (the menu is the frame's, so that the frame's
    // back closes it before the screen): the link goes out by linkCopied.
    Q_INVOKABLE void copyLineLink(int row);
    Q_INVOKABLE void reportLineProblem(int row);

    // The section panel.
    Q_INVOKABLE void chooseSection(int row);
    Q_INVOKABLE void sectionPanelOpened();
    Q_INVOKABLE void sectionPanelClosed();
    Q_INVOKABLE void chooseMainTitleLanguage();
    Q_INVOKABLE void chooseOtherTitleLanguage();
    // The pointer moved while pressed on a line (window position). Once it has
    // gone further than a tap may, the press is a drag and no tap; each later
    // move to the left of 2 points or more, and not up or down, opens the
    // section panel.
    Q_INVOKABLE void pointerMoved(QPointF windowPosition);

signals:
    void parametersChanged();
    void captureItemChanged();
    void bodyChanged();
    void downloadProgressChanged();
    void bookTitleChanged();
    void currentSectionChanged();
    void presentationChanged();
    void titleLanguagesChanged();
    void initialIndexChanged();
    // The route has no usable book id: every screen gives way to the home screen.
    void homeRequested();
    // The reader's back button: the previous screen, or the home screen.
    void backRequested();
    // A transient notice for the frame's snack bar.
    void notice(const QString &title, const QString &message);
    // A line's link, for the platform's clipboard.
    void linkCopied(const QString &link);
    void lineMenuRequested(int row, QPointF windowPosition);
    void sectionPanelRequested();
    void sectionPanelCloseRequested();
    // The picture of a line report was taken.
    void lineProblemCaptured(int row);

private:
    void setLoading(bool loading);
    void setDownloading(bool downloading);
    void setBook(const BookInfo &book);
    void showLines(QList<ReaderLineView> views, QList<SharedReaderSection> sections);
    void updateVisibleRows();
    void updatePositions();
    void setCurrentSection(const SharedReaderSection &section);
    void toggleSectionOf(int row);
    void movePage(bool forward);
    [[nodiscard]] bool isRow(int row) const;
    [[nodiscard]] LanguageDescriptor otherTitleLanguage() const;

    QPointer<SettingsController> m_settings;
    QPointer<ReaderController> m_reader;
    QPointer<SyncService> m_sync;
    LineViewModel *m_lines;
    SectionListModel *m_sections;
    ScrollController *m_lineList;
    ScrollController *m_sectionList;
    QPointer<QQuickItem> m_captureItem;

    QVariantMap m_parameters;
    ReaderRoute m_route;
    bool m_started = false;
    bool m_isLoading = false;
    bool m_isDownloading = false;
    bool m_hasError = false;
    std::optional<BookInfo> m_book;
    QList<ReaderLineView> m_allViews;
    bool m_linesShown = false;
    // The rows are being changed: the positions the list reports meanwhile are stale.
    bool m_changingRows = false;
    SharedReaderSection m_currentSection;
    QString m_currentSectionTitle;
    std::optional<qsizetype> m_initialIndex;
    bool m_sectionPanelNeedsScrolling = true;

    // Where the last press on a line began, while the layout it was made in stays.
    struct Pointer {
        qreal x = 0;
        QPointF windowPosition;
    };
    std::optional<Pointer> m_pointer;
    // The press that began there has become a drag.
    bool m_dragging = false;
    QPointF m_dragPosition;

    QSharedPointer<QQuickItemGrabResult> m_pendingCapture;
    QImage m_lastCapturedImage;
    QString m_lastCopiedLink;
};
