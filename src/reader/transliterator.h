#pragma once

#include "reader/transliterationtables.h"

#include <QMetaType>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <span>
#include <vector>

// An ordered table of rewrite rules for one transliterated column ("coptic-t",
// "arabic-t"), or the empty transliterator (no column, no rules) that a look-up
// yields for a column nobody transliterates. Copies share the compiled rules.
class Transliterator {
    Q_GADGET
    QML_VALUE_TYPE(transliterator)
    Q_PROPERTY(QString column READ column CONSTANT)

public:
    Transliterator() = default;
    // Throws ArgumentError for a rule whose key is empty or does not have the shape
    // its match kind reads.
    Transliterator(QString column, std::span<const TransliterationRule> rules);

    // The shared transliterators of the two columns, their tables compiled once.
    [[nodiscard]] static Transliterator coptic();
    [[nodiscard]] static Transliterator arabic();

    [[nodiscard]] static QString copticColumn() { return QStringLiteral("coptic-t"); }
    [[nodiscard]] static QString arabicColumn() { return QStringLiteral("arabic-t"); }

    [[nodiscard]] const QString &column() const { return m_column; }
    [[nodiscard]] qsizetype ruleCount() const;

    // The text with every rule applied in table order; "Error transliterating" when
    // there are no rules.
    [[nodiscard]] QString transliterate(const QString &text) const;

    bool operator==(const Transliterator &other) const;

    struct CompiledRule;

private:
    [[nodiscard]] static Transliterator shared(QString column,
                                               std::shared_ptr<const std::vector<CompiledRule>> rules);

    QString m_column;
    std::shared_ptr<const std::vector<CompiledRule>> m_rules;
};
