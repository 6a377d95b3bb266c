/*
 * Converts date-times to whole epoch seconds and back; only the way back checks the range.
 */
#include "data/datetimecodec.h"

#include "core/apperror.h"

namespace DateTimeCodec {

qint64 toStoredSeconds(const QDateTime &dateTime) {
    // 1999 ms gives 1, -1500 ms gives -1.
    return dateTime.toMSecsSinceEpoch() / 1000;
}

QDateTime fromStoredSeconds(qint64 seconds) {
    if (seconds > maxMilliseconds / 1000 || seconds < -maxMilliseconds / 1000)
        throw AppError(QStringLiteral("Date-time out of range: %1 seconds since the epoch").arg(seconds));
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::LocalTime);
}

} // namespace DateTimeCodec
