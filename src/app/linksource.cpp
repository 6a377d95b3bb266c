/*
 * Filters command-line arguments down to links the program accepts, and passes arriving links to
 * whoever follows the source. The free functions check an argument step by step, cheapest test
 * first; LinkSource itself checks nothing and expects links that have passed them.
 */
#include "app/linksource.h"

#include "core/logging.h"

#include <QMetaMethod>
#include <QStringList>

namespace {

bool hasControlCharacters(const QString &text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

} // namespace

LinkSource::LinkSource(std::optional<QUrl> initialLink, QObject *parent)
    : QObject(parent), m_initialLink(std::move(initialLink)) {}

void LinkSource::deliver(const QUrl &link) {
    // Connecting later does not replay the kept links; a new follower has to call takePendingLinks
    // as well.
    if (isSignalConnected(QMetaMethod::fromSignal(&LinkSource::linkReceived)))
        emit linkReceived(link);
    else
        m_pending.append(link);
}

void LinkSource::requestActivation() {
    emit activationRequested();
}

namespace {

bool isLinkOfOurs(const QUrl &link, const QString &webAddress) {
    const QString scheme = link.scheme();
    if (scheme == QLatin1String("vmr") || scheme == QLatin1String("velmora"))
        return true;
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const QUrl web(webAddress, QUrl::StrictMode);
    return web.isValid() && !web.host().isEmpty() && link.host() == web.host() &&
           link.port(-1) == web.port(-1) && link.userInfo().isEmpty();
}

} // namespace

std::optional<QUrl> linkFromArgument(const QString &argument, const QString &webAddress) {
    if (argument.isEmpty() || hasControlCharacters(argument))
        return std::nullopt;
    // Strict mode rejects malformed input instead of repairing it.
    const QUrl link(argument, QUrl::StrictMode);
    if (!link.isValid() || !isLinkOfOurs(link, webAddress))
        return std::nullopt;
    // The limit applies to the encoded form, so 500 Coptic letters count as 4500 characters and
    // are refused.
    if (const qsizetype length = link.toString(QUrl::FullyEncoded).size(); length > maximumLinkLength) {
        qCWarning(lcApp).noquote() << QStringLiteral("Refused a link of %1 characters (encoded); at most %2 "
                                                     "are taken: %3...")
                                          .arg(length)
                                          .arg(maximumLinkLength)
                                          .arg(argument.left(80));
        return std::nullopt;
    }
    return link;
}

std::optional<QUrl> linkFromArguments(const QStringList &arguments, const QString &webAddress) {
    // Index 0 is the program name. A refused argument does not end the search.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (auto link = linkFromArgument(arguments[i], webAddress))
            return link;
    }
    return std::nullopt;
}
