/*
 * Turns links into routes and opens them with the navigator. Start-up handles the launch link,
 * subscribes to later ones and then works through those already waiting. Each goes through
 * handleIncomingLink to routeOf, which uses parseLink to tell whether it names a book or a
 * section. The route is built from the encoded link itself, not from the parsed values. In the
 * other direction, launchExternalUrl hands web addresses to the desktop.
 */
#include "app/deeplinkhandler.h"

#include "app/linksource.h"
#include "app/navigator.h"
#include "core/apperror.h"
#include "core/logging.h"
#include "core/services.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace {

void logLine(const QString &line) {
    qCDebug(lcApp).noquote() << line;
}

// The segments of the decoded path: "/" and "" have none, "/a/" has "a" and "".
QStringList pathSegmentsOf(const QUrl &link) {
    QString path = link.path(QUrl::FullyDecoded);
    if (path.startsWith(u'/'))
        path.remove(0, 1);
    if (path.isEmpty())
        return {};
    return path.split(u'/');
}

// Text that is not a decimal id gives a null value, so the rest of the link can still be read.
QVariant idValue(QStringView text) {
    const std::optional<qint64> id = decimalId(text);
    return id ? QVariant(*id) : QVariant();
}

struct Slug {
    QVariant id;
    QVariant name;
};

// Splits at the first dash only: "12-a-b" gives the id 12 and the name "a-b". Without a dash the
// whole text is read as the id and the name is null; past the last segment both are null.
Slug slugAt(const QStringList &segments, qsizetype index) {
    if (index >= segments.size())
        return {};
    const QString &slug = segments[index];
    const qsizetype dash = slug.indexOf(u'-');
    if (dash < 0)
        return {idValue(slug), {}};
    return {idValue(QStringView(slug).left(dash)), slug.mid(dash + 1)};
}

// In this form the type stands in the host: host "book" with path "/12-x". The other form has the
// type as the first path segment, "/book/12-x".
bool isHostForm(const QUrl &link) {
    return DeepLinkHandler::schemes().contains(link.scheme()) &&
           (link.host() == QLatin1String("book") || link.host() == QLatin1String("section"));
}

} // namespace

DeepLinkHandler::DeepLinkHandler(QObject *parent) : QObject(parent) {}

DeepLinkHandler::~DeepLinkHandler() {
    stopLinkHandling();
}

DeepLinkHandler *deepLinkHandler() {
    return Services::global().obtain<DeepLinkHandler>([] { return std::make_unique<DeepLinkHandler>(); });
}

const QStringList &DeepLinkHandler::schemes() {
    static const QStringList names{QStringLiteral("vmr"), QStringLiteral("velmora")};
    return names;
}

QCoro::Task<void> DeepLinkHandler::initDeepLinks() {
    try {
        auto *source = Services::global().obtain<LinkSource>([] { return std::make_unique<LinkSource>(); });
        m_source = source;
        if (const auto link = source->takeInitialLink()) {
            logLine(QStringLiteral("Initial URI: ") + link->toString());
            handleIncomingLink(*link);
        }
        // Drops an earlier subscription, so that a second call does not make each link arrive
        // twice.
        stopLinkHandling();
        m_subscription =
            connect(source, &LinkSource::linkReceived, this, &DeepLinkHandler::handleIncomingLink);
        // Later launches may have handed theirs over while this one was starting.
        for (const QUrl &link : source->takePendingLinks())
            handleIncomingLink(link);
    } catch (const std::exception &error) {
        logLine(QStringLiteral("Failed to initialize deep linking: ") + errorText(error));
    }
    // Nothing is awaited above, so this statement is what makes the function a coroutine.
    co_return;
}

void DeepLinkHandler::handleIncomingLink(const QUrl &link) {
    logLine(QStringLiteral("Received URI: ") + link.toString());
    const auto route = routeOf(link);
    if (!route)
        return;
    logLine(QStringLiteral("Navigating to: ") + *route);
    navigator()->open(*route);
}

std::optional<QString> DeepLinkHandler::routeOf(const QUrl &link) {
    const QVariantMap parsed = parseLink(link);
    if (parsed.isEmpty()) {
        logLine(QStringLiteral("Could not parse URI: ") + link.toString());
        return std::nullopt;
    }
    // A web address keeps whatever first segment it has as its type, so the path "/about" parses
    // and is turned away here. For the application's own schemes parseLink has already refused
    // other types.
    const QString type = parsed.value(QStringLiteral("type")).toString();
    if (type != QLatin1String("book") && type != QLatin1String("section"))
        return std::nullopt;

    // The path stays encoded: a decoded "%3F" would become a "?" and start the query too early.
    const QString path = link.path(QUrl::FullyEncoded);
    QString route;
    // Host "book" and path "/12-x" become "/book/12-x", the same route that the path form gives.
    if (isHostForm(link))
        route =
            QLatin1Char('/') + link.host() + QLatin1Char('/') + (path.startsWith(u'/') ? path.mid(1) : path);
    else
        route = path;
    // A link written without slashes after its scheme has the path "book/12-x", which still lacks
    // the leading one.
    if (!route.startsWith(u'/'))
        route.prepend(u'/');
    if (link.hasQuery())
        route += QLatin1Char('?') + link.query(QUrl::FullyEncoded);
    return route;
}

void DeepLinkHandler::stopLinkHandling() {
    if (m_subscription)
        disconnect(m_subscription);
    // Clearing the handle makes isHandlingLinks false and a repeated call harmless.
    m_subscription = {};
}

QVariantMap DeepLinkHandler::parseLink(const QUrl &link) {
    const QStringList segments = pathSegmentsOf(link);
    if (segments.isEmpty())
        return {};

    QString type;
    Slug book;
    Slug section;
    // A section link carries one slug, a book link up to two: "/book/3-a/7-b" gives book 3 and
    // section 7, while "/section/7-b" leaves the book null. The index first skips the type where
    // that is part of the path.
    const auto readFrom = [&](qsizetype first) {
        if (type == QLatin1String("section")) {
            section = slugAt(segments, first);
        } else {
            book = slugAt(segments, first);
            section = slugAt(segments, first + 1);
        }
    };
    // Tested first because a host-form link also passes the scheme test below, which would take
    // its first slug for the type.
    if (isHostForm(link)) {
        type = link.host();
        readFrom(0);
    } else if (schemes().contains(link.scheme())) {
        type = segments.first();
        if (type != QLatin1String("book") && type != QLatin1String("section"))
            return {};
        readFrom(1);
    } else {
        type = segments.first();
        readFrom(1);
    }

    QVariant lineId;
    const QUrlQuery query(link);
    if (query.hasQueryItem(QStringLiteral("lineID")))
        lineId = idValue(query.queryItemValue(QStringLiteral("lineID"), QUrl::FullyDecoded));

    // The six keys are present even when their values are null, so routeOf can take an empty map
    // to mean an unreadable link.
    return {
        {QStringLiteral("type"), type},
        {QStringLiteral("bookId"), book.id},
        {QStringLiteral("bookName"), book.name},
        {QStringLiteral("sectionId"), section.id},
        {QStringLiteral("sectionName"), section.name},
        {QStringLiteral("lineId"), lineId},
    };
}

bool launchExternalUrl(const QUrl &address) {
    // openUrl would also accept other schemes, such as local files, so they are stopped here. QUrl
    // keeps schemes in lower case, so "HTTPS" matches too.
    if (!address.isValid() ||
        (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))) {
        qCDebug(lcApp).noquote() << QStringLiteral("Not opening an address that is not a web address: ") +
                                        address.toString();
        return false;
    }
    return QDesktopServices::openUrl(address);
}
