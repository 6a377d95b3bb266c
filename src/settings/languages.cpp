/*
 * Gives QML one shared object over the free look-up functions for languages. QML and C++ get the
 * same instance, because create() hands out what languages() obtains from the global services; the
 * other methods keep no state and pass their arguments on.
 */
#include "settings/languages.h"

#include "core/qmlmodule.h"
#include "core/services.h"

Languages::Languages(QObject *parent) : QObject(parent) {}

Languages *Languages::create(QQmlEngine *, QJSEngine *) {
    return qmlSingleton(languages());
}

Languages *languages() {
    return Services::global().obtain<Languages>([] { return std::make_unique<Languages>(nullptr); });
}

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
    // The leading :: is needed: without it the name would find this member again and recurse
    // without end.
    return ::sameLanguage(descriptor, other);
}

Qt::LayoutDirection Languages::textDirectionOf(const LanguageDescriptor &descriptor) const {
    return ::textDirectionOf(descriptor);
}

QString Languages::toJson(const LanguageDescriptor &descriptor) const {
    return languageToJson(descriptor).toJson();
}
