#pragma once

#include <QByteArray>
#include <QString>

// Lower-case hexadecimal, two digits per byte.
[[nodiscard]] QString bytesToHex(const QByteArray &bytes);
// Digests of the UTF-8 text, as lower-case hexadecimal.
[[nodiscard]] QString sha1Hex(const QString &text);
[[nodiscard]] QString md5Hex(const QString &text);
