#pragma once

#include "l10n/localekey.h"
#include "l10n/message.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>
#include <span>
#include <string_view>

namespace catalogs {
struct Choice;
struct Table;
} // namespace catalogs

// The message catalog of one interface locale: every text of the interface that
// is not book content. A catalog is immutable; AppLocalizationsLookup makes a new
// one for a locale, and the L10n scope (localizations.h) holds the current one.
class AppLocalizations : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The current catalog is L10n.catalog")
    Q_PROPERTY(QString localeName READ localeName CONSTANT)
    // Every plain message by its key ("library" for Message::Library): what QML
    // binds to, as L10n.catalog.texts.library. A catalog never changes, so the
    // binding follows the locale through L10n.catalog's change signal alone.
    Q_PROPERTY(QVariant texts READ texts CONSTANT)

public:
    // The catalog's own tag, one of the fifteen of supportedLocales(): "pt" also
    // for a lookup of pt_BR, "zh_Hans" for Chinese in simplified script.
    [[nodiscard]] const QString &localeName() const { return m_localeName; }

    // A plain message.
    Q_INVOKABLE [[nodiscard]] QString text(Message key) const;
    [[nodiscard]] const QVariant &texts() const { return m_textsByKey; }

    // The number of pending content updates, the number in the locale's compact
    // form ("1.5K updates").
    Q_INVOKABLE [[nodiscard]] QString LocalizedUpdateCount(qint64 count) const;

    // The selections take a key ("priest") or a text whose last "."-separated
    // piece is one ("Role.priest"); anything else gives the catalog's "Unknown".
    // Case and blanks matter.
    // The role name shown on a reader line (both congregation sides alike).
    Q_INVOKABLE [[nodiscard]] QString RoleDisplayName(const QString &role) const;
    // The role or colour entry of the role-appearance dialog ("People (North)").
    Q_INVOKABLE [[nodiscard]] QString roleLabel(const QString &role) const;
    // A content language by its code ("ar", "cop_t", "zh_Hant").
    Q_INVOKABLE [[nodiscard]] QString languageName(const QString &code) const;
    // A reading type by its number as decimal text ("1" daily ... "5" festal).
    Q_INVOKABLE [[nodiscard]] QString readingTypeName(const QString &type) const;
    // A Coptic month by its number as decimal text ("1" ... "13").
    Q_INVOKABLE [[nodiscard]] QString copticMonthName(const QString &month) const;

    // The first line of the home screen's date header: the day of `date` written
    // out in the locale (weekday, day, month and year, Gregorian), then on a new
    // line the Coptic date text.
    Q_INVOKABLE [[nodiscard]] QString dateLine(const QDateTime &date, const QString &copticDate) const;

private:
    explicit AppLocalizations(const catalogs::Table &table);
    friend std::unique_ptr<AppLocalizations> AppLocalizationsLookup(const LocaleKey &locale);

    [[nodiscard]] std::u16string_view unknown() const;
    [[nodiscard]] QString selectFrom(std::span<const catalogs::Choice> catalogs::Table::*field,
                                     const QString &argument) const;

    const catalogs::Table &m_table;
    QString m_localeName;
    std::array<QString, messageCount> m_texts;
    QVariant m_textsByKey;
};

// The catalog for a locale. Deprecated language codes are already replaced by
// LocaleKey. Chinese with script Hans or Hant gets the catalog of that script;
// otherwise only the language counts, never the country. Throws ArgumentError,
// naming the locale, for a language that has no catalog.
[[nodiscard]] std::unique_ptr<AppLocalizations> AppLocalizationsLookup(const LocaleKey &locale);

// True when the locale's language has a catalog; script and country do not matter.
[[nodiscard]] bool supportsLocale(const LocaleKey &locale);

// The fifteen catalog locales in the order in which a requested locale is matched
// against them: ar, de, en, es, fr, id, it, nl, pt, th, tr, ur, zh, zh with
// script Hans, zh with script Hant.
[[nodiscard]] const QList<LocaleKey> &supportedLocales();
