#include "core/jsonnumber.h"

std::optional<qint64> wholeNumberOf(const QJsonValue &value) {
    if (!value.isDouble())
        return std::nullopt;
    return wholeNumberOf(value.toDouble());
}
