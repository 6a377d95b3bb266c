#pragma once

#include "core/apperror.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>

// One message for the desktop's mail program: plain text, no copies.
struct MailMessage {
    QStringList recipients;
    QString subject;
    QString body;
    // Paths of files to attach.
    QStringList attachments;
};

// The "mailto:" address of a message's recipients, subject and body. Every
// character but the unreserved ones is percent-encoded (UTF-8), and line breaks
// are written as CR LF, so no text of the message can add a field of its own
// ("&attach=" in a description stays text).
[[nodiscard]] QString mailtoUri(const MailMessage &message);

// A message the mail program did not take. code() is "not_available" when no
// mail program is there to take it, "failed" otherwise; the text carries the code.
class MailComposerError : public AppError {
public:
    MailComposerError(QString code, const QString &detail);
    [[nodiscard]] const QString &code() const { return m_code; }
    void raise() const override { throw *this; }
    [[nodiscard]] MailComposerError *clone() const override { return new MailComposerError(*this); }

private:
    QString m_code;
};

// Hands messages to the desktop's mail program through xdg-email, which opens a
// new message in the user's mail program with the fields filled in.
class MailComposer : public QObject {
    Q_OBJECT

public:
    // xdg-email may stay running as long as the mail program it started: one
    // still running after this long has handed the message over.
    static constexpr std::chrono::milliseconds defaultHandOverTime{3000};

    explicit MailComposer(std::chrono::milliseconds handOverTime = defaultHandOverTime,
                          QObject *parent = nullptr);

    // Completes when the mail program has the message; throws MailComposerError
    // otherwise. Never blocks: xdg-email runs as a child process, given its
    // arguments as a list (no shell reads them).
    QCoro::Task<void> compose(MailMessage message);

private:
    std::chrono::milliseconds m_handOverTime;
};

// The registered composer, registered now when missing.
[[nodiscard]] MailComposer *mailComposer();
