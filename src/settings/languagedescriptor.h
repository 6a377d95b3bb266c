#pragma once

#include "core/orderedjson.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The seventeen content languages. The declaration order is the scan order of
// every look-up; the enumerator names are the language codes.
enum class LANGUAGES {
    ar,
    ar_t,
    cop,
    cop_t,
    de,
    en,
    es,
    fr,
    id,
    it,
    nl,
    pt,
    th,
    tr,
    ur,
    zh_Hans,
    zh_Hant,
};

// All seventeen, in scan order.
[[nodiscard]] const QList<LANGUAGES> &allLanguageValues();
// "LANGUAGES." followed by the code: the form a stored code is compared against.
[[nodiscard]] QString languageTextForm(LANGUAGES language);

// One language as the rest of the program passes it around. A plain value: two
// descriptors are the same language when their codes are the same.
class LanguageDescriptor {
    Q_GADGET
    QML_VALUE_TYPE(languageDescriptor)
    Q_PROPERTY(QString langKey READ langKey CONSTANT)
    Q_PROPERTY(QString iso READ iso CONSTANT)
    Q_PROPERTY(QString langName READ langName CONSTANT)
    Q_PROPERTY(QString langNameShort READ langNameShort CONSTANT)
    Q_PROPERTY(QString langNameVeryShort READ langNameVeryShort CONSTANT)
    Q_PROPERTY(QString nativeName READ nativeName CONSTANT)
    Q_PROPERTY(bool isInterfaceLanguage READ isInterfaceLanguage CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(Qt::LayoutDirection textDirection READ textDirection CONSTANT)

public:
    // English: the language every failed look-up ends in.
    LanguageDescriptor() = default;
    explicit LanguageDescriptor(LANGUAGES language) : m_language(language) {}

    [[nodiscard]] LANGUAGES language() const { return m_language; }
    [[nodiscard]] QString langKey() const;
    [[nodiscard]] QString iso() const;
    [[nodiscard]] QString langName() const;
    [[nodiscard]] QString langNameShort() const;
    [[nodiscard]] QString langNameVeryShort() const;
    [[nodiscard]] QString nativeName() const;
    [[nodiscard]] bool isInterfaceLanguage() const;
    [[nodiscard]] QString fontFamily() const;
    [[nodiscard]] Qt::LayoutDirection textDirection() const;

    friend bool operator==(const LanguageDescriptor &a, const LanguageDescriptor &b) {
        return a.m_language == b.m_language;
    }

private:
    LANGUAGES m_language = LANGUAGES::en;
};

size_t qHash(const LanguageDescriptor &descriptor, size_t seed = 0);

// The descriptor as a map of exactly six entries, in this order: langKey, iso,
// langName, langNameShort, langNameVeryShort, fontFamily.
[[nodiscard]] OrderedJson languageToJson(const LanguageDescriptor &descriptor);

// True only when other holds a descriptor of the same language; a code text, a
// map or anything else never equals a descriptor.
[[nodiscard]] bool sameLanguage(const LanguageDescriptor &descriptor, const QVariant &other);

[[nodiscard]] Qt::LayoutDirection textDirectionOf(const LanguageDescriptor &descriptor);

// The language of a stored value: a code text ("en", "zh_Hans", case as is), a
// map with an "iso" entry, or a descriptor. Anything else, and any value that
// names no language, gives English.
[[nodiscard]] LanguageDescriptor languageFromValue(const QVariant &value);
// The same for a value in the ordered JSON form that languageToJson gives.
[[nodiscard]] LanguageDescriptor languageFromJson(const OrderedJson &value);

// The descriptors of all seventeen languages, in scan order.
[[nodiscard]] QList<LanguageDescriptor> allLanguages();

// All seventeen ordered by their native names, compared UTF-16 code unit by code
// unit (no locale collation): the order of every language chooser.
[[nodiscard]] QList<LanguageDescriptor> languagesInNativeNameOrder();
// The fourteen that can be the interface language, in the same order.
[[nodiscard]] QList<LanguageDescriptor> interfaceLanguagesInNativeNameOrder();
