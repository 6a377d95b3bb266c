#!/usr/bin/env python3
"""Writes src/reader/transliterationtables.cpp from the two transliteration rule lists.

Run by hand, never by the build: the generated C++ file is the source of the
tables from then on, and small edits may go straight into it.

    tools/gen-transliteration-tables.py COPTIC_LIST ARABIC_LIST > src/reader/transliterationtables.cpp

Each list is a text file of lines such as

    - 1–2: "Ⲁ︦ⲗ︦" → "Ⲁⲗⲗⲏⲗⲟⲩⲓⲁ"; "ⲁ︦ⲗ︦" → "ⲁⲗⲗⲏⲗⲟⲩⲓⲁ"

numbered from 1 without gaps; other lines are ignored. The script checks the
numbering, the counts and that no key occurs twice, moves the rules listed in
MOVED_AHEAD, and refuses to write a table in which a key could never match
because an earlier rule's key is part of it (unless COVERED_SAME_RESULT says
the outcome is the same).
"""

import re
import sys
import unicodedata

COUNTS = {"coptic": 306, "arabic": 158}

# In list order these rules can never fire: an earlier, shorter key is part of
# theirs and consumes it first, leaving a stray combining mark in the output.
# Each is applied just before that earlier rule instead; all others keep their
# place.
MOVED_AHEAD = {
    "coptic": {39: 37, 40: 38, 77: 75, 78: 76, 97: 95, 98: 96, 146: 145},
    "arabic": {},
}

# Rules that an earlier rule's key also covers, but whose text the rest of the
# table makes all the same: Coptic 143 loses its key to 133 and the remaining
# letter still becomes "Ti", so it stays where it is.
COVERED_SAME_RESULT = {"coptic": {143}, "arabic": set()}

LINE = re.compile(r'^- (\d+)(?:–(\d+))?: (.*)$')
PAIR = re.compile(r'"(.*?)" → "(.*?)"(?:; |$)')


def read_rules(path):
    rules = []
    with open(path, encoding="utf-8") as source:
        for line in source:
            match = LINE.match(line.rstrip("\n"))
            if not match:
                continue
            first = int(match.group(1))
            last = int(match.group(2) or first)
            pairs = PAIR.findall(match.group(3))
            if first != len(rules) + 1 or last - first + 1 != len(pairs):
                sys.exit(f"{path}: the line for rules {first}–{last} does not continue the numbering")
            for offset, (key, value) in enumerate(pairs):
                rules.append((first + offset, key, value))
    return rules


def match_kind(key):
    """The few keys written with pattern syntax, each read by a small matcher of its own shape."""
    if key.startswith("^"):
        return "WordStart"
    if key.startswith("(?<=[^"):
        return "AfterNoneOf"
    if re.fullmatch(r"\[[^\]]+\][^\[\]]+\[[^\]]+\]", key):
        return "BetweenClassChars"
    if re.search(r"[\^$\\.*+?()\[\]{}|]", key):
        sys.exit(f"key {key!r} has pattern syntax that no matcher reads")
    return "Literal"


def reorder(rules, moved):
    numbers = [number for number, _, _ in rules]
    by_number = {number: (number, key, value) for number, key, value in rules}
    for rule, before in moved.items():
        numbers.remove(rule)
        numbers.insert(numbers.index(before), rule)
    return [by_number[number] for number in numbers]


def check(name, rules):
    if len(rules) != COUNTS[name]:
        sys.exit(f"{name}: {len(rules)} rules, expected {COUNTS[name]}")
    keys = [key for _, key, _ in rules]
    if len(set(keys)) != len(keys):
        sys.exit(f"{name}: a key occurs twice")
    literal = [(number, key) for number, key, _ in rules if match_kind(key) == "Literal"]
    for index, (number, key) in enumerate(literal):
        for earlier, earlier_key in literal[:index]:
            if earlier_key in key and number not in COVERED_SAME_RESULT[name]:
                sys.exit(f"{name}: rule {number} can never match, rule {earlier} consumes its key first")


def escape(text):
    out = []
    for char in text:
        code = ord(char)
        if char in '"\\':
            out.append("\\" + char)
        elif 0x20 <= code < 0x7F:
            out.append(char)
        elif code <= 0xFFFF:
            out.append(f"\\u{code:04X}")
        else:
            out.append(f"\\U{code:08X}")
    return "".join(out)


def readable(text):
    # A combining mark with nothing before it would sit on the quote: give it a dotted circle.
    if text and unicodedata.combining(text[0]):
        text = "\u25CC" + text
    return f'"{text}"'


def table(name, rules, moved):
    lines = [f"constexpr TransliterationRule {name}Rules[] = {{"]
    for number, key, value in rules:
        if number in moved:
            lines.append(f"    // {number} is applied before {moved[number]}: see the note above the table.")
        kind = match_kind(key)
        lines.append(f'    {{{kind}, u"{escape(key)}", u"{escape(value)}"}}, // {number} {readable(key)} → {readable(value)}')
    lines.append("};")
    lines.append(f"static_assert(std::size({name}Rules) == {name}RuleCount);")
    return "\n".join(lines)


HEADER = """\
// Generated once by tools/gen-transliteration-tables.py; this file is now the
// source of the two tables. One rule per line, in the order of application:
// key, value, and in the comment the rule's number in its list and a readable
// rendering (a dotted circle stands under a combining mark that begins a text).
// Every non-ASCII character is written as \\uXXXX because combining marks are
// invisible in a diff and several keys differ only in the order of their marks.
//
// Three pairs of Coptic rules (39-40, 77-78, 97-98) and rule 146 stand just
// before the earlier rule whose shorter key is part of theirs: in plain list
// order that rule consumes the key first, they never match, and the output goes
// wrong ("kerien" and a stray macron instead of "kerie eleeson", "abva" instead
// of "avva"). Rule 143 also loses its key to 133 but keeps its place: the rest of
// the table turns what is left into the same text.

#include "reader/transliterationtables.h"

#include <iterator>

namespace {

using enum RuleMatch;

// clang-format off
"""

FOOTER = """\
// clang-format on

} // namespace

std::span<const TransliterationRule> copticTransliterationRules() {
    return copticRules;
}

std::span<const TransliterationRule> arabicTransliterationRules() {
    return arabicRules;
}
"""


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    parts = []
    for name, path in (("coptic", sys.argv[1]), ("arabic", sys.argv[2])):
        rules = reorder(read_rules(path), MOVED_AHEAD[name])
        check(name, rules)
        parts.append(table(name, rules, MOVED_AHEAD[name]))
    sys.stdout.write(HEADER + "\n\n".join(parts) + "\n" + FOOTER)


if __name__ == "__main__":
    main()
