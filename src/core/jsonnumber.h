#pragma once

#include <QJsonValue>

#include <cmath>
#include <optional>

// The integers a JSON number may stand for: finite, whole and within ±2^53,
// where a double still holds every integer exactly (JSON numbers arrive as
// doubles; beyond that bound their last digits are already gone).
inline constexpr double maxExactInteger = 9007199254740992.0;

// The integer a number stands for, or none. Inline: the bulk insert asks it
// for every number of every page.
[[nodiscard]] inline std::optional<qint64> wholeNumberOf(double number) {
    // NaN fails the comparison; the infinities fail the bound.
    if (!(std::fabs(number) <= maxExactInteger) || std::trunc(number) != number)
        return std::nullopt;
    return static_cast<qint64>(number);
}
// The same for a JSON value; none for anything but a number.
[[nodiscard]] std::optional<qint64> wholeNumberOf(const QJsonValue &value);
