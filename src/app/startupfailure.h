#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the start-up error window shows, and what its button and its closing do:
// end the process with the exit code 1, whichever way the window goes.
class StartupFailure : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by start-up when it fails")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString buttonText READ buttonText CONSTANT)
    Q_PROPERTY(bool rightToLeft READ rightToLeft CONSTANT)
    Q_PROPERTY(bool dark READ dark CONSTANT)

public:
    // message: the failure, as the program knows it; the other texts come from
    // the catalog in force. dark: the frame's theme, where it is known.
    explicit StartupFailure(QString message, bool dark = false, QObject *parent = nullptr);

    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] const QString &heading() const { return m_heading; }
    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] const QString &buttonText() const { return m_buttonText; }
    [[nodiscard]] bool rightToLeft() const { return m_rightToLeft; }
    [[nodiscard]] bool dark() const { return m_dark; }

    // The window was confirmed or closed.
    Q_INVOKABLE void finish();

private:
    QString m_title;
    QString m_heading;
    QString m_message;
    QString m_buttonText;
    bool m_rightToLeft = false;
    bool m_dark;
};
