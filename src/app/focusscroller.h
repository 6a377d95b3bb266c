#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Keeps the item that has the keyboard focus in view in a scrolling page: when
// the focus moves (Tab, Shift+Tab) to an item inside the flickable's content
// that lies outside the visible part, the content scrolls just far enough to
// show it with a margin. Flickable has no such rule of its own.
class FocusScroller : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The Flickable to scroll.
    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY marginChanged)

public:
    explicit FocusScroller(QObject *parent = nullptr);

    [[nodiscard]] QQuickItem *flickable() const { return m_flickable; }
    void setFlickable(QQuickItem *flickable);
    [[nodiscard]] qreal margin() const { return m_margin; }
    void setMargin(qreal margin);

    // The content position that shows a span [top, bottom] of the content in a
    // view of the given height at the given position, moving as little as it can.
    [[nodiscard]] static qreal revealingPosition(qreal position, qreal viewHeight, qreal contentHeight,
                                                 qreal top, qreal bottom);

signals:
    void flickableChanged();
    void marginChanged();

private:
    void watchWindow();
    void reveal();

    QPointer<QQuickItem> m_flickable;
    qreal m_margin = 16;
    QMetaObject::Connection m_windowConnection;
    QMetaObject::Connection m_focusConnection;
};
