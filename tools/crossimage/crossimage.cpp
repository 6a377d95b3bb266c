#include "crossimage.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

constexpr int side = 512;

// One arm pointing up from the centre, in a frame whose origin is the centre.
QPainterPath upperArm() {
    constexpr qreal innerHalf = 30;
    constexpr qreal outerHalf = 62;
    constexpr qreal end = -168;
    QPainterPath arm;
    arm.moveTo(-innerHalf, 0);
    arm.lineTo(-outerHalf, end);
    arm.lineTo(outerHalf, end);
    arm.lineTo(innerHalf, 0);
    arm.closeSubpath();
    // The three buds: one at the tip, one at each corner.
    constexpr qreal bud = 27;
    for (const QPointF centre :
         {QPointF(0, end - 16), QPointF(-outerHalf + 4, end + 6), QPointF(outerHalf - 4, end + 6)}) {
        QPainterPath round;
        round.addEllipse(centre, bud, bud);
        arm = arm.united(round);
    }
    return arm;
}

} // namespace

QImage renderCrossImage() {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    QPainterPath cross;
    cross.addRect(QRectF(-30, -30, 60, 60));
    const QPainterPath arm = upperArm();
    for (int quarter = 0; quarter < 4; ++quarter)
        cross = cross.united(QTransform().rotate(90 * quarter).map(arm));
    painter.translate(side / 2.0, side / 2.0);
    painter.drawPath(cross);
    // A small round opening at the centre.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(0, 0), 14, 14);
    painter.end();
    return image;
}
