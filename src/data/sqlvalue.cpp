/*
 * Renders a stored value as text, in full for logs and shortened for error messages.
 */
#include "data/sqlvalue.h"

#include "core/apperror.h"

QString SqlValue::toDebugString() const {
    if (isNull())
        return QStringLiteral("NULL");
    if (const auto *i = asInt())
        return QString::number(*i);
    if (const auto *d = asDouble())
        return QString::number(*d, 'g', 17);
    if (const auto *t = asText())
        return u'\'' + *t + u'\'';
    // Only a blob is left here, so asBlob is not null.
    return QStringLiteral("x'") + QString::fromLatin1(asBlob()->toHex()) + u'\'';
}

QString SqlValue::toMessageText() const {
    if (const auto *t = asText())
        return u'\'' + excerpt(*t) + u'\'';
    // Cut before the hex conversion, so a huge blob is not expanded in full; the size is the whole
    // blob's.
    if (const auto *b = asBlob())
        return QStringLiteral("x'") + excerpt(QString::fromLatin1(b->left(maxExcerptLength).toHex())) +
               QStringLiteral("' (%1 bytes)").arg(b->size());
    return toDebugString();
}
