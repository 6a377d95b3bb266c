/*
 * Turns the numbers of a Bible passage into the reference text of one language. The caller gets a
 * code from languageLocaleCode and passes it to bibleReferenceText, which writes each number
 * through columnNumber.
 */
#include "reader/biblereference.h"

#include "l10n/localeformat.h"
#include "reader/copticnumeral.h"

#include <QHash>

#include <limits>

namespace {

// These two codes get special handling. languageLocaleCode returns the same constants, so the
// comparisons below match its results.
const QString coptic = QStringLiteral("cop");
const QString arabic = QStringLiteral("ar_eg");

QString place(qint32 chapter, qint32 verse, const QString &code) {
    // Chapter 3, verse 16 is put together as 16:3 here and as 3:16 for other codes.
    if (code == arabic)
        return columnNumber(verse, code) + u':' + columnNumber(chapter, code);
    return columnNumber(chapter, code) + u':' + columnNumber(verse, code);
}

} // namespace

QString languageLocaleCode(const QString &langName) {
    static const QHash<QString, QString> codes{
        {QStringLiteral("arabic"), arabic},
        {QStringLiteral("coptic"), coptic},
        {QStringLiteral("dutch"), QStringLiteral("nl")},
        {QStringLiteral("french"), QStringLiteral("fr")},
        {QStringLiteral("german"), QStringLiteral("de")},
        {QStringLiteral("indonesian"), QStringLiteral("id")},
        {QStringLiteral("italian"), QStringLiteral("it")},
        {QStringLiteral("portuguese"), QStringLiteral("pt")},
        {QStringLiteral("spanish"), QStringLiteral("es")},
        {QStringLiteral("thai"), QStringLiteral("th")},
        {QStringLiteral("turkish"), QStringLiteral("tr")},
        {QStringLiteral("urdu"), QStringLiteral("ur")},
        {QStringLiteral("simplifiedChinese"), QStringLiteral("zh_Hans")},
        {QStringLiteral("traditionalChinese"), QStringLiteral("zh_Hant")},
    };
    return codes.value(langName, QStringLiteral("en"));
}

QString columnNumber(qint64 number, const QString &code) {
    // A number too wide for Coptic numerals (see copticNumeral) keeps its digits.
    if (code == coptic && number >= std::numeric_limits<qint32>::min() &&
        number <= std::numeric_limits<qint32>::max())
        return copticNumeral(qint32(number));
    // "cop" arrives here only with a number outside 32 bits, which is then written in the English
    // format.
    return formatDecimalNumber(code == coptic ? QStringLiteral("en") : code, number);
}

QString bibleReferenceText(const std::optional<QString> &name, const BibleRange &range, const QString &code) {
    // From 3:16 the passage becomes "3:16-4:2" when it ends in another chapter, "3:16-18" within
    // the chapter, and "3:16" when both ends are equal.
    QString passage = place(range.startChapter, range.startVerse, code);
    if (range.startChapter != range.endChapter)
        passage += u'-' + place(range.endChapter, range.endVerse, code);
    else if (range.startVerse != range.endVerse)
        passage += u'-' + columnNumber(range.endVerse, code);
    return name.value_or(QString()) + u' ' + passage;
}
