#pragma once

#include <QString>
#include <QtGlobal>

// The rules of the reader's presentation mode, where the list moves a page at a
// time by key, wheel and taps on the sides of the view.

enum class PageMove { none, next, previous };

// A press at or right of 0.66 of the view's width moves forward, one at or left
// of 0.34 moves back; between them is the middle. x is in the view's own
// coordinates.
enum class TapZone { previous, middle, next };
[[nodiscard]] TapZone tapZoneOf(qreal x, qreal viewWidth);

// Space, Arrow Down and Arrow Right move forward; Arrow Up and Arrow Left back.
[[nodiscard]] PageMove pageMoveOfKey(int key);
// The label a key press is logged with: "Arrow Down" and the like for the
// arrows, " " for the space bar, otherwise the key's text or its name.
[[nodiscard]] QString keyLabel(int key, const QString &text);
// A wheel turned towards the user (a negative vertical angle) moves forward.
[[nodiscard]] PageMove pageMoveOfWheel(int angleDeltaY);

// How far one page moves the list, in points, from the reported edges (the
// leading edge of the first visible item and the trailing edge of the last, as
// fractions of the view's height), the view's height, the font size and the
// height that a bar covers at the view's top: what is in sight (the height less
// the covered part) less one font size and the remainder r of (edges × height)
// modulo the font size, r in [0, font size). The covered part does not count,
// or the line cut off at the bottom would land under the bar. A page never
// moves less than half of what is in sight while that distance is below one
// font size (very large fonts), and never backwards.
[[nodiscard]] qreal pageDistance(qreal firstLeading, qreal lastTrailing, qreal viewHeight, qreal fontSize,
                                 qreal coveredTop = 0);

// A horizontal drag update of dx, dy points opens the section panel when it
// goes at least 2 points to the left and not at all up or down.
[[nodiscard]] bool dragOpensSectionPanel(qreal dx, qreal dy);
