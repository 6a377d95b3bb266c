#pragma once

#include <QDateTime>

// Date-times are stored as whole seconds since 1970-01-01 00:00:00 UTC and held
// as local date-times.
namespace DateTimeCodec {

// The largest millisecond count (either sign) a date-time may have.
inline constexpr qint64 maxMilliseconds = 8'640'000'000'000'000;

// Milliseconds since the epoch divided by 1000, truncated toward zero.
[[nodiscard]] qint64 toStoredSeconds(const QDateTime &dateTime);
// The stored seconds times 1000 as a local date-time. Throws AppError when the
// millisecond value would lie outside ±maxMilliseconds (checked before multiplying).
[[nodiscard]] QDateTime fromStoredSeconds(qint64 seconds);

} // namespace DateTimeCodec
