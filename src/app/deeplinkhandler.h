#pragma once

#include "core/booklinks.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <QCoroTask>

#include <optional>

class LinkSource;

// Follows the links that the platform hands the program: "vmr" and "velmora"
// links and the web application's addresses, each opening the route of its book
// or section. A link is outside input: the route made from it is only ever
// matched against the route table.
class DeepLinkHandler : public QObject {
    Q_OBJECT

public:
    explicit DeepLinkHandler(QObject *parent = nullptr);
    ~DeepLinkHandler() override;

    // The application's own link schemes.
    [[nodiscard]] static const QStringList &schemes();

    // Hands the launch link, if any, to handleIncomingLink and follows the links
    // that arrive later. Failures are logged, never passed on.
    QCoro::Task<void> initDeepLinks();
    void handleIncomingLink(const QUrl &link);
    void stopLinkHandling();
    [[nodiscard]] bool isHandlingLinks() const { return bool(m_subscription); }

    // The six keys "type", "bookId", "bookName", "sectionId", "sectionName" and
    // "lineId"; a value the link does not give is null. Empty for a link that
    // cannot be read.
    [[nodiscard]] static QVariantMap parseLink(const QUrl &link);
    // The route that a link opens, or nothing when it opens none.
    [[nodiscard]] static std::optional<QString> routeOf(const QUrl &link);

private:
    QPointer<LinkSource> m_source;
    QMetaObject::Connection m_subscription;
};

// The registered handler, registered now when missing.
[[nodiscard]] DeepLinkHandler *deepLinkHandler();

// Asks the desktop to open a web address in its browser. Only http and https
// addresses are passed on; false for any other, or when the desktop refused.
[[nodiscard]] bool launchExternalUrl(const QUrl &address);
