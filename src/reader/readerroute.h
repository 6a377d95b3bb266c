#pragma once

#include <QVariantMap>

#include <optional>

// The book, section and line a reader route asks for, read from the route's
// parameters ("bookSlug", "sectionSlug" and the query key "lineID"). A slug's id
// is the text before its first "-"; lineID is read whole. A value that is absent
// or not a decimal id is none.
struct ReaderRoute {
    std::optional<qint64> bookId;
    std::optional<qint64> sectionId;
    std::optional<qint64> lineId;

    [[nodiscard]] static ReaderRoute fromParameters(const QVariantMap &parameters);
    bool operator==(const ReaderRoute &other) const = default;
};
