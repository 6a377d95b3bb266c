/*
 * Unpacks a gzip body through a 64 KiB buffer, round by round, until the last member ends; a scope
 * guard frees zlib's state on return and throw alike.
 */
#include "sync/gzip.h"

#include "core/apperror.h"

#include <QScopeGuard>

#include <array>
#include <limits>

#include <zlib.h>

namespace {

// zlib's window bits plus 16: accept the gzip wrapper only, not raw zlib data.
constexpr int gzipWindowBits = 16 + MAX_WBITS;

QString zlibMessage(const z_stream &stream) {
    return stream.msg ? QString::fromLatin1(stream.msg) : QStringLiteral("unknown error");
}

} // namespace

QByteArray gunzip(const QByteArray &compressed, qsizetype maxSize) {
    // zlib counts input in a uInt, so the cast to avail_in below would cut a larger size short.
    if (compressed.size() > qsizetype(std::numeric_limits<uInt>::max()))
        throw AppError(QStringLiteral("The gzip body is too large"));
    z_stream stream{};
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK)
        throw AppError(QStringLiteral("Cannot start gzip decompression"));
    const auto end = qScopeGuard([&stream] { inflateEnd(&stream); });

    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    QByteArray inflated;
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
        stream.avail_out = uInt(buffer.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = qsizetype(buffer.size()) - qsizetype(stream.avail_out);
        // Checked before appending: with maxSize 100000, a first round of 65536 bytes passes and a
        // second of 34465 throws.
        if (inflated.size() + produced > maxSize)
            throw AppError(QStringLiteral("The gzip body inflates to more than %1 bytes").arg(maxSize));
        inflated.append(buffer.data(), produced);

        if (result == Z_STREAM_END) {
            // Bytes left over must start another gzip member; the reset keeps next_in and
            // avail_in, so inflating goes on there.
            if (stream.avail_in == 0)
                return inflated;
            if (inflateReset(&stream) != Z_OK) // another member follows
                throw AppError(QStringLiteral("Cannot continue gzip decompression"));
        } else if (result == Z_BUF_ERROR && stream.avail_in == 0) {
            // No progress with the input used up means a truncated stream; an empty body ends here
            // in the first round.
            throw AppError(QStringLiteral("The gzip body ends early"));
        } else if (result != Z_OK) {
            throw AppError(QStringLiteral("The body is not valid gzip: %1").arg(zlibMessage(stream)));
        }
    }
}
