#pragma once

#include "calendar/copticdate.h"
#include "calendar/lectionaryday.h"

#include <QTest>

#include <optional>

// Readable values in the failure messages of the calendar tests.
inline char *toString(const CopticDate &date) {
    return qstrdup(date.toString().toUtf8().constData());
}

inline char *toString(const SundayKey &key) {
    return qstrdup(QStringLiteral("month %1 week %2").arg(key.month).arg(key.week).toUtf8().constData());
}

namespace QTest {
template <> inline char *toString(const std::optional<int> &value) {
    return qstrdup(value ? QByteArray::number(*value).constData() : "null");
}
} // namespace QTest
