#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

#include <optional>
#include <utility>

// The platform's source of incoming links: the link that launched the program
// (a command-line argument) and the links that later launches hand over to this
// process. Only links of our own schemes, or web links of the configured web
// application, ever get this far. A link that arrives while nobody follows the
// source yet (start-up is still on its way to the link handler) is kept, in
// order, until someone takes it.
class LinkSource : public QObject {
    Q_OBJECT

public:
    explicit LinkSource(std::optional<QUrl> initialLink = {}, QObject *parent = nullptr);

    // The launch link, handed out once: whoever sets up link handling again later
    // must not open it a second time.
    [[nodiscard]] std::optional<QUrl> takeInitialLink() { return std::exchange(m_initialLink, std::nullopt); }

    // A link has arrived while the program runs: passed on at once when someone
    // follows linkReceived, else kept.
    void deliver(const QUrl &link);
    // The links kept since the last call, oldest first.
    [[nodiscard]] QList<QUrl> takePendingLinks() { return std::exchange(m_pending, {}); }
    // A later launch without a link: the running window should come forward.
    void requestActivation();

signals:
    void linkReceived(const QUrl &link);
    void activationRequested();

private:
    std::optional<QUrl> m_initialLink;
    QList<QUrl> m_pending;
};

// The longest link taken, counted in its encoded form (the form handed from one
// launch to the running one), so that a link is taken or refused alike at launch
// and at hand-over. Far longer than any link we build, even one whose titles are
// Coptic or Arabic (a Coptic letter is nine characters encoded, an Arabic one six).
inline constexpr qsizetype maximumLinkLength = 4000;

// The link in a command-line argument, or nothing. Accepted are "vmr" and
// "velmora" links and http(s) links whose host is the web application's; any
// other argument (options, file names, other addresses) is never a link. A link of
// ours longer than maximumLinkLength is refused with a warning.
[[nodiscard]] std::optional<QUrl> linkFromArgument(const QString &argument, const QString &webAddress);

// The first argument after the program name that is a link.
[[nodiscard]] std::optional<QUrl> linkFromArguments(const QStringList &arguments, const QString &webAddress);
