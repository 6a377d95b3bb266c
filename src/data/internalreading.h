/*
 * Gives an internal_readings record typed accessors, among them the start and end of a passage as
 * chapter and verse numbers. As in the other record classes, Fields values enter by position
 * through fromFields and are read back by Index number, so both orders must agree. The accessors
 * return optionals, and a caller has to settle what a null bound means before using it where a
 * plain number is needed.
 */
#pragma once

#include "data/typedrecord.h"

// One row of internal_readings: one reading of the lectionary.
class InternalReading : public TypedRecord<InternalReading, TableKind::internalReadings> {
public:
    // The fields in table order.
    enum Index : qsizetype {
        idIndex,
        kataTypeIndex,
        dayIDIndex,
        readingTimeIndex,
        order1Index,
        readingTypeIndex,
        bookIDIndex,
        // The bounds run start chapter, start verse, end chapter, end verse. selectBibleRange
        // takes both chapters first and then both verses, so passing these on in table order would
        // swap the start verse and the end chapter without a compile error.
        startChapterIndex,
        startVerseIndex,
        endChapterIndex,
        endVerseIndex,
        startSkipWordsIndex,
        endSkipWordsIndex,
        updatedAtIndex,
        // Equals the number of columns, 14, as long as it stays behind the last one, numbered 13.
        fieldCount
    };

    // Any subset of the fields, e.g. {.id = 3}; the rest are null.
    struct Fields {
        std::optional<qint64> id{};
        std::optional<qint64> kataType{};
        std::optional<qint64> dayID{};
        std::optional<qint64> readingTime{};
        std::optional<qint64> order1{};
        std::optional<qint64> readingType{};
        std::optional<qint64> bookID{};
        std::optional<qint64> startChapter{};
        std::optional<qint64> startVerse{};
        std::optional<qint64> endChapter{};
        std::optional<qint64> endVerse{};
        std::optional<qint64> startSkipWords{};
        std::optional<qint64> endSkipWords{};
        std::optional<QDateTime> updatedAt{};
    };

    InternalReading() = default;
    // The first thirteen arguments have the same type, so the compiler cannot catch two in the
    // wrong order; compare them with the enum after a change.
    explicit InternalReading(const Fields &fields)
        : TypedRecord(fromFields(fields.id, fields.kataType, fields.dayID, fields.readingTime, fields.order1,
                                 fields.readingType, fields.bookID, fields.startChapter, fields.startVerse,
                                 fields.endChapter, fields.endVerse, fields.startSkipWords,
                                 fields.endSkipWords, fields.updatedAt)) {}
    // Throws ArgumentError for a record of another table.
    explicit InternalReading(Record record) : TypedRecord(std::move(record)) {}

    [[nodiscard]] std::optional<qint64> id() const { return m_record.integer(idIndex); }
    [[nodiscard]] std::optional<qint64> kataType() const { return m_record.integer(kataTypeIndex); }
    [[nodiscard]] std::optional<qint64> dayID() const { return m_record.integer(dayIDIndex); }
    [[nodiscard]] std::optional<qint64> readingTime() const { return m_record.integer(readingTimeIndex); }
    [[nodiscard]] std::optional<qint64> order1() const { return m_record.integer(order1Index); }
    [[nodiscard]] std::optional<qint64> readingType() const { return m_record.integer(readingTypeIndex); }
    [[nodiscard]] std::optional<qint64> bookID() const { return m_record.integer(bookIDIndex); }
    [[nodiscard]] std::optional<qint64> startChapter() const { return m_record.integer(startChapterIndex); }
    [[nodiscard]] std::optional<qint64> startVerse() const { return m_record.integer(startVerseIndex); }
    [[nodiscard]] std::optional<qint64> endChapter() const { return m_record.integer(endChapterIndex); }
    [[nodiscard]] std::optional<qint64> endVerse() const { return m_record.integer(endVerseIndex); }
    [[nodiscard]] std::optional<qint64> startSkipWords() const {
        return m_record.integer(startSkipWordsIndex);
    }
    [[nodiscard]] std::optional<qint64> endSkipWords() const { return m_record.integer(endSkipWordsIndex); }
    [[nodiscard]] std::optional<QDateTime> updatedAt() const { return m_record.dateTime(updatedAtIndex); }
};
