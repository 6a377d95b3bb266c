#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The platform's clipboard for the screens (the copy-link actions):
//     onTriggered: Clipboard.setText(link)
// The text follows the clipboard, whoever changes it.
class Clipboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    // No default constructor: QML would build a second one instead of asking
    // create() for the registered one.
    explicit Clipboard(QObject *parent);

    static Clipboard *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] QString text() const;
    // Puts the text on the clipboard, without waiting for the platform.
    Q_INVOKABLE void setText(const QString &text);

signals:
    void textChanged();
};

// The registered clipboard, registered now when missing.
[[nodiscard]] Clipboard *clipboard();
