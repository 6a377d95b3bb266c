/*
 * Hands a message to the desktop's mail program through xdg-email. Subject, body and recipients
 * travel in one mailto address, attachments as separate options. compose then waits for the first
 * of three events: the process ends, it fails to start, or the hand-over time runs out, which
 * counts as success. Failures reach the caller as MailComposerError.
 */
#include "app/mailcomposer.h"

#include "core/completion.h"
#include "core/logging.h"
#include "core/services.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

// IssueReportController::send searches the error text for this code, so the two must change
// together.
const QString notAvailable = QStringLiteral("not_available");
const QString failed = QStringLiteral("failed");

// xdg-email's exit code for "no way to open a mail program here".
constexpr int operationImpossible = 3;

// Percent-encoding yields ASCII only, so Latin-1 loses nothing. It also turns "&" into %26, which
// keeps a body from starting a new field of the address.
QString encoded(const QString &text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The "@" of an address stays as it is; its two sides are encoded.
QString encodedAddress(const QString &address) {
    // The last "@" separates the host, so an earlier one is encoded: a@b@host becomes a%40b@host.
    const qsizetype at = address.lastIndexOf(u'@');
    if (at < 0)
        return encoded(address);
    return encoded(address.first(at)) + QLatin1Char('@') + encoded(address.sliced(at + 1));
}

// Everything is reduced to \n first; replacing \n directly would turn an existing \r\n into
// \r\r\n. "a\r\nb\rc" becomes "a\r\nb\r\nc".
QString withCrLf(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

} // namespace

QString mailtoUri(const MailMessage &message) {
    QStringList recipients;
    for (const QString &recipient : message.recipients)
        recipients.append(encodedAddress(recipient));
    return QStringLiteral("mailto:") + recipients.join(QLatin1Char(',')) + QStringLiteral("?subject=") +
           encoded(withCrLf(message.subject)) + QStringLiteral("&body=") + encoded(withCrLf(message.body));
}

MailComposerError::MailComposerError(QString code, const QString &detail)
    : AppError(code + QStringLiteral(": ") + detail), m_code(std::move(code)) {}

MailComposer::MailComposer(std::chrono::milliseconds handOverTime, QObject *parent)
    : QObject(parent), m_handOverTime(handOverTime) {}

MailComposer *mailComposer() {
    return Services::global().obtain<MailComposer>([] { return std::make_unique<MailComposer>(); });
}

QCoro::Task<void> MailComposer::compose(MailMessage message) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        throw MailComposerError(notAvailable, QStringLiteral("xdg-email is not installed"));
    QStringList arguments{QStringLiteral("--utf8")};
    // Each path is an argument of its own and no shell is involved, so spaces in it need no
    // quoting.
    for (const QString &attachment : message.attachments)
        arguments << QStringLiteral("--attach") << attachment;
    arguments << mailtoUri(message);

    // The process has no parent on purpose: xdg-email often becomes the mail
    // program itself, which must outlive this call, this object and even this
    // program (a QProcess that is destroyed kills its child). It deletes itself
    // when it ends.
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // The handlers share ownership because the process can end long after compose has returned.
    // They may then settle an outcome the timer has already settled.
    auto outcome = std::make_shared<Completion>();
    QObject::connect(
        process, &QProcess::finished, process, [outcome, process](int exitCode, QProcess::ExitStatus status) {
            process->deleteLater();
            // Exit code 3 becomes "not_available"; a crash or any other non-zero code becomes
            // "failed".
            if (status == QProcess::NormalExit && exitCode == 0)
                outcome->succeed();
            else if (status == QProcess::NormalExit && exitCode == operationImpossible)
                outcome->fail(std::make_exception_ptr(
                    MailComposerError(notAvailable, QStringLiteral("xdg-email found no mail program"))));
            else
                outcome->fail(std::make_exception_ptr(MailComposerError(
                    failed, status == QProcess::NormalExit
                                ? QStringLiteral("xdg-email ended with code %1").arg(exitCode)
                                : QStringLiteral("xdg-email crashed"))));
        });
    QObject::connect(
        process, &QProcess::errorOccurred, process, [outcome, process](QProcess::ProcessError error) {
            // Other errors are left alone: after a crash finished follows and reports it. A
            // process that never started sends no finished, so this handler must delete it and
            // settle the outcome.
            if (error != QProcess::FailedToStart)
                return;
            process->deleteLater();
            outcome->fail(std::make_exception_ptr(MailComposerError(notAvailable, process->errorString())));
        });
    // xdg-email may stay running as the mail program, so its end cannot be awaited without a
    // limit. Still running after m_handOverTime is taken as success.
    QTimer::singleShot(m_handOverTime, outcome.get(), [outcome] { outcome->succeed(); });
    process->start(program, arguments, QIODevice::ReadOnly);
    try {
        co_await awaitCompletion(outcome);
    } catch (const MailComposerError &error) {
        qCDebug(lcApp).noquote() << QStringLiteral("The mail program did not take the message: ") +
                                        error.message();
        // Logged here for diagnosis only; the caller still needs the exception to choose its
        // notice.
        throw;
    }
}
