#pragma once

#include "data/typedrecord.h"

// One row of book: a book.
class BookData : public TypedRecord<BookData, TableKind::book> {
public:
    // Any subset of the fields, e.g. {.id = 3}; the rest are null.
    struct Fields {
        std::optional<qint64> id{};
        std::optional<QString> table{};
        std::optional<qint64> lines{};
        std::optional<QString> english{};
        std::optional<QString> arabic{};
        std::optional<QString> german{};
        std::optional<QString> french{};
        std::optional<QString> dutch{};
        std::optional<QString> spanish{};
        std::optional<QString> italian{};
        std::optional<QString> turkish{};
        std::optional<QString> simplifiedChinese{};
        std::optional<QString> traditionalChinese{};
        std::optional<QString> portuguese{};
        std::optional<QString> urdu{};
        std::optional<QString> indonesian{};
        std::optional<QString> thai{};
        std::optional<QString> descriptionEnglish{};
        std::optional<QString> descriptionArabic{};
        std::optional<QString> descriptionGerman{};
        std::optional<QString> descriptionFrench{};
        std::optional<QString> descriptionDutch{};
        std::optional<QString> descriptionSpanish{};
        std::optional<QString> descriptionItalian{};
        std::optional<QString> descriptionTurkish{};
        std::optional<QString> descriptionSimplifiedChinese{};
        std::optional<QString> descriptionTraditionalChinese{};
        std::optional<QString> descriptionPortuguese{};
        std::optional<QString> descriptionUrdu{};
        std::optional<QString> descriptionIndonesian{};
        std::optional<QString> descriptionThai{};
        std::optional<double> price{};
        std::optional<qint64> released{};
        std::optional<QDateTime> updatedAt{};
    };

    BookData() = default;
    explicit BookData(const Fields &fields)
        : TypedRecord(
              fromFields(fields.id, fields.table, fields.lines, fields.english, fields.arabic, fields.german,
                         fields.french, fields.dutch, fields.spanish, fields.italian, fields.turkish,
                         fields.simplifiedChinese, fields.traditionalChinese, fields.portuguese, fields.urdu,
                         fields.indonesian, fields.thai, fields.descriptionEnglish, fields.descriptionArabic,
                         fields.descriptionGerman, fields.descriptionFrench, fields.descriptionDutch,
                         fields.descriptionSpanish, fields.descriptionItalian, fields.descriptionTurkish,
                         fields.descriptionSimplifiedChinese, fields.descriptionTraditionalChinese,
                         fields.descriptionPortuguese, fields.descriptionUrdu, fields.descriptionIndonesian,
                         fields.descriptionThai, fields.price, fields.released, fields.updatedAt)) {}
    // Throws ArgumentError for a record of another table.
    explicit BookData(Record record) : TypedRecord(std::move(record)) {}

    [[nodiscard]] std::optional<qint64> id() const { return m_record.integer(0); }
    [[nodiscard]] std::optional<QString> table() const { return m_record.text(1); }
    [[nodiscard]] std::optional<qint64> lines() const { return m_record.integer(2); }
    [[nodiscard]] std::optional<QString> english() const { return m_record.text(3); }
    [[nodiscard]] std::optional<QString> arabic() const { return m_record.text(4); }
    [[nodiscard]] std::optional<QString> german() const { return m_record.text(5); }
    [[nodiscard]] std::optional<QString> french() const { return m_record.text(6); }
    [[nodiscard]] std::optional<QString> dutch() const { return m_record.text(7); }
    [[nodiscard]] std::optional<QString> spanish() const { return m_record.text(8); }
    [[nodiscard]] std::optional<QString> italian() const { return m_record.text(9); }
    [[nodiscard]] std::optional<QString> turkish() const { return m_record.text(10); }
    [[nodiscard]] std::optional<QString> simplifiedChinese() const { return m_record.text(11); }
    [[nodiscard]] std::optional<QString> traditionalChinese() const { return m_record.text(12); }
    [[nodiscard]] std::optional<QString> portuguese() const { return m_record.text(13); }
    [[nodiscard]] std::optional<QString> urdu() const { return m_record.text(14); }
    [[nodiscard]] std::optional<QString> indonesian() const { return m_record.text(15); }
    [[nodiscard]] std::optional<QString> thai() const { return m_record.text(16); }
    [[nodiscard]] std::optional<QString> descriptionEnglish() const { return m_record.text(17); }
    [[nodiscard]] std::optional<QString> descriptionArabic() const { return m_record.text(18); }
    [[nodiscard]] std::optional<QString> descriptionGerman() const { return m_record.text(19); }
    [[nodiscard]] std::optional<QString> descriptionFrench() const { return m_record.text(20); }
    [[nodiscard]] std::optional<QString> descriptionDutch() const { return m_record.text(21); }
    [[nodiscard]] std::optional<QString> descriptionSpanish() const { return m_record.text(22); }
    [[nodiscard]] std::optional<QString> descriptionItalian() const { return m_record.text(23); }
    [[nodiscard]] std::optional<QString> descriptionTurkish() const { return m_record.text(24); }
    [[nodiscard]] std::optional<QString> descriptionSimplifiedChinese() const { return m_record.text(25); }
    [[nodiscard]] std::optional<QString> descriptionTraditionalChinese() const { return m_record.text(26); }
    [[nodiscard]] std::optional<QString> descriptionPortuguese() const { return m_record.text(27); }
    [[nodiscard]] std::optional<QString> descriptionUrdu() const { return m_record.text(28); }
    [[nodiscard]] std::optional<QString> descriptionIndonesian() const { return m_record.text(29); }
    [[nodiscard]] std::optional<QString> descriptionThai() const { return m_record.text(30); }
    [[nodiscard]] std::optional<double> price() const { return m_record.real(31); }
    [[nodiscard]] std::optional<qint64> released() const { return m_record.integer(32); }
    [[nodiscard]] std::optional<QDateTime> updatedAt() const { return m_record.dateTime(33); }
};
