/*
 * Follows a list view and keeps its visible range up to date. The view's change signals lead to
 * refresh, which first carries out a waiting jump, then measures the view and emits
 * positionsChanged only when one of the four values differs. The view is reached by property and
 * method names, so a wrong name shows up only at run time. Moving the content changes contentY,
 * which can lead back into refresh before the moving method has returned.
 */
#include "reader/scrollcontroller.h"

#include <algorithm>

namespace {

// QQuickItemView's PositionMode: the item's top at the view's top.
constexpr int positionAtBeginning = 0;

} // namespace

ScrollController::ScrollController(QObject *parent) : QObject(parent) {}

void ScrollController::setView(QQuickItem *view) {
    if (m_view == view)
        return;
    // Without this the former view, if still alive, would go on triggering refresh.
    if (m_view)
        disconnect(m_view, nullptr, this, nullptr);
    m_view = view;
    if (m_view) {
        // The view's own change signals, by name: ListView's class is private to Qt.
        for (const char *signal : {SIGNAL(contentYChanged()), SIGNAL(heightChanged()),
                                   SIGNAL(contentHeightChanged()), SIGNAL(countChanged())})
            connect(m_view, signal, this, SLOT(refresh()));
    }
    emit viewChanged();
    applyPendingJump();
    refresh();
}

void ScrollController::setCoveredTop(qreal covered) {
    if (m_coveredTop == covered)
        return;
    m_coveredTop = covered;
    emit coveredTopChanged();
    refresh();
}

bool ScrollController::isScrolling() const {
    return m_view && m_view->property("moving").toBool();
}

qreal ScrollController::viewHeight() const {
    return m_view ? m_view->height() : 0;
}

qreal ScrollController::viewWidth() const {
    return m_view ? m_view->width() : 0;
}

int ScrollController::count() const {
    return m_view ? m_view->property("count").toInt() : 0;
}

// Takes y in content coordinates and probes the middle of the view's width. The caller must have
// checked that there is a view; the result stays -1 where no item lies.
int ScrollController::indexAt(qreal y) const {
    int index = -1;
    QMetaObject::invokeMethod(m_view, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, m_view->width() / 2),
                              Q_ARG(qreal, y));
    return index;
}

QQuickItem *ScrollController::itemAt(int index) const {
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(m_view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    return item;
}

// The waiting jump comes first, so that the positions measured are those after it.
void ScrollController::refresh() {
    applyPendingJump();
    int first = -1;
    int last = -1;
    qreal leading = 0;
    qreal trailing = 0;
    const int items = count();
    const qreal height = viewHeight();
    if (m_view && items > 0 && height > 0) {
        const qreal top = m_view->property("contentY").toReal();
        // With contentY 1000, a height of 800 and 60 covered, the probes are at 1060 and 1799, the
        // last unit inside the view. The clamp keeps the first probe in the view even under a
        // taller cover.
        first = indexAt(top + std::clamp(m_coveredTop, 0.0, height - 1));
        last = indexAt(top + height - 1);
        // Above the first item or below the last one there is no item.
        if (first < 0)
            first = 0;
        if (last < 0)
            last = items - 1;
        if (last < first)
            last = first;
        // An item at y 900 with contentY 1000 and height 800 gives -0.125: its top lies above the
        // view. The edge stays 0 when the item is not made.
        if (QQuickItem *item = itemAt(first))
            leading = (item->y() - top) / height;
        if (QQuickItem *item = itemAt(last))
            trailing = (item->y() + item->height() - top) / height;
    }
    if (first == m_firstIndex && last == m_lastIndex && leading == m_firstLeading &&
        trailing == m_lastTrailing)
        return;
    m_firstIndex = first;
    m_lastIndex = last;
    m_firstLeading = leading;
    m_lastTrailing = trailing;
    emit positionsChanged();
}

void ScrollController::jumpToIndex(int index) {
    // A negative index becomes 0 because a negative value here means that no jump waits. A newer
    // jump replaces one still waiting.
    m_pendingJump = std::max(index, 0);
    applyPendingJump();
}

void ScrollController::applyPendingJump() {
    if (m_pendingJump < 0 || !m_view)
        return;
    const int items = count();
    if (items == 0)
        return;
    const int index = std::min(m_pendingJump, items - 1);
    // Cleared before the view is moved: the move can re-enter through refresh, which would
    // otherwise start the same jump again.
    m_pendingJump = -1;
    QMetaObject::invokeMethod(m_view, "positionViewAtIndex", Q_ARG(int, index),
                              Q_ARG(int, positionAtBeginning));
    // The view knows nothing of the cover, so the content is moved back by its height: 1000
    // becomes 940 for a cover of 60. The bound stops this at the top margin above the first item.
    if (m_coveredTop > 0) {
        const qreal lowest = m_view->property("originY").toReal() - m_view->property("topMargin").toReal();
        m_view->setProperty("contentY",
                            std::max(lowest, m_view->property("contentY").toReal() - m_coveredTop));
    }
}

std::optional<QPointF> ScrollController::itemWindowPosition(int index) const {
    QQuickItem *item = m_view && index >= 0 ? itemAt(index) : nullptr;
    if (!item)
        return std::nullopt;
    return item->mapToScene(QPointF(0, 0));
}

void ScrollController::scrollBy(qreal distance) {
    if (!m_view || distance == 0)
        return;
    const qreal originY = m_view->property("originY").toReal();
    const qreal lowest = originY - m_view->property("topMargin").toReal();
    const qreal highest = originY + m_view->property("contentHeight").toReal() - viewHeight() +
                          m_view->property("bottomMargin").toReal();
    const qreal from = m_view->property("contentY").toReal();
    // For a list shorter than the view, highest falls below lowest: contentHeight 300 in a view of
    // 800 gives -500 without margins. Raising it to lowest keeps the clamp's bounds in order, and
    // the list stays at its top.
    const qreal to = std::clamp(from + distance, lowest, std::max(lowest, highest));
    m_view->setProperty("contentY", to);
}
