/*
 * Gives QML the system clipboard without keeping a copy: reads and writes go straight to it, and
 * its change signal is passed on as textChanged.
 */
#include "app/clipboard.h"

#include "core/qmlmodule.h"
#include "core/services.h"

#include <QClipboard>
#include <QGuiApplication>

Clipboard::Clipboard(QObject *parent) : QObject(parent) {
    // The QGuiApplication must exist before this object is made.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &Clipboard::textChanged);
}

Clipboard *Clipboard::create(QQmlEngine *, QJSEngine *) {
    return qmlSingleton(clipboard());
}

QString Clipboard::text() const {
    return QGuiApplication::clipboard()->text();
}

void Clipboard::setText(const QString &text) {
    QGuiApplication::clipboard()->setText(text);
}

Clipboard *clipboard() {
    return Services::global().obtain<Clipboard>([] { return std::make_unique<Clipboard>(nullptr); });
}
