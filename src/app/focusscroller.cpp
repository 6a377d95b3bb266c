/*
 * Scrolls a flickable so that the window's focused item comes into view. Two connections form a
 * chain: a change of the flickable's window runs watchWindow(), which moves the focus connection
 * to the new window, and each focus change there runs reveal(). That maps the item into content
 * coordinates and lets revealingPosition() choose the offset.
 */
#include "app/focusscroller.h"

#include <QQuickWindow>

#include <algorithm>

FocusScroller::FocusScroller(QObject *parent) : QObject(parent) {}

void FocusScroller::setFlickable(QQuickItem *flickable) {
    if (flickable == m_flickable)
        return;
    // Only the window connection is dropped here; watchWindow() below replaces the focus
    // connection.
    disconnect(m_windowConnection);
    m_flickable = flickable;
    if (m_flickable)
        m_windowConnection =
            connect(m_flickable, &QQuickItem::windowChanged, this, &FocusScroller::watchWindow);
    watchWindow();
    emit flickableChanged();
}

void FocusScroller::setMargin(qreal margin) {
    if (margin == m_margin)
        return;
    m_margin = margin;
    emit marginChanged();
}

// With position 0, a view of 100 and content of 300, a span from 150 to 190 gives 90, just enough
// to show its bottom; the final clamp keeps the result between 0 and 200.
qreal FocusScroller::revealingPosition(qreal position, qreal viewHeight, qreal contentHeight, qreal top,
                                       qreal bottom) {
    qreal next = position;
    if (bottom > position + viewHeight)
        next = bottom - viewHeight;
    // A span taller than the view shows its top.
    if (top < next)
        next = top;
    return std::clamp(next, 0.0, std::max(0.0, contentHeight - viewHeight));
}

void FocusScroller::watchWindow() {
    disconnect(m_focusConnection);
    QQuickWindow *window = m_flickable ? m_flickable->window() : nullptr;
    if (window)
        m_focusConnection =
            connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusScroller::reveal);
}

void FocusScroller::reveal() {
    if (!m_flickable || !m_flickable->window())
        return;
    QQuickItem *focused = m_flickable->window()->activeFocusItem();
    auto *content = qvariant_cast<QQuickItem *>(m_flickable->property("contentItem"));
    if (!focused || !content || !content->isAncestorOf(focused))
        return;
    const QRectF area = focused->mapRectToItem(content, QRectF(0, 0, focused->width(), focused->height()));
    const qreal position = m_flickable->property("contentY").toReal();
    const qreal next =
        revealingPosition(position, m_flickable->height(), m_flickable->property("contentHeight").toReal(),
                          area.top() - m_margin, area.bottom() + m_margin);
    if (next != position)
        m_flickable->setProperty("contentY", next);
}
