/*
 * Table-driven tests of three text functions: copticNumeral(), bibleReferenceText() and
 * languageLocaleCode(). Qt Test runs each test once per row of the _data function with the same
 * name, and no state passes between rows. The combining marks over Coptic letters are written as
 * escapes, because U+0305, U+033F and U+FE26 are hard to tell apart on screen.
 */
#include "reader/biblereference.h"
#include "reader/copticnumeral.h"

#include <QTest>

#include <limits>

// These types are used as columns of the test tables, so addColumn() and QFETCH need them in Qt's
// meta-type system.
Q_DECLARE_METATYPE(std::optional<qint32>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(BibleRange)

namespace {

// Takes the numbers in reading order, chapter then verse for each end, while the struct puts both
// chapters before both verses. range(3, 16, 4, 2) therefore means 3:16-4:2. The book id is the
// same for every range and shows in none of the expected texts.
BibleRange range(qint32 startChapter, qint32 startVerse, qint32 endChapter, qint32 endVerse) {
    return BibleRange{.bibleBookId = 700,
                      .startChapter = startChapter,
                      .endChapter = endChapter,
                      .startVerse = startVerse,
                      .endVerse = endVerse};
}

} // namespace

class TestBibleReference : public QObject {
    Q_OBJECT

private slots:
    // A number is written as one letter for each non-zero decimal digit, highest first: 1234 is
    // 1000, 200, 30 and 4. Thousands carry U+033F and the lower digits U+0305, except that 6 and
    // 300 take U+FE26. 6000 is the letter of 6 with both overlines. A negative number is a minus
    // sign before the numeral of its absolute value, and both 0 and null give an empty text.
    void copticNumerals_data() {
        QTest::addColumn<std::optional<qint32>>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("15: ten then five") << std::optional<qint32>(15) << QStringLiteral(u"ⲓ\u0305ⲉ\u0305");
        QTest::newRow("6: conjoining macron") << std::optional<qint32>(6) << QStringLiteral(u"ⲋ\ufe26");
        QTest::newRow("300: conjoining macron") << std::optional<qint32>(300) << QStringLiteral(u"ⲧ\ufe26");
        QTest::newRow("6000: both overlines")
            << std::optional<qint32>(6000) << QStringLiteral(u"ⲋ\u0305\u033f");
        QTest::newRow("1234") << std::optional<qint32>(1234)
                              << QStringLiteral(u"ⲁ\u033fⲥ\u0305ⲗ\u0305ⲇ\u0305");
        QTest::newRow("-3") << std::optional<qint32>(-3) << QStringLiteral(u"-ⲅ\u0305");
        QTest::newRow("0") << std::optional<qint32>(0) << QString();
        QTest::newRow("null") << std::optional<qint32>() << QString();
        QTest::newRow("999999") << std::optional<qint32>(999999)
                                << QStringLiteral(u"ϣ\u033fϥ\u033fⲑ\u033fϣ\u0305ϥ\u0305ⲑ\u0305");
        // 900000 has the highest single letter. What lies above it is written after it: 1000000 is
        // 900000 followed by 100000.
        QTest::newRow("a million repeats the largest")
            << std::optional<qint32>(1000000) << QStringLiteral(u"ϣ\u033fⲣ\u033f");
    }
    void copticNumerals() {
        QFETCH(std::optional<qint32>, number);
        QFETCH(QString, text);
        QCOMPARE(copticNumeral(number), text);
    }

    // 2147483647 = 2386 × 900000 + 83647: the count of the largest value is
    // divided out, not subtracted two thousand times over a string.
    void largestNumbersStayShort_data() {
        QTest::addColumn<qint32>("number");
        QTest::addColumn<QString>("tail");
        QTest::newRow("largest") << std::numeric_limits<qint32>::max()
                                 << QStringLiteral(u"ⲡ\u033fⲅ\u033fⲭ\u0305ⲙ\u0305ⲍ\u0305");
        // The absolute value of the smallest number, 2147483648, does not fit in a qint32, so
        // negating it in that type would overflow. It leaves 83648 after the 2386 repeats, and so
        // ends in the letter for 8 where the largest number ends in the one for 7.
        QTest::newRow("smallest") << std::numeric_limits<qint32>::min()
                                  << QStringLiteral(u"ⲡ\u033fⲅ\u033fⲭ\u0305ⲙ\u0305ⲏ\u0305");
    }
    void largestNumbersStayShort() {
        QFETCH(qint32, number);
        QFETCH(QString, tail);
        const QString text = copticNumeral(number);
        const QString largest = QStringLiteral(u"ϣ\u033f");
        const QString sign = number < 0 ? QStringLiteral("-") : QString();
        // Comparing the whole text checks the repeat count as well as the sign and the tail.
        QCOMPARE(text, sign + largest.repeated(2386) + tail);
    }

    // The end of a range repeats only what differs from its start: 5:1 to 5:12 gives 5:1-12, 3:16
    // to 4:2 gives both chapters, and a single verse has no end part. The code decides the digits
    // and the order, while the name is used as given, so "Genesis" stays as it is under "cop".
    void referenceTexts_data() {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<BibleRange>("range");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        const std::optional<QString> genesis(QStringLiteral("Genesis"));
        QTest::newRow("en within a chapter") << genesis << range(5, 1, 5, 12) << "en"
                                             << "Genesis 5:1-12";
        QTest::newRow("ar_eg: verse first, Arabic digits")
            << std::optional<QString>(QStringLiteral(u"التكوين")) << range(5, 1, 5, 12) << "ar_eg"
            << QStringLiteral(u"التكوين ١:٥-١٢");
        QTest::newRow("cop: Coptic numerals") << genesis << range(5, 1, 5, 12) << "cop"
                                              << QStringLiteral(u"Genesis ⲉ\u0305:ⲁ\u0305-ⲓ\u0305ⲃ\u0305");
        QTest::newRow("one verse") << genesis << range(3, 16, 3, 16) << "en"
                                   << "Genesis 3:16";
        QTest::newRow("across chapters") << genesis << range(3, 16, 4, 2) << "en"
                                         << "Genesis 3:16-4:2";
        // Chapter and verse swap within each end, but the ends keep their order: 3:16-4:2 becomes
        // 16:3-2:4 in Arabic digits.
        QTest::newRow("ar_eg across chapters")
            << genesis << range(3, 16, 4, 2) << "ar_eg" << QStringLiteral(u"Genesis ١٦:٣-٢:٤");
        QTest::newRow("cop across chapters")
            << genesis << range(3, 16, 4, 2) << "cop"
            << QStringLiteral(u"Genesis ⲅ\u0305:ⲓ\u0305ⲋ\ufe26-ⲇ\u0305:ⲃ\u0305");
        // The blank after the name is written even when there is no name.
        QTest::newRow("no name begins with a blank")
            << std::optional<QString>() << range(3, 16, 3, 16) << "en"
            << " 3:16";
        // Verse numbers are formatted with the locale's digit grouping, so 1200 has a point in
        // German.
        QTest::newRow("grouping of the locale") << genesis << range(1, 1, 1, 1200) << "de"
                                                << "Genesis 1:1-1.200";
    }
    void referenceTexts() {
        QFETCH(std::optional<QString>, name);
        QFETCH(BibleRange, range);
        QFETCH(QString, code);
        QFETCH(QString, text);
        QCOMPARE(bibleReferenceText(name, range, code), text);
    }

    void localeCodes_data() {
        QTest::addColumn<QString>("langName");
        QTest::addColumn<QString>("code");
        QTest::newRow("arabic") << "arabic"
                                << "ar_eg";
        QTest::newRow("coptic") << "coptic"
                                << "cop";
        QTest::newRow("simplifiedChinese") << "simplifiedChinese"
                                           << "zh_Hans";
        QTest::newRow("english") << "english"
                                 << "en";
        // Transliterated names get "en" rather than the code of the source language, so a
        // reference made with that code has Latin digits and the chapter first.
        QTest::newRow("transliterated Arabic") << "arabicT-transliterated"
                                               << "en";
        QTest::newRow("transliterated Coptic") << "coptic-transliterated"
                                               << "en";
    }
    void localeCodes() {
        QFETCH(QString, langName);
        QFETCH(QString, code);
        QCOMPARE(languageLocaleCode(langName), code);
    }
};

QTEST_GUILESS_MAIN(TestBibleReference)
#include "tst_biblereference.moc"
