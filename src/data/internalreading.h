#pragma once

#include "data/typedrecord.h"

// One row of internal_readings: one reading of the lectionary.
class InternalReading : public TypedRecord<InternalReading, TableKind::internalReadings> {
public:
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
    explicit InternalReading(const Fields &fields)
        : TypedRecord(fromFields(fields.id, fields.kataType, fields.dayID, fields.readingTime, fields.order1,
                                 fields.readingType, fields.bookID, fields.startChapter, fields.startVerse,
                                 fields.endChapter, fields.endVerse, fields.startSkipWords,
                                 fields.endSkipWords, fields.updatedAt)) {}
    // Throws ArgumentError for a record of another table.
    explicit InternalReading(Record record) : TypedRecord(std::move(record)) {}

    [[nodiscard]] std::optional<qint64> id() const { return m_record.integer(0); }
    [[nodiscard]] std::optional<qint64> kataType() const { return m_record.integer(1); }
    [[nodiscard]] std::optional<qint64> dayID() const { return m_record.integer(2); }
    [[nodiscard]] std::optional<qint64> readingTime() const { return m_record.integer(3); }
    [[nodiscard]] std::optional<qint64> order1() const { return m_record.integer(4); }
    [[nodiscard]] std::optional<qint64> readingType() const { return m_record.integer(5); }
    [[nodiscard]] std::optional<qint64> bookID() const { return m_record.integer(6); }
    [[nodiscard]] std::optional<qint64> startChapter() const { return m_record.integer(7); }
    [[nodiscard]] std::optional<qint64> startVerse() const { return m_record.integer(8); }
    [[nodiscard]] std::optional<qint64> endChapter() const { return m_record.integer(9); }
    [[nodiscard]] std::optional<qint64> endVerse() const { return m_record.integer(10); }
    [[nodiscard]] std::optional<qint64> startSkipWords() const { return m_record.integer(11); }
    [[nodiscard]] std::optional<qint64> endSkipWords() const { return m_record.integer(12); }
    [[nodiscard]] std::optional<QDateTime> updatedAt() const { return m_record.dateTime(13); }
};
