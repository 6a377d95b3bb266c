#pragma once

#include <QByteArray>

// Inflates a gzip body (RFC 1952; several members one after another are allowed).
// Throws AppError when the data is not gzip, ends early, or would inflate to more
// than maxSize bytes: a small body may unpack to gigabytes.
[[nodiscard]] QByteArray gunzip(const QByteArray &compressed, qsizetype maxSize);
