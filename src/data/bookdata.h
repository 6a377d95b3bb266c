/*
 * Gives a book record typed accessors, with the title and description columns generated from one
 * shared language list. The list is expanded in the enum, in Fields, in the constructor call and
 * in the accessors, so a language added there reaches these four places together. The columns
 * outside the list are written by hand and must be kept in the same order in the enum and in the
 * fromFields call.
 */
#pragma once

#include "data/languagecolumns.h"
#include "data/typedrecord.h"

// One row of book: a book.
class BookData : public TypedRecord<BookData, TableKind::book> {
public:
    // The fields in table order: the titles, then the descriptions.
    enum Index : qsizetype {
        idIndex,
        tableIndex,
        linesIndex,
        // The macros supply the separating commas themselves, which is why none stands before
        // priceIndex. The values from priceIndex on shift with the length of the language list.
        VELMORA_TITLE_LANGUAGE_COLUMNS(VELMORA_TEXT_INDEX)
            VELMORA_TITLE_LANGUAGE_COLUMNS(VELMORA_DESCRIPTION_INDEX) priceIndex,
        releasedIndex,
        updatedAtIndex,
        fieldCount
    };

    // Any subset of the fields, e.g. {.id = 3}; the rest are null.
    struct Fields {
        std::optional<qint64> id{};
        std::optional<QString> table{};
        std::optional<qint64> lines{};
        VELMORA_TITLE_LANGUAGE_COLUMNS(VELMORA_TEXT_MEMBER)
        VELMORA_TITLE_LANGUAGE_COLUMNS(VELMORA_DESCRIPTION_MEMBER)
        std::optional<double> price{};
        std::optional<qint64> released{};
        std::optional<QDateTime> updatedAt{};
    };

    BookData() = default;
    explicit BookData(const Fields &fields)
        : TypedRecord(fromFields(fields.id, fields.table, fields.lines,
                                 VELMORA_TITLE_LANGUAGE_COLUMNS(VELMORA_TEXT_ARGUMENT)
                                     VELMORA_TITLE_LANGUAGE_COLUMNS(VELMORA_DESCRIPTION_ARGUMENT)
                                         fields.price,
                                 fields.released, fields.updatedAt)) {}
    // Throws ArgumentError for a record of another table.
    explicit BookData(Record record) : TypedRecord(std::move(record)) {}

    [[nodiscard]] std::optional<qint64> id() const { return m_record.integer(idIndex); }
    [[nodiscard]] std::optional<QString> table() const { return m_record.text(tableIndex); }
    [[nodiscard]] std::optional<qint64> lines() const { return m_record.integer(linesIndex); }
    VELMORA_TITLE_LANGUAGE_COLUMNS(VELMORA_TEXT_ACCESSOR)
    VELMORA_TITLE_LANGUAGE_COLUMNS(VELMORA_DESCRIPTION_ACCESSOR)
    [[nodiscard]] std::optional<double> price() const { return m_record.real(priceIndex); }
    // A book with null here is left out by selectReleasedBooks, because SQL's released >= 1 is not
    // true for null.
    [[nodiscard]] std::optional<qint64> released() const { return m_record.integer(releasedIndex); }
    [[nodiscard]] std::optional<QDateTime> updatedAt() const { return m_record.dateTime(updatedAtIndex); }
};
