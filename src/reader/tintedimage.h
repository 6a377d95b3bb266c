#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// A picture of the application's own resources drawn in one colour: its
// shape (the alpha of its pixels) filled with `color`, scaled to cover the item
// and centred, the overflow cut off. Qt Quick 6.4 has no tint of its own for an
// Image. Only resource pictures ("qrc:/..."), never a file from outside.
class TintedImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit TintedImage(QQuickItem *parent = nullptr);

    [[nodiscard]] const QUrl &source() const { return m_source; }
    void setSource(const QUrl &source);
    [[nodiscard]] const QColor &color() const { return m_color; }
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

    // The picture as it is painted at that size (tests look at it).
    [[nodiscard]] QImage tinted(QSize size) const;

signals:
    void sourceChanged();
    void colorChanged();

private:
    QUrl m_source;
    QColor m_color = Qt::black;
    QImage m_picture;
    QImage m_painted;
};
