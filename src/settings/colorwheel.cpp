/*
 * Draws a disc of hues and saturations and turns presses, drags and arrow keys into a chosen
 * colour. Pointer positions become values through hueSaturationAt, and pointOf does the reverse to
 * place the marker, so both must share one geometry and direction of turning. Pointer and keys
 * meet in setHueSaturation, which normalises, stores and signals only a real change. The end of a
 * gesture is signalled separately, after the last value is stored.
 */
#include "settings/colorwheel.h"

#include <QConicalGradient>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double fullTurn = 2.0 * std::numbers::pi;

// Half the shorter side, so the disc fits an oblong item: 200 by 100 gives a radius of 50 around
// (100, 50).
double radiusOf(QSizeF size) {
    return std::min(size.width(), size.height()) / 2.0;
}

QPointF centreOf(QSizeF size) {
    return {size.width() / 2.0, size.height() / 2.0};
}

// fmod keeps the sign of its input, hence the added turn: -0.25 becomes 0.75, and 1.25 becomes
// 0.25.
double wrapped(double hue) {
    const double turned = std::fmod(hue, 1.0);
    return turned < 0 ? turned + 1.0 : turned;
}

} // namespace

HueSaturation hueSaturationAt(QPointF point, QSizeF size) {
    const double radius = radiusOf(size);
    // An item without an area has no radius to divide by below.
    if (radius <= 0)
        return {};
    const QPointF centre = centreOf(size);
    // Screen y grows downwards; the hue turns counter-clockwise as seen.
    const double dx = point.x() - centre.x();
    const double dy = centre.y() - point.y();
    const double distance = std::hypot(dx, dy);
    // The centre has no angle, so hue 0 is given there by convention.
    if (distance == 0)
        return {0.0, 0.0};
    // atan2 is negative in the lower half. At (50, 100) in a 100 by 100 item, -0.25 of a turn
    // wraps to 0.75. The cap lets a drag beyond the rim go on turning the hue at full saturation.
    return {wrapped(std::atan2(dy, dx) / fullTurn), std::min(1.0, distance / radius)};
}

// In a 100 by 100 item, hue 0.25 and saturation 0.5 give a radius of 25 straight up, the point
// (50, 25).
QPointF pointOf(HueSaturation value, QSizeF size) {
    const double radius = radiusOf(size) * std::clamp(value.saturation, 0.0, 1.0);
    const double angle = value.hue * fullTurn;
    const QPointF centre = centreOf(size);
    return {centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle)};
}

ColorWheel::ColorWheel(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    setAntialiasing(true);
}

QColor ColorWheel::color() const {
    return QColor::fromHsvF(float(m_hue), float(m_saturation), float(m_shade), float(m_alpha)).toRgb();
}

void ColorWheel::setColor(const QColor &color) {
    if (!color.isValid())
        return;
    const QColor hsv = color.toHsv();
    // A grey has no hue of its own: the wheel keeps the one it shows.
    const double hue = hsv.hsvHueF() < 0 ? m_hue : double(hsv.hsvHueF());
    const double saturation = hsv.hsvSaturationF();
    const double shade = hsv.valueF();
    const double alpha = hsv.alphaF();
    // Compared at 8 bits a channel, with alpha exact on top. At shade 0 every hue looks black, so
    // setting the same black again keeps the hue and saturation held here.
    if (color.rgba() == this->color().rgba() && alpha == m_alpha)
        return;
    m_hue = hue;
    m_saturation = saturation;
    m_shade = shade;
    m_alpha = alpha;
    // One signal serves all the properties, so it follows the last assignment; a listener then
    // reads a consistent colour.
    emit colorChanged();
    update();
}

void ColorWheel::setShade(double shade) {
    shade = std::clamp(shade, 0.0, 1.0);
    if (shade == m_shade)
        return;
    m_shade = shade;
    emit colorChanged();
    update();
}

// The end is signalled even when setShade found nothing to change.
void ColorWheel::moveShade(double shade, bool held) {
    setShade(shade);
    if (!held)
        emit changeFinished();
}

void ColorWheel::finishChange() {
    emit changeFinished();
}

void ColorWheel::setHueSaturation(HueSaturation value) {
    value.hue = wrapped(value.hue);
    value.saturation = std::clamp(value.saturation, 0.0, 1.0);
    // Compared after normalising, so a hue of 1.0 equals 0.0 and a push past full saturation
    // signals nothing.
    if (value.hue == m_hue && value.saturation == m_saturation)
        return;
    m_hue = value.hue;
    m_saturation = value.saturation;
    emit colorChanged();
    update();
}

void ColorWheel::paint(QPainter *painter) {
    const QSizeF area = size();
    const double radius = radiusOf(area);
    if (radius <= 0)
        return;
    const QPointF centre = centreOf(area);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);

    // Hue around the disc, white towards the centre (less saturation), then a
    // black veil for the shade: together the HSV colour of every point.
    QConicalGradient hues(centre, 0);
    // Seven stops for six hues: i % 6 makes the last stop red again, which closes the circle
    // without a seam.
    for (int i = 0; i <= 6; ++i)
        hues.setColorAt(i / 6.0, QColor::fromHsvF(float(i % 6) / 6.0f, 1.0f, 1.0f));
    painter->setBrush(hues);
    painter->drawEllipse(centre, radius, radius);

    QRadialGradient whites(centre, radius);
    whites.setColorAt(0, QColor(255, 255, 255, 255));
    whites.setColorAt(1, QColor(255, 255, 255, 0));
    painter->setBrush(whites);
    painter->drawEllipse(centre, radius, radius);

    // Black at opacity 1 - shade scales what lies below by the shade: 0.25 gives a veil of 0.75.
    painter->setBrush(QColor::fromRgbF(0, 0, 0, float(1.0 - m_shade)));
    painter->drawEllipse(centre, radius, radius);

    // The chosen point: a ring that shows on light and dark alike.
    const QPointF marker = pointOf({m_hue, m_saturation}, area);
    painter->setBrush(Qt::NoBrush);
    // The wider black ring goes first; the white one over it leaves 0.75 of black on either side.
    painter->setPen(QPen(Qt::black, 3));
    painter->drawEllipse(marker, 7, 7);
    painter->setPen(QPen(Qt::white, 1.5));
    painter->drawEllipse(marker, 7, 7);
    if (hasActiveFocus()) {
        painter->setPen(QPen(Qt::gray, 1, Qt::DashLine));
        painter->drawEllipse(centre, radius - 1, radius - 1);
    }
}

void ColorWheel::mousePressEvent(QMouseEvent *event) {
    forceActiveFocus(Qt::MouseFocusReason);
    m_dragging = true;
    setHueSaturation(hueSaturationAt(event->position(), size()));
    event->accept();
}

void ColorWheel::mouseMoveEvent(QMouseEvent *event) {
    if (!m_dragging)
        return;
    setHueSaturation(hueSaturationAt(event->position(), size()));
    event->accept();
}

void ColorWheel::mouseReleaseEvent(QMouseEvent *event) {
    if (!m_dragging)
        return;
    // Cleared before the signal, so an ungrab that follows the release does not end the same
    // change twice.
    m_dragging = false;
    setHueSaturation(hueSaturationAt(event->position(), size()));
    event->accept();
    emit changeFinished();
}

void ColorWheel::mouseUngrabEvent() {
    // A press taken away (a dialog closing under it) still ends the change.
    if (std::exchange(m_dragging, false))
        emit changeFinished();
}

// Steps may leave the range, since setHueSaturation brings them back: Right from hue 0 gives
// 71/72. Other keys go to the base class and end no change.
void ColorWheel::keyPressEvent(QKeyEvent *event) {
    HueSaturation value{m_hue, m_saturation};
    switch (event->key()) {
    case Qt::Key_Left:
        value.hue += hueStep;
        break;
    case Qt::Key_Right:
        value.hue -= hueStep;
        break;
    case Qt::Key_Up:
        value.saturation += saturationStep;
        break;
    case Qt::Key_Down:
        value.saturation -= saturationStep;
        break;
    default:
        QQuickPaintedItem::keyPressEvent(event);
        return;
    }
    event->accept();
    setHueSaturation(value);
    emit changeFinished();
}
