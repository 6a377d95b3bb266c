#include "app/linksource.h"

#include <QStringList>

namespace {

// Longer than any link we build; a longer argument is not one of ours.
constexpr qsizetype maximumLinkLength = 2048;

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
    emit linkReceived(link);
}

void LinkSource::requestActivation() {
    emit activationRequested();
}

std::optional<QUrl> linkFromArgument(const QString &argument, const QString &webAddress) {
    if (argument.isEmpty() || argument.size() > maximumLinkLength || hasControlCharacters(argument))
        return std::nullopt;
    const QUrl link(argument, QUrl::StrictMode);
    if (!link.isValid())
        return std::nullopt;
    const QString scheme = link.scheme();
    if (scheme == QLatin1String("vmr") || scheme == QLatin1String("velmora"))
        return link;
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    const QUrl web(webAddress, QUrl::StrictMode);
    if (!web.isValid() || web.host().isEmpty() || link.host() != web.host() ||
        link.port(-1) != web.port(-1) || !link.userInfo().isEmpty())
        return std::nullopt;
    return link;
}

std::optional<QUrl> linkFromArguments(const QStringList &arguments, const QString &webAddress) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (auto link = linkFromArgument(arguments[i], webAddress))
            return link;
    }
    return std::nullopt;
}
