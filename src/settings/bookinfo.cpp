#include "settings/bookinfo.h"

#include "core/services.h"
#include "settings/settingscontroller.h"

#include <utility>

namespace {

template <class R> using TitleColumn = std::optional<QString> (R::*)() const;
template <class R> using TitleColumns = std::initializer_list<std::pair<LANGUAGES, TitleColumn<R>>>;

// Languages without a column of their own (English, Coptic, the two
// transliterations) fall through to the English title.
template <class R>
QString pickTitle(const R &record, const LanguageDescriptor &language, TitleColumns<R> columns) {
    for (const auto &[candidate, column] : columns) {
        if (LanguageDescriptor(candidate).langKey() != language.langKey())
            continue;
        if (const std::optional<QString> title = (record.*column)())
            return *title;
        return pickTitle(record, LanguageDescriptor(LANGUAGES::en), columns);
    }
    return record.english().value_or(QString());
}

constexpr TitleColumns<BookData> bookColumns{
    {LANGUAGES::ar, &BookData::arabic},
    {LANGUAGES::fr, &BookData::french},
    {LANGUAGES::de, &BookData::german},
    {LANGUAGES::nl, &BookData::dutch},
    {LANGUAGES::es, &BookData::spanish},
    {LANGUAGES::id, &BookData::indonesian},
    {LANGUAGES::it, &BookData::italian},
    {LANGUAGES::pt, &BookData::portuguese},
    {LANGUAGES::th, &BookData::thai},
    {LANGUAGES::tr, &BookData::turkish},
    {LANGUAGES::ur, &BookData::urdu},
    {LANGUAGES::zh_Hans, &BookData::simplifiedChinese},
    {LANGUAGES::zh_Hant, &BookData::traditionalChinese},
};

constexpr TitleColumns<SectionData> sectionColumns{
    {LANGUAGES::ar, &SectionData::arabic},
    {LANGUAGES::nl, &SectionData::dutch},
    {LANGUAGES::fr, &SectionData::french},
    {LANGUAGES::de, &SectionData::german},
    {LANGUAGES::id, &SectionData::indonesian},
    {LANGUAGES::it, &SectionData::italian},
    {LANGUAGES::pt, &SectionData::portuguese},
    {LANGUAGES::es, &SectionData::spanish},
    {LANGUAGES::th, &SectionData::thai},
    {LANGUAGES::tr, &SectionData::turkish},
    {LANGUAGES::ur, &SectionData::urdu},
    {LANGUAGES::zh_Hans, &SectionData::simplifiedChinese},
    {LANGUAGES::zh_Hant, &SectionData::traditionalChinese},
};

LanguageDescriptor appLanguage() {
    const auto *settings = Services::global().find<SettingsController>();
    return settings ? settings->mainLanguage() : LanguageDescriptor();
}

} // namespace

QString BookInfo::textForLanguage(const LanguageDescriptor &language) const {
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

QString textInAppLanguage(const SectionData &section, const std::optional<LanguageDescriptor> &language) {
    return textForLanguage(section, language.value_or(appLanguage()));
}
