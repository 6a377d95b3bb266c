/*
 * Measures with Qt Test how long one line of Coptic or Arabic text takes to transliterate. One
 * benchmark calls the transliterator directly, the other asks a reader controller for a text it
 * has already been given. Both take their rows from the same data function, so their figures cover
 * the same two lines and can be compared.
 */
#include "reader/readercontroller.h"
#include "reader/transliterator.h"

#include <QTest>

namespace {

constexpr int wordsPerLine = 120;

// Ten words of a line as the content has them (jinkim, an abbreviation, a
// ligature), repeated up to the line's length.
QString line(const QString &tenWords) {
    QStringList words;
    // Ten words a round reach 120 after twelve rounds; the cut below matters only when the round
    // size doesn't divide the length.
    while (words.size() < wordsPerLine)
        words += tenWords.split(u' ');
    return words.mid(0, wordsPerLine).join(u' ');
}

QString copticLine() {
    return line(QStringLiteral("\u2CA1\u2C93\u2CAD\u0300\u2CA3\u2C93\u2CA5\u2CA7\u2C9F\u2CA5 "
                               "\u2C81\u03E5\u2CA7\u2CB1\u2C9B\u03E5 \u2C89\u0300\u2C83\u2C9F\u2C97 "
                               "\u03E7\u2C89\u2C9B \u2C9B\u2C8F\u2C89\u2C91\u2C99\u2CB1\u2C9F\u2CA9\u2CA7 "
                               "\u2CAB\u0300\u2C9B\u2C9F\u2CA9\u03EF \u2C81\uFE26\u2C97\uFE26 "
                               "\u2C9F\u2CA9\u2C9F\u03E9 \u2CA1\u2CEA \u2C81\u2C99\u2C8F\u2C9B"));
}

QString arabicLine() {
    return line(QStringLiteral("\u0627\u0644\u0645\u0633\u064A\u062D \u0642\u0627\u0645 \u0645\u0646 "
                               "\u0628\u064A\u0646 \u0627\u0644\u0623\u0645\u0648\u0627\u062A "
                               "\u0648\u0628\u0627\u0644\u0645\u0648\u062A \u062F\u0627\u0633 "
                               "\u0627\u0644\u0645\u0648\u062A \u0648\u0627\u0644\u0630\u064A\u0646 "
                               "\u0627\u0644\u0642\u0628\u0648\u0631"));
}

} // namespace

// Time per line of 120 words: every rule over the whole line, and the cached
// look-up that a redraw of an unchanged line costs.
class BenchTransliteration : public QObject {
    Q_OBJECT

private slots:
    void transliterate_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("coptic") << Transliterator::copticColumn() << copticLine();
        QTest::newRow("arabic") << Transliterator::arabicColumn() << arabicLine();
    }

    void transliterate() {
        QFETCH(QString, column);
        QFETCH(QString, text);
        const Transliterator transliterator =
            column == Transliterator::copticColumn() ? Transliterator::coptic() : Transliterator::arabic();
        // 120 words joined by single spaces hold 119 spaces, so a sample with a stray or missing
        // space fails here before anything is timed.
        QCOMPARE(text.count(u' '), wordsPerLine - 1);
        QString result;
        QBENCHMARK {
            result = transliterator.transliterate(text);
        }
        QVERIFY(!result.isEmpty());
    }

    // Qt Test finds a test's rows by the _data suffix, so this slot needs its own function to
    // share them.
    void cachedRedraw_data() { transliterate_data(); }

    void cachedRedraw() {
        QFETCH(QString, column);
        QFETCH(QString, text);
        ReaderController controller(nullptr);
        // Asked once before the clock starts, so the benchmark times only repeated requests; the
        // result is also what the last repeat must equal.
        const QString first = controller.transliteratedText(column, text);
        QString again;
        QBENCHMARK {
            again = controller.transliteratedText(column, text);
        }
        QCOMPARE(again, first);
    }
};

QTEST_GUILESS_MAIN(BenchTransliteration)
#include "bench_transliteration.moc"
