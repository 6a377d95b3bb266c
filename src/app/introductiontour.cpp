/*
 * Runs the feature tour: a fixed list model holds the pages, and a controller keeps the current
 * page, the window width and the web address. Page changes go through setCurrentPage(), which
 * limits them to the model's rows. finishFeatureTour() records that the tour is over, registers
 * the sync service and leaves for the root route. Titles and bodies are looked up at each read, so
 * a new catalogue needs only a dataChanged signal.
 */
#include "app/introductiontour.h"

#include "app/deeplinkhandler.h"
#include "app/navigator.h"
#include "app/startup.h"
#include "core/deploymentsettings.h"
#include "core/keyvaluestore.h"
#include "l10n/localizations.h"

// The bounds are exclusive: 900 gives 14 and 901 gives 16, while 400 still gives 6.
qreal tourDotSize(qreal windowWidth) {
    if (windowWidth > 900)
        return 16;
    if (windowWidth > 600)
        return 14;
    if (windowWidth > 400)
        return 12;
    return 6;
}

// The order here is the page order. The language page has no body text, which data() returns as an
// empty string; its BodyKind marks it as a chooser.
FeatureTourModel::FeatureTourModel(QObject *parent)
    : QAbstractListModel(parent), m_pages{
                                      {QStringLiteral("Choose_Language"), Message::FeatureLanguageTitle,
                                       std::nullopt, BodyKind::LanguageChooser},
                                      {QStringLiteral("Cross_Platform"), Message::FeatureCrossPlatformTitle,
                                       Message::FeatureCrossPlatformBody, BodyKind::Text},
                                      {QStringLiteral("Cloud_Sync"), Message::FeatureCloudSyncTitle,
                                       Message::FeatureCloudSyncBody, BodyKind::Text},
                                      {QStringLiteral("Multilingual_Support"),
                                       Message::FeatureMultilingualTitle, Message::FeatureMultilingualBody,
                                       BodyKind::Text},
                                      {QStringLiteral("Transliteration"),
                                       Message::FeatureTransliterationTitle,
                                       Message::FeatureTransliterationBody, BodyKind::Text},
                                      {QStringLiteral("Report_Issue"), Message::FeatureReportIssueTitle,
                                       Message::FeatureReportIssueBody, BodyKind::Text},
                                      {QStringLiteral("Web_App"), Message::FeatureWebAppTitle,
                                       Message::FeatureWebAppBody, BodyKind::WebApplication},
                                  } {
    // The texts follow the interface language; the pages stay where they are.
    connect(localizations(), &Localizations::catalogChanged, this, [this] {
        emit dataChanged(index(0), index(rowCount() - 1), {TitleRole, BodyRole});
    });
}

int FeatureTourModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_pages.size());
}

QVariant FeatureTourModel::data(const QModelIndex &index, int role) const {
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const Page &page = m_pages.at(index.row());
    switch (role) {
    case ImageRole:
        return QUrl(QStringLiteral("qrc:/assets/images/features/%1.png").arg(page.image));
    case Qt::DisplayRole:
    case TitleRole:
        return localizationsOf().text(page.title);
    case BodyRole: {
        QString body = page.body ? localizationsOf().text(*page.body) : QString();
        // The web page's text ends in the line break before the address, which the
        // screen puts on a line of its own.
        if (page.kind == BodyKind::WebApplication && body.endsWith(u'\n'))
            body.chop(1);
        return body;
    }
    case BodyKindRole:
        return int(page.kind);
    default:
        return {};
    }
}

QHash<int, QByteArray> FeatureTourModel::roleNames() const {
    return {{ImageRole, "image"}, {TitleRole, "title"}, {BodyRole, "body"}, {BodyKindRole, "bodyKind"}};
}

IntroductionTour::IntroductionTour(QObject *parent) : IntroductionTour(nullptr, parent) {}

// Just the host of the configured address is kept, behind https; a path or port in it is dropped.
IntroductionTour::IntroductionTour(KeyValueStore *appData, QObject *parent)
    : QObject(parent), m_appData(appData ? appData : keyValueBox(QStringLiteral("appData"))),
      m_pages(new FeatureTourModel(this)),
      m_webAddress(QStringLiteral("https://") + QUrl(DeploymentSettings::current().webAddress).host()) {}

void IntroductionTour::setCurrentPage(int page) {
    // The upper bound must not fall below 0, so the page list must not be empty. With its seven
    // pages, next() on index 6 is clamped back to 6 and emits nothing.
    page = std::clamp(page, 0, m_pages->rowCount() - 1);
    if (m_currentPage == page)
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

bool IntroductionTour::lastPage() const {
    return m_currentPage == m_pages->rowCount() - 1;
}

void IntroductionTour::setWindowWidth(qreal width) {
    // The comparison is relative, so tiny changes are dropped, while 0 equals nothing but 0.
    if (qFuzzyCompare(m_windowWidth, width))
        return;
    m_windowWidth = width;
    emit windowWidthChanged();
}

void IntroductionTour::next() {
    setCurrentPage(m_currentPage + 1);
}

void IntroductionTour::finishFeatureTour() {
    if (m_appData)
        m_appData->setBool(QStringLiteral("isFirstLaunch"), false);
    // Registration comes before the navigation because HomeScreenState fetches the sync service in
    // its constructor and connects to it there.
    registerSyncService();
    navigator()->replaceAll(QStringLiteral("/"));
}

bool IntroductionTour::openWebApplication() const {
    return launchExternalUrl(QUrl(m_webAddress));
}
