#include "reader/transliterator.h"

#include "core/apperror.h"

#include <bitset>

struct Transliterator::CompiledRule {
    RuleMatch match = RuleMatch::Literal;
    // The characters that a match replaces (with the class characters around them
    // for BetweenClassChars).
    QString target;
    QString value;
    // AfterNoneOf: the characters that must not come before the target;
    // BetweenClassChars: the characters allowed before it.
    QString before;
    // BetweenClassChars: the characters allowed after the target.
    QString after;

    bool operator==(const CompiledRule &other) const = default;
};

namespace {

using CompiledRule = Transliterator::CompiledRule;
using CompiledRules = std::vector<CompiledRule>;

constexpr QChar blank = u' ';

[[noreturn]] void badKey(const QString &key) {
    throw ArgumentError(QStringLiteral("The transliteration key \"%1\" cannot be read").arg(key));
}

CompiledRule compile(const TransliterationRule &rule) {
    const QString key = rule.key.toString();
    CompiledRule compiled{rule.match, {}, rule.value.toString(), {}, {}};
    switch (rule.match) {
    case RuleMatch::Literal:
        compiled.target = key;
        break;
    case RuleMatch::WordStart:
        if (!key.startsWith(u'^'))
            badKey(key);
        compiled.target = key.sliced(1);
        break;
    case RuleMatch::AfterNoneOf: {
        const QString opening = QStringLiteral("(?<=[^");
        const qsizetype closing = key.indexOf(QStringLiteral("])"), opening.size());
        if (!key.startsWith(opening) || closing < 0)
            badKey(key);
        compiled.before = key.sliced(opening.size(), closing - opening.size());
        compiled.target = key.sliced(closing + 2);
        if (compiled.before.isEmpty())
            badKey(key);
        break;
    }
    case RuleMatch::BetweenClassChars: {
        const qsizetype firstClose = key.indexOf(u']');
        const qsizetype lastOpen = key.lastIndexOf(u'[');
        if (!key.startsWith(u'[') || !key.endsWith(u']') || firstClose < 2 || lastOpen <= firstClose + 1 ||
            lastOpen + 2 >= key.size())
            badKey(key);
        compiled.before = key.sliced(1, firstClose - 1);
        compiled.target = key.sliced(firstClose + 1, lastOpen - firstClose - 1);
        compiled.after = key.sliced(lastOpen + 1, key.size() - lastOpen - 2);
        break;
    }
    }
    if (compiled.target.isEmpty())
        badKey(key);
    return compiled;
}

std::shared_ptr<const CompiledRules> compileAll(std::span<const TransliterationRule> rules) {
    auto compiled = std::make_shared<CompiledRules>();
    compiled->reserve(rules.size());
    for (const TransliterationRule &rule : rules)
        compiled->push_back(compile(rule));
    return compiled;
}

// Whether the pattern around the target found at `found` holds; widens [start, end)
// to the whole match. A blank is the edge of a word, so nothing before or after it
// counts as a neighbour.
bool holdsAround(const CompiledRule &rule, const QString &text, qsizetype found, qsizetype &start,
                 qsizetype &end) {
    const QChar previous = found > 0 ? text.at(found - 1) : blank;
    switch (rule.match) {
    case RuleMatch::Literal:
        return true;
    case RuleMatch::WordStart:
        return previous == blank;
    case RuleMatch::AfterNoneOf:
        return previous != blank && !rule.before.contains(previous);
    case RuleMatch::BetweenClassChars: {
        const QChar next = end < text.size() ? text.at(end) : blank;
        if (previous == blank || next == blank || !rule.before.contains(previous) ||
            !rule.after.contains(next))
            return false;
        --start;
        ++end;
        return true;
    }
    }
    return false;
}

// Replaces every match, left to right and without overlaps; the look-behind and
// class characters are read in the text as it was before this rule.
void applyPattern(const CompiledRule &rule, QString &text) {
    QString result;
    qsizetype copied = 0;
    qsizetype from = 0;
    qsizetype found = 0;
    while ((found = text.indexOf(rule.target, from)) >= 0) {
        qsizetype start = found;
        qsizetype end = found + rule.target.size();
        if (!holdsAround(rule, text, found, start, end) || start < copied) {
            from = found + 1;
            continue;
        }
        result += QStringView(text).sliced(copied, start - copied);
        result += rule.value;
        copied = end;
        from = end;
    }
    if (copied == 0)
        return;
    result += QStringView(text).sliced(copied);
    text = std::move(result);
}

void apply(const CompiledRule &rule, QString &text) {
    // A word never holds a blank, so a key with one never matches.
    if (rule.target.contains(blank))
        return;
    if (rule.match == RuleMatch::Literal)
        text.replace(rule.target, rule.value);
    else
        applyPattern(rule, text);
}

// Which code units the text may hold. Most rules find nothing in a given line, and
// one look-up here costs far less than searching the whole line for their key.
// Units that a replacement takes out stay marked, which only costs a search.
class PresentUnits {
public:
    explicit PresentUnits(QStringView text) { add(text); }

    void add(QStringView text) {
        for (const QChar unit : text)
            m_units.set(unit.unicode());
    }
    [[nodiscard]] bool has(QChar unit) const { return m_units.test(unit.unicode()); }

private:
    std::bitset<0x10000> m_units;
};

} // namespace

Transliterator::Transliterator(QString column, std::span<const TransliterationRule> rules)
    : m_column(std::move(column)), m_rules(compileAll(rules)) {}

Transliterator Transliterator::shared(QString column,
                                      std::shared_ptr<const std::vector<CompiledRule>> rules) {
    Transliterator transliterator;
    transliterator.m_column = std::move(column);
    transliterator.m_rules = std::move(rules);
    return transliterator;
}

Transliterator Transliterator::coptic() {
    static const std::shared_ptr<const CompiledRules> rules = compileAll(copticTransliterationRules());
    return shared(copticColumn(), rules);
}

Transliterator Transliterator::arabic() {
    static const std::shared_ptr<const CompiledRules> rules = compileAll(arabicTransliterationRules());
    return shared(arabicColumn(), rules);
}

qsizetype Transliterator::ruleCount() const {
    return m_rules ? static_cast<qsizetype>(m_rules->size()) : 0;
}

// The rules are applied to the whole text at once, which is the same as applying
// them word by word: cutting at every blank and joining with single blanks gives
// the text back unchanged, no key holds a blank, and every matcher treats a blank
// as the edge of a word. It saves cutting and joining the text once per rule.
QString Transliterator::transliterate(const QString &text) const {
    if (ruleCount() == 0)
        return QStringLiteral("Error transliterating");
    QString result = text;
    PresentUnits present(result);
    for (const CompiledRule &rule : *m_rules) {
        if (!present.has(rule.target.front()))
            continue;
        apply(rule, result);
        present.add(rule.value);
    }
    return result;
}

bool Transliterator::operator==(const Transliterator &other) const {
    if (m_column != other.m_column)
        return false;
    if (m_rules == other.m_rules)
        return true;
    if (ruleCount() == 0 || other.ruleCount() == 0)
        return ruleCount() == other.ruleCount();
    return *m_rules == *other.m_rules;
}
