/*
 * Chooses the title of a book or section for a language and sorts books by it. Both record types
 * go through pickTitle(), each with its own table that pairs languages with getters. The functions
 * for the app language look up the registered settings on each call, so their result follows the
 * language set at that moment.
 */
#include "settings/bookinfo.h"

#include "core/services.h"
#include "data/languagecolumns.h"
#include "settings/settingscontroller.h"

#include <algorithm>
#include <utility>

namespace {

template <class R> using TitleColumn = std::optional<QString> (R::*)() const;
template <class R> using TitleColumns = std::initializer_list<std::pair<LANGUAGES, TitleColumn<R>>>;

// A language's own column when it holds a text (an empty text included);
// otherwise, and for the languages without a column (Coptic, the two
// transliterations), the English title.
template <class R>
QString pickTitle(const R &record, const LanguageDescriptor &language, TitleColumns<R> columns) {
    for (const auto &[candidate, column] : columns) {
        if (LanguageDescriptor(candidate).langKey() != language.langKey())
            continue;
        if (const std::optional<QString> title = (record.*column)())
            return *title;
        // The language's column was found but holds no value, so the search ends and the English
        // title is used.
        break;
    }
    return record.english().value_or(QString());
}

// The title column list calls these macros with four arguments per language; only the getter's
// name and the language code are used, to form one table entry.
#define VELMORA_BOOK_TITLE(field, Field, column, code) {LANGUAGES::code, &BookData::field},
#define VELMORA_SECTION_TITLE(field, Field, column, code) {LANGUAGES::code, &SectionData::field},

constexpr TitleColumns<BookData> bookColumns{VELMORA_TITLE_LANGUAGE_COLUMNS(VELMORA_BOOK_TITLE)};
// A section's Coptic column is not consulted: Coptic gets the English title, as
// for a book.
constexpr TitleColumns<SectionData> sectionColumns{VELMORA_TITLE_LANGUAGE_COLUMNS(VELMORA_SECTION_TITLE)};

#undef VELMORA_BOOK_TITLE
#undef VELMORA_SECTION_TITLE

LanguageDescriptor appLanguage() {
    const auto *settings = Services::global().find<SettingsController>();
    return settings ? settings->mainLanguage() : LanguageDescriptor();
}

} // namespace

QString BookInfo::textForLanguage(const LanguageDescriptor &language) const {
    // The record type is spelled out because *this is a BookInfo while the table is for BookData,
    // and deduction would find two different types.
    return pickTitle<BookData>(*this, language, bookColumns);
}

BookInfo bookInfoFromRow(const BookData &book) {
    return BookInfo(book);
}

QString textForLanguage(const SectionData &section, const LanguageDescriptor &language) {
    return pickTitle(section, language, sectionColumns);
}

QString textInAppLanguage(const BookInfo &book) {
    return book.textForLanguage(appLanguage());
}

QList<BookInfo> sortedByTitleInAppLanguage(QList<BookInfo> books) {
    // Code unit order puts "Z" (0x5A) before "a" (0x61). The returned order is fixed at the time
    // of the call: after a change of language the books have to be sorted again.
    std::stable_sort(books.begin(), books.end(), [](const BookInfo &left, const BookInfo &right) {
        return textInAppLanguage(left) < textInAppLanguage(right);
    });
    return books;
}

QString textInAppLanguage(const SectionData &section, const std::optional<LanguageDescriptor> &language) {
    return textForLanguage(section, language.value_or(appLanguage()));
}
