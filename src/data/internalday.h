/*
 * Gives an internal_days record typed accessors for its numbers, texts and change time. A value
 * comes in through Fields, whose members are passed to fromFields by position, or as a ready
 * Record, and is read back by its Index number. A column added or moved therefore has to change in
 * the enum, in the constructor's argument list and in the accessors alike.
 */
#pragma once

#include "data/typedrecord.h"

// One row of internal_days: one day of the lectionary calendar.
class InternalDay : public TypedRecord<InternalDay, TableKind::internalDays> {
public:
    // The fields in table order.
    enum Index : qsizetype {
        idIndex,
        monthIDIndex,
        dayIndex,
        fromMonthIndex,
        fromDayIndex,
        verseOfTheDayIndex,
        commentIndex,
        dayNameIndex,
        pictureFileIndex,
        pictureSaintNameIndex,
        updatedAtIndex,
        // Stays last so that it counts the columns: 0 to 10 are in use, which makes it 11.
        fieldCount
    };

    // Any subset of the fields, e.g. {.id = 3}; the rest are null.
    struct Fields {
        // Designated initializers must keep this order. {.monthID = 1, .day = 6} sets two columns
        // and leaves the other nine null.
        std::optional<qint64> id{};
        std::optional<qint64> monthID{};
        std::optional<qint64> day{};
        std::optional<qint64> fromMonth{};
        std::optional<qint64> fromDay{};
        std::optional<QString> verseOfTheDay{};
        std::optional<QString> comment{};
        std::optional<QString> dayName{};
        std::optional<QString> pictureFile{};
        std::optional<QString> pictureSaintName{};
        std::optional<QDateTime> updatedAt{};
    };

    InternalDay() = default;
    // The first five arguments are integers and the next five texts; a swap within either group,
    // such as day and fromDay, compiles and goes unnoticed.
    explicit InternalDay(const Fields &fields)
        : TypedRecord(fromFields(fields.id, fields.monthID, fields.day, fields.fromMonth, fields.fromDay,
                                 fields.verseOfTheDay, fields.comment, fields.dayName, fields.pictureFile,
                                 fields.pictureSaintName, fields.updatedAt)) {}
    // Throws ArgumentError for a record of another table.
    explicit InternalDay(Record record) : TypedRecord(std::move(record)) {}

    [[nodiscard]] std::optional<qint64> id() const { return m_record.integer(idIndex); }
    [[nodiscard]] std::optional<qint64> monthID() const { return m_record.integer(monthIDIndex); }
    [[nodiscard]] std::optional<qint64> day() const { return m_record.integer(dayIndex); }
    [[nodiscard]] std::optional<qint64> fromMonth() const { return m_record.integer(fromMonthIndex); }
    [[nodiscard]] std::optional<qint64> fromDay() const { return m_record.integer(fromDayIndex); }
    // Held as text, unlike BookContent's verse, which is an integer.
    [[nodiscard]] std::optional<QString> verseOfTheDay() const { return m_record.text(verseOfTheDayIndex); }
    [[nodiscard]] std::optional<QString> comment() const { return m_record.text(commentIndex); }
    [[nodiscard]] std::optional<QString> dayName() const { return m_record.text(dayNameIndex); }
    [[nodiscard]] std::optional<QString> pictureFile() const { return m_record.text(pictureFileIndex); }
    [[nodiscard]] std::optional<QString> pictureSaintName() const {
        return m_record.text(pictureSaintNameIndex);
    }
    [[nodiscard]] std::optional<QDateTime> updatedAt() const { return m_record.dateTime(updatedAtIndex); }
};
