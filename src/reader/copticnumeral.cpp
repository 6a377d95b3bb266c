#include "reader/copticnumeral.h"

#include <array>
#include <cstdlib>

namespace {

struct Numeral {
    qint64 value;
    const char16_t *text;
};

// Largest first. The hundred thousands, ten thousands and thousands repeat the
// letters of the hundreds, tens and units with a double overline; 6000 keeps the
// single overline of its letter under it.
const std::array<Numeral, 54> &numerals() {
    static const std::array<Numeral, 54> table{{
        {900000, u"\u03e3\u033f"},     {800000, u"\u2cb1\u033f"}, {700000, u"\u2caf\u033f"},
        {600000, u"\u2cad\u033f"},     {500000, u"\u2cab\u033f"}, {400000, u"\u2ca9\u033f"},
        {300000, u"\u2ca7\u033f"},     {200000, u"\u2ca5\u033f"}, {100000, u"\u2ca3\u033f"},
        {90000, u"\u03e5\u033f"},      {80000, u"\u2ca1\u033f"},  {70000, u"\u2c9f\u033f"},
        {60000, u"\u2c9d\u033f"},      {50000, u"\u2c9b\u033f"},  {40000, u"\u2c99\u033f"},
        {30000, u"\u2c97\u033f"},      {20000, u"\u2c95\u033f"},  {10000, u"\u2c93\u033f"},
        {9000, u"\u2c91\u033f"},       {8000, u"\u2c8f\u033f"},   {7000, u"\u2c8d\u033f"},
        {6000, u"\u2c8b\u0305\u033f"}, {5000, u"\u2c89\u033f"},   {4000, u"\u2c87\u033f"},
        {3000, u"\u2c85\u033f"},       {2000, u"\u2c83\u033f"},   {1000, u"\u2c81\u033f"},
        {900, u"\u03e3\u0305"},        {800, u"\u2cb1\u0305"},    {700, u"\u2caf\u0305"},
        {600, u"\u2cad\u0305"},        {500, u"\u2cab\u0305"},    {400, u"\u2ca9\u0305"},
        {300, u"\u2ca7\ufe26"},        {200, u"\u2ca5\u0305"},    {100, u"\u2ca3\u0305"},
        {90, u"\u03e5\u0305"},         {80, u"\u2ca1\u0305"},     {70, u"\u2c9f\u0305"},
        {60, u"\u2c9d\u0305"},         {50, u"\u2c9b\u0305"},     {40, u"\u2c99\u0305"},
        {30, u"\u2c97\u0305"},         {20, u"\u2c95\u0305"},     {10, u"\u2c93\u0305"},
        {9, u"\u2c91\u0305"},          {8, u"\u2c8f\u0305"},      {7, u"\u2c8d\u0305"},
        {6, u"\u2c8b\ufe26"},          {5, u"\u2c89\u0305"},      {4, u"\u2c87\u0305"},
        {3, u"\u2c85\u0305"},          {2, u"\u2c83\u0305"},      {1, u"\u2c81\u0305"},
    }};
    return table;
}

} // namespace

QString copticNumeral(std::optional<qint32> number) {
    if (!number)
        return {};
    // 64 bits, so that the absolute value of the smallest 32-bit number fits.
    qint64 rest = std::llabs(qint64(*number));
    QString text;
    for (const Numeral &numeral : numerals()) {
        // As many of this value as fit, counted at once rather than one by one.
        const qint64 count = rest / numeral.value;
        if (count == 0)
            continue;
        text += QString::fromUtf16(numeral.text).repeated(count);
        rest -= count * numeral.value;
    }
    if (*number < 0)
        text.prepend(u'-');
    return text;
}
