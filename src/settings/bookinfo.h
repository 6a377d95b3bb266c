#pragma once

#include "data/bookdata.h"
#include "data/sectiondata.h"
#include "settings/languagedescriptor.h"

#include <QList>

#include <optional>

// A book as the home screen lists it and the reader opens it: the stored record
// with the pick of its title for a language. It equals the BookData it was made
// from.
class BookInfo : public BookData {
public:
    BookInfo() = default;
    explicit BookInfo(const BookData &book) : BookData(book) {}

    // The title in that language; when the book has none, the English title;
    // when that is missing too, the empty text. An empty title is a title.
    [[nodiscard]] QString textForLanguage(const LanguageDescriptor &language) const;
};

// Every field copied.
[[nodiscard]] BookInfo bookInfoFromRow(const BookData &book);

// The section's title by the same rule. Coptic and the transliterations take
// the English title: the coptic column is not shown as a title.
[[nodiscard]] QString textForLanguage(const SectionData &section, const LanguageDescriptor &language);

// The title in the main language of the registered settings (English when none
// is registered); a section may be asked for another language.
[[nodiscard]] QString textInAppLanguage(const BookInfo &book);
// The books in the library's order: by their titles in the main language, code
// unit by code unit as the titles are stored (no collation); books of equal
// titles keep their order.
[[nodiscard]] QList<BookInfo> sortedByTitleInAppLanguage(QList<BookInfo> books);
[[nodiscard]] QString textInAppLanguage(const SectionData &section,
                                        const std::optional<LanguageDescriptor> &language = std::nullopt);
