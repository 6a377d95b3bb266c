#pragma once

#include "settings/languagedescriptor.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
class QQmlEngine;

// The font families the languages are drawn in come from the system's font
// packages; nothing is downloaded. The registry checks once which of them are
// really installed and stands in the interface's default family for a missing
// one, so that a missing package shows as a log line, not as boxes of the
// renderer's last resort.
class FontRegistry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // No default constructor: QML would build a second registry with it
    // instead of asking create() for the registered one.
    FontRegistry(const QStringList &installedFamilies, QString fallbackFamily, QObject *parent = nullptr);
    // Over the fonts of the system.
    [[nodiscard]] static std::unique_ptr<FontRegistry> ofSystem();

    // The family to draw the language's texts in.
    Q_INVOKABLE [[nodiscard]] QString familyFor(const LanguageDescriptor &language) const;
    [[nodiscard]] QString familyFor(const QString &family) const;
    // The languages' families that are not installed, in language order.
    [[nodiscard]] const QStringList &missingFamilies() const { return m_missing; }
    [[nodiscard]] const QString &fallbackFamily() const { return m_fallback; }

    static FontRegistry *create(QQmlEngine *, QJSEngine *);

private:
    QSet<QString> m_installed; // folded to lower case
    QString m_fallback;
    QStringList m_missing;
};

// The registered registry; the first call makes it, which runs the check.
FontRegistry *fontRegistry();
