#pragma once

#include <QObject>
#include <QUrl>

#include <optional>
#include <utility>

// The platform's source of incoming links: the link that launched the program
// (a command-line argument) and the links that later launches hand over to this
// process. Only links of our own schemes, or web links of the configured web
// application, ever get this far.
class LinkSource : public QObject {
    Q_OBJECT

public:
    explicit LinkSource(std::optional<QUrl> initialLink = {}, QObject *parent = nullptr);

    // The launch link, handed out once: whoever sets up link handling again later
    // must not open it a second time.
    [[nodiscard]] std::optional<QUrl> takeInitialLink() { return std::exchange(m_initialLink, std::nullopt); }

    // A link has arrived while the program runs.
    void deliver(const QUrl &link);
    // A later launch without a link: the running window should come forward.
    void requestActivation();

signals:
    void linkReceived(const QUrl &link);
    void activationRequested();

private:
    std::optional<QUrl> m_initialLink;
};

// The link in a command-line argument, or nothing. Accepted are "vmr" and
// "velmora" links and http(s) links whose host is the web application's; any
// other argument (options, file names, other addresses) is never a link.
[[nodiscard]] std::optional<QUrl> linkFromArgument(const QString &argument, const QString &webAddress);

// The first argument after the program name that is a link.
[[nodiscard]] std::optional<QUrl> linkFromArguments(const QStringList &arguments, const QString &webAddress);
