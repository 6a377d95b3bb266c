/*
 * Holds the fixed table of languages and converts between its rows, descriptors, text forms and
 * JSON. A descriptor looks up its properties in the table through its enum value. Reading goes the
 * other way: a value of many possible types is reduced to a code, the code is searched for in the
 * table, and anything unrecognised becomes English. The lists of languages are derived from the
 * table as well, in its order or sorted by native name.
 */
#include "settings/languagedescriptor.h"

#include <QHash>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// One language, with its strings as zero-terminated UTF-16 so that the table can be a compile-time
// constant.
struct LanguageRow {
    const char16_t *iso;
    const char16_t *langKey;
    const char16_t *langName;
    const char16_t *langNameShort;
    const char16_t *langNameVeryShort;
    const char16_t *nativeName;
    // False for both Coptic rows and the transliterated Arabic one, which can be shown as texts
    // but not chosen for the interface.
    bool isInterfaceLanguage;
    const char16_t *fontFamily;
};

// Family names as Debian's fonts-noto-core and fonts-noto-cjk install them; the
// font registry checks at start that each one is really there.
constexpr const char16_t *serif = u"Noto Serif";

// The very short Arabic labels use the isolated form of ain (U+FEC9); the Coptic
// name carries a combining grave accent (U+0300) after its eighth letter.
constexpr std::array<LanguageRow, 17> rows{{
    {u"ar", u"arabic", u"arabic", u"arabic", u"\uFEC9", u"العربية", true, u"Noto Naskh Arabic"},
    {u"ar_t", u"arabic-t", u"arabicT-transliterated", u"arabic-T", u"\uFEC9-T", u"العربية \u2192 English",
     false, serif},
    {u"cop", u"coptic", u"coptic", u"coptic", u"CP", u"ϯⲙⲉⲧⲣⲉⲙⲛ\u0300ⲭⲏⲙⲓ", false, u"Noto Sans Coptic"},
    {u"cop_t", u"coptic-t", u"coptic-transliterated", u"coptic-T", u"CP-T",
     u"ϯⲙⲉⲧⲣⲉⲙⲛ\u0300ⲭⲏⲙⲓ \u2192 English", false, serif},
    {u"de", u"german", u"german", u"german", u"DE", u"Deutsch", true, serif},
    {u"en", u"english", u"english", u"english", u"EN", u"English", true, serif},
    {u"es", u"spanish", u"spanish", u"spanish", u"ES", u"Español", true, serif},
    {u"fr", u"french", u"french", u"french", u"FR", u"Français", true, serif},
    {u"id", u"indonesian", u"indonesian", u"indonesian", u"ID", u"Bahasa Indonesia", true, serif},
    {u"it", u"italian", u"italian", u"italian", u"IT", u"Italiano", true, serif},
    {u"nl", u"dutch", u"dutch", u"dutch", u"NL", u"Nederlands", true, serif},
    {u"pt", u"portuguese", u"portuguese", u"portuguese", u"PT", u"Português", true, serif},
    {u"th", u"thai", u"thai", u"thai", u"TH", u"ไทย", true, u"Noto Serif Thai"},
    {u"tr", u"turkish", u"turkish", u"turkish", u"TR", u"Türkçe", true, serif},
    {u"ur", u"urdu", u"urdu", u"urdu", u"UR", u"اردو", true, u"Noto Nastaliq Urdu"},
    {u"zh_Hans", u"simplifiedChinese", u"simplifiedChinese", u"simplifiedChinese", u"简", u"简体中文", true,
     u"Noto Serif CJK SC"},
    {u"zh_Hant", u"traditionalChinese", u"traditionalChinese", u"traditionalChinese", u"繁", u"繁體中文",
     true, u"Noto Serif CJK TC"},
}};

// The enum value is the index, so the rows must stand in the order of the enum, and a language
// added to one needs its place in the other. The index is not checked.
const LanguageRow &rowOf(LANGUAGES language) {
    return rows[static_cast<size_t>(language)];
}

QString text(const char16_t *value) {
    return QString::fromUtf16(value);
}

const QString textFormPrefix = QStringLiteral("LANGUAGES.");

// The match is exact and case-sensitive: "LANGUAGES.zh_Hant" is found, "LANGUAGES.zh_hant" is not.
std::optional<LANGUAGES> languageOfTextForm(const QString &textForm) {
    for (LANGUAGES language : allLanguageValues()) {
        if (languageTextForm(language) == textForm)
            return language;
    }
    return std::nullopt;
}

std::optional<LANGUAGES> languageOfCode(const QVariant &code) {
    // A map without "iso" yields an invalid variant, which is turned away here, as is a code that
    // is a number.
    if (code.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString iso = code.toString();
    for (LANGUAGES language : allLanguageValues()) {
        if (text(rowOf(language).iso) == iso)
            return language;
    }
    return std::nullopt;
}

// Accepts a bare code, a map or JSON object with an "iso" entry, a descriptor, or a script value
// holding one of these. Other entries of a map are ignored, so a stale name or font in stored data
// has no effect.
std::optional<LANGUAGES> languageOf(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return languageOfTextForm(textFormPrefix + value.toString());
    case QMetaType::QVariantMap:
        return languageOfCode(value.toMap().value(QStringLiteral("iso")));
    case QMetaType::QVariantHash:
        return languageOfCode(value.toHash().value(QStringLiteral("iso")));
    case QMetaType::QJsonObject:
        return languageOfCode(value.toJsonObject().value(QStringLiteral("iso")).toVariant());
    case QMetaType::QJsonValue:
        // Unwrapping gives a plain string or map, which the second pass handles by the cases
        // above.
        return languageOf(value.toJsonValue().toVariant());
    default:
        break;
    }
    // This type's id is assigned at run time, so it cannot be a case label of the switch.
    if (value.metaType() == QMetaType::fromType<LanguageDescriptor>())
        return value.value<LanguageDescriptor>().language();
    // A map written in QML arrives as a script value.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue script = value.value<QJSValue>();
        // Script numbers, booleans, null and undefined fall through to no language.
        if (script.isObject() || script.isString())
            return languageOf(script.toVariant());
    }
    return std::nullopt;
}

} // namespace

// Built on the first call and shared afterwards; the values run from 0 to 16 in table order.
const QList<LANGUAGES> &allLanguageValues() {
    static const QList<LANGUAGES> values = [] {
        QList<LANGUAGES> list;
        for (size_t i = 0; i < rows.size(); ++i)
            list.append(static_cast<LANGUAGES>(i));
        return list;
    }();
    return values;
}

QString languageTextForm(LANGUAGES language) {
    return textFormPrefix + text(rowOf(language).iso);
}

QString LanguageDescriptor::langKey() const {
    return text(rowOf(m_language).langKey);
}
QString LanguageDescriptor::iso() const {
    return text(rowOf(m_language).iso);
}
QString LanguageDescriptor::langName() const {
    return text(rowOf(m_language).langName);
}
QString LanguageDescriptor::langNameShort() const {
    return text(rowOf(m_language).langNameShort);
}
QString LanguageDescriptor::langNameVeryShort() const {
    return text(rowOf(m_language).langNameVeryShort);
}
QString LanguageDescriptor::nativeName() const {
    return text(rowOf(m_language).nativeName);
}
bool LanguageDescriptor::isInterfaceLanguage() const {
    return rowOf(m_language).isInterfaceLanguage;
}
QString LanguageDescriptor::fontFamily() const {
    return text(rowOf(m_language).fontFamily);
}
Qt::LayoutDirection LanguageDescriptor::textDirection() const {
    return textDirectionOf(*this);
}

// Hashes the code, which is unique to each row, so descriptors of one language hash alike.
size_t qHash(const LanguageDescriptor &descriptor, size_t seed) {
    return qHash(descriptor.iso(), seed);
}

// The native name and the interface flag are not written. Reading back needs only "iso", as the
// rest comes from the table.
OrderedJson languageToJson(const LanguageDescriptor &descriptor) {
    OrderedJson json = OrderedJson::object();
    json.insert(QStringLiteral("langKey"), descriptor.langKey());
    json.insert(QStringLiteral("iso"), descriptor.iso());
    json.insert(QStringLiteral("langName"), descriptor.langName());
    json.insert(QStringLiteral("langNameShort"), descriptor.langNameShort());
    json.insert(QStringLiteral("langNameVeryShort"), descriptor.langNameVeryShort());
    json.insert(QStringLiteral("fontFamily"), descriptor.fontFamily());
    return json;
}

// Stricter than languageFromValue: a map or string naming the same language does not count as the
// same.
bool sameLanguage(const LanguageDescriptor &descriptor, const QVariant &other) {
    return other.metaType() == QMetaType::fromType<LanguageDescriptor>() &&
           other.value<LanguageDescriptor>() == descriptor;
}

// The whole code is compared, so "ar" runs right to left but "ar_t", its transliteration, left to
// right.
Qt::LayoutDirection textDirectionOf(const LanguageDescriptor &descriptor) {
    static const QStringList rightToLeft{QStringLiteral("ar"), QStringLiteral("fa"), QStringLiteral("he"),
                                         QStringLiteral("ps"), QStringLiteral("ur")};
    return rightToLeft.contains(descriptor.iso()) ? Qt::RightToLeft : Qt::LeftToRight;
}

// There is no failure to report: a caller cannot tell an unknown value from a real "en".
LanguageDescriptor languageFromValue(const QVariant &value) {
    return LanguageDescriptor(languageOf(value).value_or(LANGUAGES::en));
}

LanguageDescriptor languageFromJson(const OrderedJson &value) {
    // The ordered writer has no reader: its compact text parses as ordinary JSON.
    const QJsonDocument document =
        QJsonDocument::fromJson(QStringLiteral("[%1]").arg(value.toJson()).toUtf8());
    // The brackets make even a lone string such as "de" a valid document, and element 0 is the
    // value itself. If parsing fails the array is empty, element 0 is undefined, and the result is
    // English.
    return languageFromValue(QVariant::fromValue(document.array().at(0)));
}

QList<LanguageDescriptor> allLanguages() {
    QList<LanguageDescriptor> list;
    for (LANGUAGES language : allLanguageValues())
        list.append(LanguageDescriptor(language));
    return list;
}

QList<LanguageDescriptor> languagesInNativeNameOrder() {
    QList<LanguageDescriptor> list = allLanguages();
    // QString's operator< compares code units, which is the order wanted.
    std::stable_sort(list.begin(), list.end(), [](const LanguageDescriptor &a, const LanguageDescriptor &b) {
        // A name that begins another comes first, so Arabic precedes its transliteration, whose
        // name only adds an arrow and "English".
        return a.nativeName() < b.nativeName();
    });
    return list;
}

QList<LanguageDescriptor> interfaceLanguagesInNativeNameOrder() {
    QList<LanguageDescriptor> list = languagesInNativeNameOrder();
    // Removing entries keeps the order of the rest, so no second sort is needed; 14 of the 17
    // languages remain.
    list.removeIf([](const LanguageDescriptor &language) { return !language.isInterfaceLanguage(); });
    return list;
}
