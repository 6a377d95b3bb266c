/*
 * Paints a fixed set of pictures with QPainter, each on a transparent 800 by 520 canvas.
 * featureImages() pairs file names with drawing functions; renderFeatureImage() makes the canvas
 * and hands its painter to the function of the entry it is given. Each drawing function lays down
 * the round ground, then builds its scene back to front from shared helpers, so call order decides
 * what covers what. Helpers leave the pen and brush changed.
 */
#include "featureimages.h"

#include "app/colorscheme.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The drawing functions place their figures by absolute coordinates for this size; changing it
// moves only the ground and the canvas edges.
constexpr int width = 800;
constexpr int height = 520;

// The interface's own colours: the light scheme's key colours, with the dark
// scheme's lighter key colour as the highlight.
QColor primary() {
    return lightColorScheme().primary;
}
QColor container() {
    return lightColorScheme().container;
}
QColor ink() {
    return lightColorScheme().onContainer;
}
QColor highlight() {
    return darkColorScheme().primary;
}
QColor paper() {
    return lightColorScheme().onPrimary;
}
QColor grey() {
    return lightColorScheme().neutralGrey;
}

QPen stroke(const QColor &color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The round ground every picture stands on.
void ground(QPainter &p) {
    p.setPen(Qt::NoPen);
    p.setBrush(container());
    p.drawEllipse(QPointF(width / 2.0, height / 2.0), 240, 240);
}

// Bars that stand for lines of text.
void textBars(QPainter &p, QRectF area, int count, const QColor &color, qreal thickness = 14) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The height the bars leave over is shared between them: 2 bars of 14 in a height of 46 get a
    // gap of 18, and the second ends flush with the area. The max() keeps a single bar from
    // dividing by zero.
    const qreal gap = (area.height() - count * thickness) / std::max(1, count - 1);
    for (int i = 0; i < count; ++i) {
        // Lengths cycle through 100, 92 and 84 percent of the width; the last bar gets 60. A
        // single bar is also the last: a width of 200 gives 120.
        const qreal length = area.width() * (i == count - 1 ? 0.6 : 1.0 - 0.08 * (i % 3));
        p.drawRoundedRect(QRectF(area.left(), area.top() + i * (thickness + gap), length, thickness),
                          thickness / 2, thickness / 2);
    }
}

void speechBubble(QPainter &p, QRectF box, bool tailLeft, const QColor &fill) {
    QPainterPath path;
    path.addRoundedRect(box, 28, 28);
    QPainterPath tail;
    const qreal x = tailLeft ? box.left() + 50 : box.right() - 50;
    const qreal direction = tailLeft ? -1 : 1;
    // The base lies 2 units inside the box, so the shapes overlap and united() gives one outline.
    // For the box (150, 60, 200, 110) with a left tail, the base runs from 178 to 222 and the tip
    // is at (170, 210).
    tail.moveTo(x - 22, box.bottom() - 2);
    tail.lineTo(x + direction * 30, box.bottom() + 40);
    tail.lineTo(x + 22, box.bottom() - 2);
    tail.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path.united(tail));
}

void globe(QPainter &p, QPointF centre, qreal radius, const QColor &line, const QColor &fill) {
    p.setPen(stroke(line, radius / 12));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius * 0.45, radius);
    p.drawLine(QPointF(centre.x(), centre.y() - radius), QPointF(centre.x(), centre.y() + radius));
    p.drawLine(QPointF(centre.x() - radius, centre.y()), QPointF(centre.x() + radius, centre.y()));
    const qreal side = radius * std::sqrt(1 - 0.55 * 0.55);
    p.drawLine(QPointF(centre.x() - side, centre.y() - radius * 0.55),
               QPointF(centre.x() + side, centre.y() - radius * 0.55));
    p.drawLine(QPointF(centre.x() - side, centre.y() + radius * 0.55),
               QPointF(centre.x() + side, centre.y() + radius * 0.55));
}

void drawChooseLanguage(QPainter &p) {
    ground(p);
    globe(p, QPointF(400, 280), 150, primary(), paper());
    speechBubble(p, QRectF(150, 60, 200, 110), true, primary());
    textBars(p, QRectF(180, 92, 140, 46), 2, paper());
    speechBubble(p, QRectF(470, 90, 190, 100), false, highlight());
    textBars(p, QRectF(500, 118, 130, 44), 2, ink());
}

void device(QPainter &p, QRectF screen, qreal radius, qreal bezel, const QColor &frame) {
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    // Adding the bezel to the corner radius keeps both corners concentric, so the frame is equally
    // wide round the bends.
    p.drawRoundedRect(screen.adjusted(-bezel, -bezel, bezel, bezel), radius + bezel, radius + bezel);
    p.setBrush(paper());
    p.drawRoundedRect(screen, radius, radius);
}

void drawCrossPlatform(QPainter &p) {
    ground(p);
    // A monitor on its stand.
    device(p, QRectF(170, 120, 360, 220), 8, 14, ink());
    p.setBrush(ink());
    p.drawRect(QRectF(330, 354, 40, 50));
    p.drawRoundedRect(QRectF(280, 398, 140, 18), 9, 9);
    textBars(p, QRectF(200, 150, 300, 150), 5, container());
    // A tablet and a phone in front of it.
    device(p, QRectF(500, 200, 130, 180), 10, 10, primary());
    textBars(p, QRectF(516, 222, 98, 130), 4, container(), 12);
    device(p, QRectF(620, 280, 70, 130), 10, 8, highlight());
    textBars(p, QRectF(630, 298, 50, 90), 3, container(), 10);
}

void circularArrow(QPainter &p, QPointF centre, qreal radius, qreal startDegrees, const QColor &color) {
    p.setPen(stroke(color, 16));
    p.setBrush(Qt::NoBrush);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: a start of 20
    // becomes 320, the span of 140 becomes 2240.
    p.drawArc(box, int(startDegrees * 16), int(140 * 16));
    // The head at the arc's end, pointing along it.
    const qreal end = (startDegrees + 140) * M_PI / 180;
    // y grows downwards, hence the minus before the sine. `along` is the tangent in the arc's
    // direction, `across` points away from the centre. A start of 20 ends at 160 degrees, on the
    // left, where the head points down and slightly outwards.
    const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
    const QPointF along(-std::sin(end), -std::cos(end));
    const QPointF across(std::cos(end), -std::sin(end));
    QPolygonF head;
    head << tip + along * 26 << tip + across * 22 << tip - across * 22;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head);
}

void drawCloudSync(QPainter &p) {
    ground(p);
    QPainterPath cloud;
    // The parts overlap; the default odd-even fill would leave holes where two of them cross.
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(QPointF(330, 250), 95, 95);
    cloud.addEllipse(QPointF(450, 220), 120, 120);
    cloud.addEllipse(QPointF(560, 280), 80, 80);
    cloud.addRoundedRect(QRectF(230, 260, 410, 110), 55, 55);
    p.setPen(Qt::NoPen);
    p.setBrush(primary());
    p.drawPath(cloud);
    // Starts 180 degrees apart leave 40 degrees between one arc's end and the other's start; the
    // head takes up about 23 of them.
    circularArrow(p, QPointF(440, 280), 62, 20, paper());
    circularArrow(p, QPointF(440, 280), 62, 200, highlight());
}

void drawMultilingualSupport(QPainter &p) {
    ground(p);
    speechBubble(p, QRectF(130, 90, 280, 140), true, primary());
    textBars(p, QRectF(165, 125, 210, 70), 3, paper());
    speechBubble(p, QRectF(390, 170, 280, 140), false, highlight());
    textBars(p, QRectF(425, 205, 210, 70), 3, ink());
    speechBubble(p, QRectF(220, 300, 260, 120), true, ink());
    textBars(p, QRectF(255, 332, 190, 56), 2, container());
}

void card(QPainter &p, QRectF box, const QColor &fill, const QColor &bars) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(box, 22, 22);
    textBars(p, box.adjusted(30, 36, -30, -36), 4, bars);
}

void drawTransliteration(QPainter &p) {
    ground(p);
    card(p, QRectF(140, 130, 210, 260), primary(), paper());
    card(p, QRectF(450, 130, 210, 260), paper(), ink());
    // The arrow from one script to the other.
    p.setPen(stroke(ink(), 18));
    // The round cap reaches 9 units past the end, to 425, and stays hidden under the head, which
    // spans 408 to 436.
    p.drawLine(QPointF(372, 260), QPointF(416, 260));
    QPolygonF head;
    head << QPointF(436, 260) << QPointF(408, 236) << QPointF(408, 284);
    p.setPen(Qt::NoPen);
    p.setBrush(ink());
    p.drawPolygon(head);
}

void drawReportIssue(QPainter &p) {
    ground(p);
    // A page of lines, one of them marked.
    p.setPen(Qt::NoPen);
    p.setBrush(paper());
    p.drawRoundedRect(QRectF(200, 80, 280, 360), 18, 18);
    textBars(p, QRectF(230, 120, 220, 60), 3, grey());
    p.setBrush(highlight());
    p.drawRoundedRect(QRectF(218, 204, 244, 44), 10, 10);
    textBars(p, QRectF(232, 219, 200, 14), 1, ink());
    textBars(p, QRectF(230, 276, 220, 130), 5, grey());
    // A warning sign over its corner.
    QPolygonF sign;
    sign << QPointF(540, 170) << QPointF(640, 340) << QPointF(440, 340);
    // The pen's outer half widens the sign by 12 units, and its round joins soften the corners.
    p.setPen(stroke(primary(), 24));
    p.setBrush(primary());
    p.drawPolygon(sign);
    p.setPen(Qt::NoPen);
    p.setBrush(paper());
    p.drawRoundedRect(QRectF(530, 228, 20, 64), 10, 10);
    p.drawEllipse(QPointF(540, 314), 12, 12);
}

void drawWebApp(QPainter &p) {
    ground(p);
    // A browser window: title bar with three dots, an address bar, content.
    p.setPen(Qt::NoPen);
    p.setBrush(ink());
    p.drawRoundedRect(QRectF(130, 100, 540, 330), 20, 20);
    p.setBrush(paper());
    // Inset by 12 at the sides and bottom but 60 at the top, which leaves the title bar; the dots
    // and the address bar are centred in it at y 130.
    p.drawRoundedRect(QRectF(142, 160, 516, 258), 10, 10);
    const QColor dots[] = {primary(), highlight(), container()};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(QPointF(168 + i * 32, 130), 10, 10);
    }
    p.setBrush(container());
    p.drawRoundedRect(QRectF(270, 118, 360, 24), 12, 12);
    textBars(p, QRectF(170, 190, 220, 190), 6, container());
    globe(p, QPointF(520, 290), 90, primary(), highlight());
}

} // namespace

const QList<FeatureImage> &featureImages() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<FeatureImage> images{
        {QStringLiteral("Choose_Language.png"), &drawChooseLanguage},
        {QStringLiteral("Cross_Platform.png"), &drawCrossPlatform},
        {QStringLiteral("Cloud_Sync.png"), &drawCloudSync},
        {QStringLiteral("Multilingual_Support.png"), &drawMultilingualSupport},
        {QStringLiteral("Transliteration.png"), &drawTransliteration},
        {QStringLiteral("Report_Issue.png"), &drawReportIssue},
        {QStringLiteral("Web_App.png"), &drawWebApp},
    };
    return images;
}

QImage renderFeatureImage(const FeatureImage &image) {
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the fill has to come before any drawing.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    image.draw(painter);
    painter.end();
    return canvas.convertToFormat(QImage::Format_ARGB32);
}
