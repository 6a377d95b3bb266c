#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Drives one ListView and reports which of its items are visible: the reader's
// line list (its scroll controller and positions listener in one) and the
// section panel's list. The view is set from QML; the rest is C++, so the
// reader's rules never wait for QML to compute a position.
class ScrollController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    // The first and last visible items (-1 while nothing is shown), in
    // ascending order, and the leading edge of the first and the trailing edge
    // of the last as fractions of the view's height (0 its top, 1 its bottom).
    Q_PROPERTY(int firstIndex READ firstIndex NOTIFY positionsChanged)
    Q_PROPERTY(int lastIndex READ lastIndex NOTIFY positionsChanged)
    Q_PROPERTY(qreal firstLeading READ firstLeading NOTIFY positionsChanged)
    Q_PROPERTY(qreal lastTrailing READ lastTrailing NOTIFY positionsChanged)
    // How much of the view's top something lies over (the reader's top bar): the
    // first visible item is the first below it, and a jump puts its item there.
    Q_PROPERTY(qreal coveredTop READ coveredTop WRITE setCoveredTop NOTIFY coveredTopChanged)

public:
    explicit ScrollController(QObject *parent = nullptr);

    [[nodiscard]] QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);
    [[nodiscard]] bool isAttached() const { return bool(m_view); }

    [[nodiscard]] int firstIndex() const { return m_firstIndex; }
    [[nodiscard]] int lastIndex() const { return m_lastIndex; }
    [[nodiscard]] qreal firstLeading() const { return m_firstLeading; }
    [[nodiscard]] qreal lastTrailing() const { return m_lastTrailing; }
    [[nodiscard]] qreal coveredTop() const { return m_coveredTop; }
    void setCoveredTop(qreal covered);
    // The user is dragging or flicking the view's content.
    [[nodiscard]] bool isScrolling() const;
    [[nodiscard]] qreal viewHeight() const;
    [[nodiscard]] qreal viewWidth() const;

    // Shows the item's top at the view's top, below what covers it, at once; an
    // index past the end shows the last item. Without a view, or while it has no items yet, the
    // jump waits for them.
    void jumpToIndex(int index);
    // The top left corner of an item in the window, or none while it is not made.
    [[nodiscard]] std::optional<QPointF> itemWindowPosition(int index) const;
    // Moves the content by the distance (down for a positive one), kept within
    // the list's first and last item.
    void scrollBy(qreal distance);

public slots:
    // Reads the positions again.
    void refresh();

signals:
    void viewChanged();
    void positionsChanged();
    void coveredTopChanged();

private:
    [[nodiscard]] int count() const;
    [[nodiscard]] int indexAt(qreal y) const;
    [[nodiscard]] QQuickItem *itemAt(int index) const;
    void applyPendingJump();

    QPointer<QQuickItem> m_view;
    int m_firstIndex = -1;
    int m_lastIndex = -1;
    qreal m_firstLeading = 0;
    qreal m_lastTrailing = 0;
    int m_pendingJump = -1;
    qreal m_coveredTop = 0;
};
