/*
 * Gives an internal_sundays record typed access by field name. The values live in the inherited
 * record, and each accessor reads one slot of it by its Index position, as an integer, a text or a
 * date-time. A caller builds the object from a Fields with the known values set, or wraps a Record
 * it already has. Index and the argument list of the Fields constructor must keep the same order.
 */
#pragma once

#include "data/typedrecord.h"

// One row of internal_sundays: one Sunday of the lectionary calendar.
class InternalSunday : public TypedRecord<InternalSunday, TableKind::internalSundays> {
public:
    // The fields in table order.
    enum Index : qsizetype {
        idIndex,
        dayNameIndex,
        verseOfTheDayIndex,
        commentIndex,
        monthIndex,
        weekIndex,
        soundIndex,
        imageIndex,
        updatedAtIndex,
        // Stands after the last field, so its value is their number: idIndex is 0, updatedAtIndex
        // 8 and this 9.
        fieldCount
    };

    // Any subset of the fields, e.g. {.id = 3}; the rest are null.
    struct Fields {
        std::optional<qint64> id{};
        std::optional<QString> dayName{};
        std::optional<QString> verseOfTheDay{};
        std::optional<QString> comment{};
        std::optional<qint64> month{};
        std::optional<qint64> week{};
        std::optional<QString> sound{};
        std::optional<QString> image{};
        std::optional<QDateTime> updatedAt{};
    };

    InternalSunday() = default;
    // month and week share a type, as do sound and image, so the compiler accepts them swapped.
    explicit InternalSunday(const Fields &fields)
        : TypedRecord(fromFields(fields.id, fields.dayName, fields.verseOfTheDay, fields.comment,
                                 fields.month, fields.week, fields.sound, fields.image, fields.updatedAt)) {}
    // Throws ArgumentError for a record of another table.
    explicit InternalSunday(Record record) : TypedRecord(std::move(record)) {}

    [[nodiscard]] std::optional<qint64> id() const { return m_record.integer(idIndex); }
    [[nodiscard]] std::optional<QString> dayName() const { return m_record.text(dayNameIndex); }
    [[nodiscard]] std::optional<QString> verseOfTheDay() const { return m_record.text(verseOfTheDayIndex); }
    [[nodiscard]] std::optional<QString> comment() const { return m_record.text(commentIndex); }
    [[nodiscard]] std::optional<qint64> month() const { return m_record.integer(monthIndex); }
    [[nodiscard]] std::optional<qint64> week() const { return m_record.integer(weekIndex); }
    [[nodiscard]] std::optional<QString> sound() const { return m_record.text(soundIndex); }
    [[nodiscard]] std::optional<QString> image() const { return m_record.text(imageIndex); }
    [[nodiscard]] std::optional<QDateTime> updatedAt() const { return m_record.dateTime(updatedAtIndex); }
};
