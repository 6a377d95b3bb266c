#include "data/sqlvalue.h"

QString SqlValue::toDebugString() const {
    if (isNull())
        return QStringLiteral("NULL");
    if (const auto *i = asInt())
        return QString::number(*i);
    if (const auto *d = asDouble())
        return QString::number(*d, 'g', 17);
    if (const auto *t = asText())
        return u'\'' + *t + u'\'';
    return QStringLiteral("x'") + QString::fromLatin1(asBlob()->toHex()) + u'\'';
}
