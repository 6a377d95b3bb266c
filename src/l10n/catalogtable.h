#pragma once

// The compiled text tables behind the catalogs, one per locale, each defined in
// its own messages_<locale>.cpp. Only the catalog code and the tests read them.

#include "l10n/message.h"

#include <span>
#include <string_view>

namespace catalogs {

struct Text {
    Message key;
    std::u16string_view text;
};

// One entry of a selection: an argument value and its text.
struct Choice {
    std::u16string_view key;
    std::u16string_view text;
};

// The update-count message: the text around the formatted number in each form.
struct PluralForms {
    std::u16string_view oneBefore;
    std::u16string_view oneAfter;
    std::u16string_view otherBefore;
    std::u16string_view otherAfter;
};

// The date line: formatted date and Coptic date text, with these texts around
// and between them.
struct DateLineForm {
    std::u16string_view beforeDate;
    std::u16string_view betweenParts;
    std::u16string_view afterCopticDate;
};

// A field left empty (or null) takes the value of the parent table; only the two
// Chinese script tables have a parent.
struct Table {
    std::u16string_view localeName = {};
    const Table *parent = nullptr;
    std::span<const Text> texts = {};
    // The "other" text of every selection.
    std::u16string_view unknown = {};
    const PluralForms *updateCount = nullptr;
    // Null in a table without a parent: the date, a line break, the Coptic date.
    const DateLineForm *dateLine = nullptr;
    std::span<const Choice> roleLabels = {};
    // Only the entries in which the reader's role names differ from roleLabels.
    std::span<const Choice> roleDisplayNames = {};
    std::span<const Choice> languageNames = {};
    std::span<const Choice> readingTypes = {};
    std::span<const Choice> copticMonths = {};
};

// The month names in Latin letters that most catalogs share.
extern const Choice transliteratedCopticMonths[13];

extern const Table ar;
extern const Table de;
extern const Table en;
extern const Table es;
extern const Table fr;
extern const Table id;
extern const Table it;
extern const Table nl;
extern const Table pt;
extern const Table th;
extern const Table tr;
extern const Table ur;
extern const Table zh;
extern const Table zhHans;
extern const Table zhHant;

} // namespace catalogs
