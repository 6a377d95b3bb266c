#pragma once

#include "data/sectiondata.h"

#include <memory>
#include <optional>

// The section of a line of the open book: the stored section and the line id of
// the first line of the run of consecutive lines it belongs to. Its titles are
// picked like any section's (textForLanguage, textInAppLanguage).
class ReaderSection : public SectionData {
public:
    // Every field none, for a line whose section row is missing.
    ReaderSection() = default;
    // Every stored field copied; the first line stays unset.
    explicit ReaderSection(const SectionData &section) : SectionData(section) {}

    // Unset until the reader collects the book's sections.
    [[nodiscard]] std::optional<qint64> firstLineId() const { return m_firstLineId; }
    void setFirstLineId(std::optional<qint64> lineId) { m_firstLineId = lineId; }

    // Same id (two nones alike) and same first line; titles take no part. The
    // separate objects of one run's lines are thus equal, while two runs of the
    // same section, which start at different lines, are not.
    friend bool operator==(const ReaderSection &left, const ReaderSection &right) {
        return left.id() == right.id() && left.m_firstLineId == right.m_firstLineId;
    }
    // Never equal to a plain SectionData, even one with the same fields: without
    // these, the record's own comparison would take the section for a SectionData
    // and compare every column.
    friend bool operator==(const ReaderSection &, const SectionData &) { return false; }
    friend bool operator==(const SectionData &, const ReaderSection &) { return false; }
    friend size_t qHash(const ReaderSection &section, size_t seed = 0) {
        return qHashMulti(seed, section.id().value_or(-1), section.id().has_value(),
                          section.m_firstLineId.value_or(-1), section.m_firstLineId.has_value());
    }

private:
    std::optional<qint64> m_firstLineId;
};

// How lines and headings hold their section: by reference, not by copy. The
// reader sets firstLineId on a line's section after the lines are made, and a
// heading line made from that section must see it, as must the comparison of a
// heading with its lines' sections; a copy would keep the unset id.
using SharedReaderSection = std::shared_ptr<ReaderSection>;
