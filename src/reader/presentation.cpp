/*
 * Pure functions that turn raw input into page moves, and the reported list edges into a scroll
 * distance; they keep no state, so the caller applies the result.
 */
#include "reader/presentation.h"

#include <QKeySequence>

#include <algorithm>
#include <cmath>

namespace {

// The zones' boundaries in per cent of the view's width.
constexpr qreal forwardZone = 66;
constexpr qreal backwardZone = 34;

} // namespace

// A width of zero or less counts as 50 per cent, the middle. Of 1000, x = 340 gives 34 and moves
// back, while 341 gives 34.1 and does not.
TapZone tapZoneOf(qreal x, qreal viewWidth) {
    // Rounded to a millionth of the width, so that 660 of 1000 lies exactly on
    // the forward boundary rather than a rounding error before it.
    const qreal percent = viewWidth > 0 ? std::round(x / viewWidth * 1e6) / 1e4 : 50.0;
    if (percent >= forwardZone)
        return TapZone::next;
    if (percent <= backwardZone)
        return TapZone::previous;
    return TapZone::middle;
}

PageMove pageMoveOfKey(int key) {
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Right:
    case Qt::Key_Space:
        return PageMove::next;
    case Qt::Key_Up:
    case Qt::Key_Left:
        return PageMove::previous;
    default:
        return PageMove::none;
    }
}

QString keyLabel(int key, const QString &text) {
    switch (key) {
    case Qt::Key_Down:
        return QStringLiteral("Arrow Down");
    case Qt::Key_Up:
        return QStringLiteral("Arrow Up");
    case Qt::Key_Left:
        return QStringLiteral("Arrow Left");
    case Qt::Key_Right:
        return QStringLiteral("Arrow Right");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    default:
        break;
    }
    // Return brings a carriage return as its text, which is not printable, so it gets its portable
    // key name instead.
    if (!text.isEmpty() && text.at(0).isPrint())
        return text;
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

PageMove pageMoveOfWheel(int angleDeltaY) {
    if (angleDeltaY < 0)
        return PageMove::next;
    if (angleDeltaY > 0)
        return PageMove::previous;
    return PageMove::none;
}

qreal pageDistance(qreal firstLeading, qreal lastTrailing, qreal viewHeight, qreal fontSize,
                   qreal coveredTop) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const qreal inSight = viewHeight - std::clamp(coveredTop, qreal(0), std::max(viewHeight, qreal(0)));
    if (inSight <= 0)
        return 0;
    qreal remainder = 0;
    if (fontSize > 0) {
        // Edges 0 and 1.01, height 800 and font size 20 give 808 modulo 20 = 8, so the page moves
        // 800 - 28 = 772.
        remainder = std::fmod((firstLeading + lastTrailing) * viewHeight, fontSize);
        // std::fmod keeps the dividend's sign: -5 modulo 20 comes out as -5 and becomes 15.
        if (remainder < 0)
            remainder += fontSize;
        // Adding the font size to a tiny negative remainder can round to the font size itself.
        if (remainder >= fontSize)
            remainder = 0;
    }
    const qreal distance = inSight - (fontSize + remainder);
    // With 100 in sight, font size 60 and no remainder, the distance 40 is raised to 50.
    if (distance < fontSize)
        return std::max(distance, inSight / 2);
    return distance;
}

bool dragOpensSectionPanel(qreal dx, qreal dy) {
    return dx <= -2 && dy == 0;
}
