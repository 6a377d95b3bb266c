#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// A passage of one book of the Bible: the section that holds that book in the
// Bible's book of lines, and the first and last chapter and verse, both ends
// included. 32-bit values: content gives them as texts, and a wider number is
// refused as not a number.
struct BibleRange {
    qint32 bibleBookId = 0;
    qint32 startChapter = 0;
    qint32 endChapter = 0;
    qint32 startVerse = 0;
    qint32 endVerse = 0;

    bool operator==(const BibleRange &other) const = default;
};

// The locale code whose numbers a language's texts are written with, by the
// language's langName: "ar_eg" for "arabic", "cop" for "coptic", "zh_Hans" for
// "simplifiedChinese" and so on; "en" for English, the two transliterated
// columns and any other name.
[[nodiscard]] QString languageLocaleCode(const QString &langName);

// A number as a column writes it: Coptic numerals for the code "cop", otherwise
// the locale's decimal format (its digits and grouping).
[[nodiscard]] QString columnNumber(qint64 number, const QString &code);

// The reference text of a passage: the book's name (empty when absent), a blank
// and chapter:verse-chapter:verse, shortened when the passage stays within one
// chapter or one verse. The numbers are written for the code; "ar_eg" puts the
// verse before the chapter.
[[nodiscard]] QString bibleReferenceText(const std::optional<QString> &name, const BibleRange &range,
                                         const QString &code);
