/*
 * Turns a locale key into a catalog object that answers text requests from static tables.
 * AppLocalizationsLookup picks the table; the constructor then flattens the plain messages of the
 * whole parent chain into one array and one map, so reading them never walks the chain again.
 * Selections, the update count and the date line instead call owner() each time to find the
 * nearest table that fills the field.
 */
#include "l10n/applocalizations.h"

#include "core/apperror.h"
#include "l10n/catalogtable.h"
#include "l10n/localeformat.h"

#include <QMetaEnum>

#include <algorithm>
#include <vector>

namespace {

using catalogs::Choice;
using catalogs::Table;

// The result points at the caller's characters, so pass only text with static lifetime; a view of
// a local buffer would dangle.
QString toQString(std::u16string_view text) {
    // The tables are static: no copy needed.
    return QString::fromRawData(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

// The nearest table, from this one up its parents, that fills a field.
template <class Has> const Table &owner(const Table &table, Has has) {
    const Table *current = &table;
    // Stops at the table without a parent even when that one lacks the field too. Callers must
    // handle an empty field, or rely on the root filling it as LocalizedUpdateCount does when it
    // dereferences updateCount.
    while (current->parent && !has(*current))
        current = current->parent;
    return *current;
}

// A filled list hides the parent's list as a whole; entries are not merged, so a script table that
// fills a field must repeat the entries it shares with its parent.
std::span<const Choice> ownChoices(const Table &table, std::span<const Choice> Table::*field) {
    return owner(table, [field](const Table &t) { return !(t.*field).empty(); }).*field;
}

const Choice *findIn(std::span<const Choice> choices, QStringView key) {
    const auto it = std::find_if(choices.begin(), choices.end(), [key](const Choice &choice) {
        return QStringView(choice.key.data(), qsizetype(choice.key.size())) == key;
    });
    return it == choices.end() ? nullptr : &*it;
}

// The argument itself, else the last "."-piece of it, else "other".
template <class Find> QString select(const QString &argument, Find find, std::u16string_view unknown) {
    if (const Choice *choice = find(argument))
        return toQString(choice->text);
    // In "Role.priest" the last dot is at 4, so the piece starts at 5: "priest". Without a dot
    // lastIndexOf gives -1, and the whole argument is tried once more.
    if (const Choice *choice = find(QStringView(argument).sliced(argument.lastIndexOf(u'.') + 1)))
        return toQString(choice->text);
    return toQString(unknown);
}

struct CatalogLanguage {
    QLatin1String language;
    const Table *table;
};

// The order here is also the order of supportedLocales(). The two script tables are left out
// because a search by language alone could not tell them from plain zh.
const CatalogLanguage catalogLanguages[] = {
    {QLatin1String("ar"), &catalogs::ar}, {QLatin1String("de"), &catalogs::de},
    {QLatin1String("en"), &catalogs::en}, {QLatin1String("es"), &catalogs::es},
    {QLatin1String("fr"), &catalogs::fr}, {QLatin1String("id"), &catalogs::id},
    {QLatin1String("it"), &catalogs::it}, {QLatin1String("nl"), &catalogs::nl},
    {QLatin1String("pt"), &catalogs::pt}, {QLatin1String("th"), &catalogs::th},
    {QLatin1String("tr"), &catalogs::tr}, {QLatin1String("ur"), &catalogs::ur},
    {QLatin1String("zh"), &catalogs::zh},
};

const Table *tableForLanguage(const QString &language) {
    for (const CatalogLanguage &entry : catalogLanguages) {
        if (entry.language == language)
            return entry.table;
    }
    return nullptr;
}

} // namespace

AppLocalizations::AppLocalizations(const Table &table)
    : m_table(table), m_localeName(toQString(table.localeName)) {
    // Parents first, so that a script catalog's own texts replace the plain ones.
    std::vector<const Table *> chain;
    for (const Table *current = &table; current; current = current->parent)
        chain.push_back(current);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const catalogs::Text &entry : (*it)->texts)
            m_texts[std::size_t(entry.key)] = toQString(entry.text);
    }
    // Copied after the loop to pick up the final text, a script table's replacement included; a
    // table's own entry for the title would be overwritten here.
    m_texts[std::size_t(Message::ReportDialogTitle)] = m_texts[std::size_t(Message::ReportProblem)];

    // The key is the enumerator's name with its first letter in lower case again.
    // Held as a plain variant: QML reads it as a JavaScript object of texts.
    const QMetaEnum keys = QMetaEnum::fromType<Message>();
    QVariantMap byKey;
    for (int i = 0; i < keys.keyCount(); ++i) {
        QString key = QString::fromLatin1(keys.key(i));
        key[0] = key[0].toLower();
        // i is a position in the enum, while its value is the index into m_texts. The access is
        // unchecked, so every enumerator's value must stay below messageCount.
        byKey.insert(key, m_texts[std::size_t(keys.value(i))]);
    }
    m_textsByKey = byKey;
}

QString AppLocalizations::text(Message key) const {
    const auto index = std::size_t(key);
    return index < m_texts.size() ? m_texts[index] : QString();
}

QString AppLocalizations::LocalizedUpdateCount(qint64 count) const {
    const catalogs::PluralForms &forms =
        *owner(m_table, [](const Table &t) { return t.updateCount != nullptr; }).updateCount;
    // The test for 1 matters where the plural rules have no "one" category, as in Thai or Chinese.
    // The rules in turn can add other numbers, such as 0 in French; "two", "few" and the rest take
    // the other form.
    const bool one = count == 1 || pluralCategory(m_localeName, count) == QLatin1String("one");
    const QString number = formatCompactNumber(m_localeName, count);
    return one ? toQString(forms.oneBefore) + number + toQString(forms.oneAfter)
               : toQString(forms.otherBefore) + number + toQString(forms.otherAfter);
}

QString AppLocalizations::RoleDisplayName(const QString &role) const {
    const auto differing = ownChoices(m_table, &Table::roleDisplayNames);
    const auto labels = ownChoices(m_table, &Table::roleLabels);
    return select(
        role,
        [&](QStringView key) {
            // Both lists are tried for the whole argument before select() cuts it to its last
            // piece. Each list is resolved separately, so one may come from a script table and the
            // other from its parent.
            const Choice *choice = findIn(differing, key);
            return choice ? choice : findIn(labels, key);
        },
        unknown());
}

QString AppLocalizations::roleLabel(const QString &role) const {
    return selectFrom(&Table::roleLabels, role);
}

QString AppLocalizations::languageName(const QString &code) const {
    return selectFrom(&Table::languageNames, code);
}

QString AppLocalizations::readingTypeName(const QString &type) const {
    return selectFrom(&Table::readingTypes, type);
}

QString AppLocalizations::copticMonthName(const QString &month) const {
    return selectFrom(&Table::copticMonths, month);
}

QString AppLocalizations::dateLine(const QDateTime &date, const QString &copticDate) const {
    static constexpr catalogs::DateLineForm plain{u"", u"\n", u""};
    const catalogs::DateLineForm *form =
        owner(m_table, [](const Table &t) { return t.dateLine != nullptr; }).dateLine;
    if (!form)
        form = &plain;
    return toQString(form->beforeDate) + formatDate(m_localeName, date.date(), u"yMMMMEEEEd") +
           toQString(form->betweenParts) + copticDate + toQString(form->afterCopticDate);
}

std::u16string_view AppLocalizations::unknown() const {
    return owner(m_table, [](const Table &t) { return !t.unknown.empty(); }).unknown;
}

QString AppLocalizations::selectFrom(std::span<const Choice> Table::*field, const QString &argument) const {
    const auto choices = ownChoices(m_table, field);
    return select(
        argument, [choices](QStringView key) { return findIn(choices, key); }, unknown());
}

std::unique_ptr<AppLocalizations> AppLocalizationsLookup(const LocaleKey &locale) {
    const Table *table = nullptr;
    // Scripts are tested before the language, or zh_Hans would end up with plain zh. Exact
    // comparison is enough because LocaleKey has already normalised the case; zh with another
    // script falls through to the plain table.
    if (locale.language() == QLatin1String("zh") && locale.script() == QLatin1String("Hans"))
        table = &catalogs::zhHans;
    else if (locale.language() == QLatin1String("zh") && locale.script() == QLatin1String("Hant"))
        table = &catalogs::zhHant;
    else
        table = tableForLanguage(locale.language());
    if (!table) {
        throw ArgumentError(QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"") +
                            locale.toString() +
                            QStringLiteral("\". The message catalogs were generated without this locale: "
                                           "check the list of locales they are generated for."));
    }
    return std::unique_ptr<AppLocalizations>(new AppLocalizations(*table));
}

bool supportsLocale(const LocaleKey &locale) {
    // Chinese with a script passes by way of the plain zh entry, so removing that entry would make
    // setLocale turn zh_Hant into English.
    return tableForLanguage(locale.language()) != nullptr;
}

const QList<LocaleKey> &supportedLocales() {
    static const QList<LocaleKey> locales = [] {
        QList<LocaleKey> list;
        for (const CatalogLanguage &entry : catalogLanguages)
            list << LocaleKey(QString(entry.language));
        list << LocaleKey(u"zh", u"Hans") << LocaleKey(u"zh", u"Hant");
        return list;
    }();
    return locales;
}
