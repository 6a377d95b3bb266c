#include "settings/languages.h"

Languages::Languages(QObject *parent) : QObject(parent) {}

QVariantList Languages::all() const {
    QVariantList list;
    for (const LanguageDescriptor &language : allLanguages())
        list.append(QVariant::fromValue(language));
    return list;
}

LanguageDescriptor Languages::fromValue(const QVariant &value) const {
    return languageFromValue(value);
}

bool Languages::sameLanguage(const LanguageDescriptor &descriptor, const QVariant &other) const {
    return ::sameLanguage(descriptor, other);
}

Qt::LayoutDirection Languages::textDirectionOf(const LanguageDescriptor &descriptor) const {
    return ::textDirectionOf(descriptor);
}

QString Languages::toJson(const LanguageDescriptor &descriptor) const {
    return languageToJson(descriptor).toJson();
}
