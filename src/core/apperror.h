#pragma once

#include <QByteArray>
#include <QException>
#include <QString>

// The one failure type of the application. It derives from QException so that a
// failure inside a worker job travels through QFuture and resurfaces, unchanged,
// at the co_await of the caller.
class AppError : public QException {
public:
    explicit AppError(QString message);

    [[nodiscard]] const QString &message() const noexcept { return m_message; }
    [[nodiscard]] const char *what() const noexcept override { return m_utf8.constData(); }

    void raise() const override { throw *this; }
    [[nodiscard]] AppError *clone() const override { return new AppError(*this); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A caller passed something the callee cannot work with (the "argument error" of
// the behaviour descriptions); distinct so that tests and callers can tell it apart.
class ArgumentError : public AppError {
public:
    using AppError::AppError;
    void raise() const override { throw *this; }
    [[nodiscard]] ArgumentError *clone() const override { return new ArgumentError(*this); }
};

// The text of any exception, for log lines and error screens.
[[nodiscard]] QString errorText(const std::exception &error);

// At most this many characters of an outside value stand in an error text or a
// log line: a server's one bad cell may be megabytes long.
inline constexpr qsizetype maxExcerptLength = 200;

// The text, or its first maxExcerptLength characters with "…" and the length.
[[nodiscard]] QString excerpt(const QString &text);
