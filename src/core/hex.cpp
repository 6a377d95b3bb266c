#include "core/hex.h"

#include <QCryptographicHash>

QString bytesToHex(const QByteArray &bytes) {
    return QString::fromLatin1(bytes.toHex());
}

QString sha1Hex(const QString &text) {
    return bytesToHex(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1));
}

QString md5Hex(const QString &text) {
    return bytesToHex(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5));
}
