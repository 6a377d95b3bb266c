#pragma once

#include "data/typedrecord.h"

// One row of subsection: a subsection title in every language.
class SubsectionData : public TypedRecord<SubsectionData, TableKind::subsection> {
public:
    // Any subset of the fields, e.g. {.id = 3}; the rest are null.
    struct Fields {
        std::optional<qint64> id{};
        std::optional<QString> english{};
        std::optional<QString> arabic{};
        std::optional<QString> coptic{};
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
        std::optional<QDateTime> updatedAt{};
    };

    SubsectionData() = default;
    explicit SubsectionData(const Fields &fields)
        : TypedRecord(fromFields(fields.id, fields.english, fields.arabic, fields.coptic, fields.german,
                                 fields.french, fields.dutch, fields.spanish, fields.italian, fields.turkish,
                                 fields.simplifiedChinese, fields.traditionalChinese, fields.portuguese,
                                 fields.urdu, fields.indonesian, fields.thai, fields.updatedAt)) {}
    // Throws ArgumentError for a record of another table.
    explicit SubsectionData(Record record) : TypedRecord(std::move(record)) {}

    [[nodiscard]] std::optional<qint64> id() const { return m_record.integer(0); }
    [[nodiscard]] std::optional<QString> english() const { return m_record.text(1); }
    [[nodiscard]] std::optional<QString> arabic() const { return m_record.text(2); }
    [[nodiscard]] std::optional<QString> coptic() const { return m_record.text(3); }
    [[nodiscard]] std::optional<QString> german() const { return m_record.text(4); }
    [[nodiscard]] std::optional<QString> french() const { return m_record.text(5); }
    [[nodiscard]] std::optional<QString> dutch() const { return m_record.text(6); }
    [[nodiscard]] std::optional<QString> spanish() const { return m_record.text(7); }
    [[nodiscard]] std::optional<QString> italian() const { return m_record.text(8); }
    [[nodiscard]] std::optional<QString> turkish() const { return m_record.text(9); }
    [[nodiscard]] std::optional<QString> simplifiedChinese() const { return m_record.text(10); }
    [[nodiscard]] std::optional<QString> traditionalChinese() const { return m_record.text(11); }
    [[nodiscard]] std::optional<QString> portuguese() const { return m_record.text(12); }
    [[nodiscard]] std::optional<QString> urdu() const { return m_record.text(13); }
    [[nodiscard]] std::optional<QString> indonesian() const { return m_record.text(14); }
    [[nodiscard]] std::optional<QString> thai() const { return m_record.text(15); }
    [[nodiscard]] std::optional<QDateTime> updatedAt() const { return m_record.dateTime(16); }
};
