#pragma once

#include "settings/languagedescriptor.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The language table and its look-ups for QML; the descriptors themselves are
// value types.
class Languages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList all READ all CONSTANT)

public:
    // No default constructor: QML would build a second table with it instead of
    // asking create() for the registered one.
    explicit Languages(QObject *parent);

    static Languages *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] QVariantList all() const;
    Q_INVOKABLE [[nodiscard]] LanguageDescriptor fromValue(const QVariant &value) const;
    Q_INVOKABLE [[nodiscard]] bool sameLanguage(const LanguageDescriptor &descriptor,
                                                const QVariant &other) const;
    Q_INVOKABLE [[nodiscard]] Qt::LayoutDirection textDirectionOf(const LanguageDescriptor &descriptor) const;
    // The six-entry map, as compact JSON text in its fixed key order.
    Q_INVOKABLE [[nodiscard]] QString toJson(const LanguageDescriptor &descriptor) const;
};

// The registered table, registered now when missing.
[[nodiscard]] Languages *languages();
