#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace SeasonType {
Q_NAMESPACE
QML_ANONYMOUS

// The liturgical season of a day. The number of a season is also its reading
// type: the KataType of the lectionary tables and the key of the reading-type
// message; QML reads a season as that number. The season rule yields daily,
// sunday, lent and pentecost only.
enum class Season {
    undefined = 0,
    daily = 1,
    sunday = 2,
    lent = 3,
    pentecost = 4,
    feast = 5,
};
Q_ENUM_NS(Season)

} // namespace SeasonType

// Season as QML names it (Season.Lent), with the same values: QML reaches only
// names with a capital.
namespace QmlSeason {
Q_NAMESPACE
QML_NAMED_ELEMENT(Season)
enum Value { Undefined = 0, Daily = 1, Sunday = 2, Lent = 3, Pentecost = 4, Feast = 5 };
Q_ENUM_NS(Value)
} // namespace QmlSeason

using Season = SeasonType::Season;

// "lent"; empty for a value outside the enumeration.
[[nodiscard]] QString seasonName(Season season);
