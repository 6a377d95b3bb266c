#pragma once

#include "sync/apiresponse.h"

#include <QNetworkRequest>

// The hooks every request to the content server and every answer pass through.
class GzipJsonInterceptor {
public:
    // Large enough for a page of 4000 rows of every language column.
    static constexpr qsizetype defaultMaxBodySize = 64 * 1024 * 1024;

    explicit GzipJsonInterceptor(qsizetype maxBodySize = defaultMaxBodySize) : m_maxBodySize(maxBodySize) {}

    [[nodiscard]] qsizetype maxBodySize() const { return m_maxBodySize; }

    // Marks the request "Content-Encoding: gzip" and gives JSON as the type of a
    // request that has none yet.
    void onRequest(QNetworkRequest &request) const;
    // Inflates a gzip body and decodes it when it is JSON. Throws AppError (a bad
    // response) when the answer has several content encodings or its body cannot
    // be inflated or decoded.
    void onResponse(ApiResponse &response) const;
    // The inflating of onResponse alone, the body left as bytes; gives whether a
    // gzip body was inflated.
    bool inflate(ApiResponse &response) const;

private:
    qsizetype m_maxBodySize;
};
