#pragma once

#include <QString>
#include <QStringView>

// A locale as the catalogs see it: a language, an optional script and an optional
// country, holding only the parts that were really given. QLocale cannot play
// this part: it adds a likely script of its own (QLocale("zh") reports Hans) and
// names "zh_Hant" as "zh_TW", so neither its parts nor its name can drive a lookup.
class LocaleKey {
public:
    LocaleKey() = default;
    // The language is canonicalised as the platform's locale data does it:
    // deprecated and three-letter codes become the current ones ("in" gives "id",
    // "iw" "he", "heb" "he"), in lower case. A language that is not a plain
    // letter code (say "zh_Hans") is kept as given. The script is written with
    // a capital first letter, the country in capitals; neither is checked.
    explicit LocaleKey(QStringView language, QStringView script = {}, QStringView country = {});

    // Reads a tag such as "zh_Hant_TW", "zh-Hans", "pt_BR" or "en": the first part
    // is the language; after it, a part of four letters is the script and the
    // next part the country.
    [[nodiscard]] static LocaleKey fromTag(QStringView tag);

    [[nodiscard]] const QString &language() const { return m_language; }
    [[nodiscard]] const QString &script() const { return m_script; }
    [[nodiscard]] const QString &country() const { return m_country; }

    // The parts that were given, joined by "_": "zh_Hant_TW", "pt_BR", "he".
    [[nodiscard]] QString toString() const;

    bool operator==(const LocaleKey &other) const = default;

private:
    QString m_language;
    QString m_script;
    QString m_country;
};
