#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// A number in Coptic numerals: letters with an overline for 1 to 900 (a
// conjoining macron for 6 and 300) and a double overline for the thousands,
// largest value first. Null and 0 give the empty text; a negative number has
// "-" in front. The argument is 32 bits wide on purpose: every value above the
// largest numeral repeats it, and a wider number from content would make a
// text of gigabytes.
[[nodiscard]] QString copticNumeral(std::optional<qint32> number);
