/*
 * Gives a book_contents record named, typed accessors over the record kept by the TypedRecord
 * base. An object is built from a Fields value, whose members go to fromFields by position, or
 * takes over an existing Record. Each accessor then reads its column by an Index number, so the
 * enum, the constructor's argument list and the accessors must keep one order.
 */
#pragma once

#include "data/typedrecord.h"

// One row of book_contents: one line of a book.
class BookContent : public TypedRecord<BookContent, TableKind::bookContents> {
public:
    // The fields in table order.
    enum Index : qsizetype {
        bookIdIndex,
        lineIdIndex,
        responseIdIndex,
        roleIndex,
        seasonIndex,
        sectionIndex,
        subsectionIndex,
        chapterIndex,
        verseIndex,
        updatedAtIndex,
        // Follows the last column and so equals their number: ten columns numbered 0 to 9 make it
        // 10.
        fieldCount
    };

    // Any subset of the fields, e.g. {.id = 3}; the rest are null.
    struct Fields {
        std::optional<qint64> bookId{};
        std::optional<qint64> lineId{};
        std::optional<qint64> responseId{};
        std::optional<qint64> role{};
        std::optional<qint64> season{};
        std::optional<qint64> section{};
        std::optional<qint64> subsection{};
        std::optional<qint64> chapter{};
        std::optional<qint64> verse{};
        std::optional<QDateTime> updatedAt{};
    };

    BookContent() = default;
    // Matching is by position: the first nine arguments share one type, so swapping chapter and
    // verse would compile and store each under the other's column.
    explicit BookContent(const Fields &fields)
        : TypedRecord(fromFields(fields.bookId, fields.lineId, fields.responseId, fields.role, fields.season,
                                 fields.section, fields.subsection, fields.chapter, fields.verse,
                                 fields.updatedAt)) {}
    // Throws ArgumentError for a record of another table.
    explicit BookContent(Record record) : TypedRecord(std::move(record)) {}

    [[nodiscard]] std::optional<qint64> bookId() const { return m_record.integer(bookIdIndex); }
    [[nodiscard]] std::optional<qint64> lineId() const { return m_record.integer(lineIdIndex); }
    [[nodiscard]] std::optional<qint64> responseId() const { return m_record.integer(responseIdIndex); }
    [[nodiscard]] std::optional<qint64> role() const { return m_record.integer(roleIndex); }
    [[nodiscard]] std::optional<qint64> season() const { return m_record.integer(seasonIndex); }
    // The key forEachBookLineRow uses to find the line's SectionData.
    [[nodiscard]] std::optional<qint64> section() const { return m_record.integer(sectionIndex); }
    [[nodiscard]] std::optional<qint64> subsection() const { return m_record.integer(subsectionIndex); }
    [[nodiscard]] std::optional<qint64> chapter() const { return m_record.integer(chapterIndex); }
    [[nodiscard]] std::optional<qint64> verse() const { return m_record.integer(verseIndex); }
    [[nodiscard]] std::optional<QDateTime> updatedAt() const { return m_record.dateTime(updatedAtIndex); }
};
