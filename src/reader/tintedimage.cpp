/*
 * Draws a picture's shape in a single colour and keeps the finished image in m_painted. The
 * setters drop that image and ask for a repaint; paint() then rebuilds it through tinted() and
 * reuses it while the item's rounded size stays the same.
 */
#include "reader/tintedimage.h"

#include "core/logging.h"

#include <QPainter>

TintedImage::TintedImage(QQuickItem *parent) : QQuickPaintedItem(parent) {
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void TintedImage::setSource(const QUrl &source) {
    if (source == m_source)
        return;
    m_source = source;
    m_picture = {};
    // QImage finds resources under a leading colon, so "qrc:/a.png" is read as ":/a.png"; any
    // other scheme leaves the picture null.
    if (source.scheme() == QLatin1String("qrc"))
        m_picture = QImage(u':' + source.path()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (m_picture.isNull() && !source.isEmpty())
        qCWarning(lcReader) << "No picture in the resources at" << source;
    m_painted = {};
    emit sourceChanged();
    update();
}

void TintedImage::setColor(const QColor &color) {
    if (color == m_color)
        return;
    m_color = color;
    m_painted = {};
    emit colorChanged();
    update();
}

QImage TintedImage::tinted(QSize size) const {
    if (m_picture.isNull() || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 100x50 picture in an 80x80 item becomes 160x80 and starts at x = -40, so both sides are
    // cut equally.
    const QSizeF covering = QSizeF(m_picture.size()).scaled(QSizeF(size), Qt::KeepAspectRatioByExpanding);
    const QRectF target(
        QPointF((size.width() - covering.width()) / 2, (size.height() - covering.height()) / 2), covering);
    painter.drawImage(target, m_picture);
    // SourceIn keeps the alpha already drawn and takes the colour from the fill, so this must
    // follow drawImage.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), m_color);
    return image;
}

void TintedImage::paint(QPainter *painter) {
    const QSize size = boundingRect().size().toSize();
    if (m_painted.size() != size)
        m_painted = tinted(size);
    if (!m_painted.isNull())
        painter->drawImage(QPointF(0, 0), m_painted);
}
