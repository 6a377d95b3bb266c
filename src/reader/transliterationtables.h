#pragma once

#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <span>

// How a rule's key is read. Nearly every key is a plain text that matches itself;
// the few Arabic keys written with pattern syntax each have a fixed shape, read
// by a small matcher of its own (a general pattern engine would cost more on
// every cell of every redraw, and none at hand reads all of them as written).
enum class RuleMatch : std::uint8_t {
    // The key itself, anywhere in a word.
    Literal,
    // "^" then a text: that text at the start of a word.
    WordStart,
    // "(?<=[^" set "])" then a text: that text after a character of the same word
    // that is not in the set.
    AfterNoneOf,
    // "[" set "]" text "[" set "]": the text between a character of the first set
    // and one of the second; the three together are replaced.
    BetweenClassChars,
};

// One rewrite rule: every match of the key becomes the value, taken literally.
struct TransliterationRule {
    RuleMatch match;
    QStringView key;
    QStringView value;
};

inline constexpr std::size_t copticRuleCount = 306;
inline constexpr std::size_t arabicRuleCount = 158;

// The two tables, in their order of application.
[[nodiscard]] std::span<const TransliterationRule> copticTransliterationRules();
[[nodiscard]] std::span<const TransliterationRule> arabicTransliterationRules();
