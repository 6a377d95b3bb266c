/*
 * Feeds text rows through the Coptic and the Arabic transliterator, checks that malformed rule
 * keys are refused at construction, and checks the two rule tables for reach and uniqueness. A
 * slot whose name ends in _data fills the columns that the slot of the same name fetches, so
 * column names and types must agree between the two. Rules run in table order and a later rule
 * reads what an earlier one wrote; many rows, and the table check at the end, depend on that
 * order.
 */
#include "core/apperror.h"
#include "reader/transliterationtables.h"
#include "reader/transliterator.h"

#include <QSet>
#include <QTest>

// Texts are written with \u escapes: combining marks are invisible otherwise, and
// several inputs differ only in them. The tag of a row says what it shows.
class TestTransliterator : public QObject {
    Q_OBJECT

private slots:
    void transliterate_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString coptic = Transliterator::copticColumn();
        const QString arabic = Transliterator::arabicColumn();

        // The short form has to become the whole word before the single letters are read, so that
        // it ends in the same text as the word written out in the next row.
        QTest::newRow("abbreviation expands, then its letters")
            << coptic << QStringLiteral("\u2C81\uFE26\u2C99\uFE26") << QStringLiteral("am\u0113n");
        QTest::newRow("plain word") << coptic << QStringLiteral("\u2C81\u2C99\u2C8F\u2C9B")
                                    << QStringLiteral("am\u0113n");
        // The letter with its mark gives "eph", then come "n", the pair "ou" and "ti".
        QTest::newRow("jinkim consonant, pair, single letters")
            << coptic << QStringLiteral("\u2CAB\u0300\u2C9B\u2C9F\u2CA9\u03EF") << QStringLiteral("ephnouti");
        QTest::newRow("ou pair") << coptic << QStringLiteral("\u2C9F\u2CA9\u2C9F\u03E9")
                                 << QStringLiteral("ouoh");
        // The same letter gives "v" here and "b" in the next row; the letter after it decides.
        QTest::newRow("b before a vowel") << coptic << QStringLiteral("\u2C83\u2C81") << QStringLiteral("va");
        QTest::newRow("b before a consonant")
            << coptic << QStringLiteral("\u2C83\u2CA3") << QStringLiteral("br");
        QTest::newRow("two blanks kept")
            << coptic << QStringLiteral("\u2C81\u2C99\u2C8F\u2C9B  \u2C81\u2C99\u2C8F\u2C9B")
            << QStringLiteral("am\u0113n  am\u0113n");
        QTest::newRow("outer blanks kept")
            << coptic << QStringLiteral(" \u2C81\u2C99\u2C8F\u2C9B ") << QStringLiteral(" am\u0113n ");
        QTest::newRow("value with a blank")
            << coptic << QStringLiteral("\u2CA5\uFE26\u2CA9\uFE26\u2C9B\uFE26")
            << QStringLiteral("sen the\u014D");
        // A rule goes through the text once, from left to right: the first two letters become one
        // and the third is left over. Repeating the rule until nothing changes would give "e".
        QTest::newRow("ee reduced in one pass") << coptic << QStringLiteral("eee") << QStringLiteral("ee");
        // The capital at the start makes this a name, and the name rule can see that only after
        // the abbreviation has been expanded. The next row has the same letters in lower case and
        // comes out as "zaviz".
        QTest::newRow("name rule sees an expansion")
            << coptic << QStringLiteral("\u2C86\uFE26\u2C81\uFE26\u2C87\uFE26") << QStringLiteral("Daved");
        QTest::newRow("lower case has no name rule")
            << coptic << QStringLiteral("\u2C87\uFE26\u2C81\uFE26\u2C87\uFE26") << QStringLiteral("zaviz");
        // The mark U+FE26 in the result comes from the rule's value, so no later rule may strip
        // it.
        QTest::newRow("value keeps its macron")
            << coptic << QStringLiteral("\u03E2\uFE26\u2C97\uFE26") << QStringLiteral("Sh\uFE26lel");
        QTest::newRow("numeral seven")
            << coptic << QStringLiteral("\u2C8D\u0305") << QStringLiteral("shashf");
        // Here the grave stands before its letter, while in the jinkim row above it follows the
        // letter. Both orders have to give the leading "e".
        QTest::newRow("grave written before shai")
            << coptic << QStringLiteral("\u0300\u03E3\u2C81") << QStringLiteral("esha");
        QTest::newRow("latin passes, at sign becomes colon")
            << coptic << QStringLiteral("Hello, world! a@b") << QStringLiteral("Hello, world! a:b");
        // The longer abbreviations that the shorter ones inside them used to swallow.
        QTest::newRow("kyrie eleison") << coptic << QStringLiteral("\u2C95\uFE26\u2C89\uFE26\u2C9B\uFE26")
                                       << QStringLiteral("kerie \u00E9le\u0113son");
        // The capital forms have rows of their own because they are other code points and need
        // their own rules.
        QTest::newRow("Kyrie eleison") << coptic << QStringLiteral("\u2C94\uFE26\u2C89\uFE26\u2C9B\uFE26")
                                       << QStringLiteral("Kerie \u00E9le\u0113son");
        QTest::newRow("praxis") << coptic << QStringLiteral("\u2CA1\uFE26\u2CA3\uFE26\u2C81\uFE26")
                                << QStringLiteral("praxis");
        QTest::newRow("Praxis") << coptic << QStringLiteral("\u2CA0\uFE26\u2CA3\uFE26\u2C81\uFE26")
                                << QStringLiteral("Praxis");
        QTest::newRow("cherubim") << coptic << QStringLiteral("\u2CAD\u0305\u2C89\u0305\u2CA3\uFE26")
                                  << QStringLiteral("sherouvim");
        QTest::newRow("Cherubim") << coptic << QStringLiteral("\u2CAC\uFE26\u2C89\u0305\u2CA3\uFE26")
                                  << QStringLiteral("Sherouvim");
        QTest::newRow("abba") << coptic << QStringLiteral("\u2C81\u2C83\u2C83\u2C81")
                              << QStringLiteral("avva");
        // ... and the shorter ones still work on their own.
        QTest::newRow("kyrie") << coptic << QStringLiteral("\u2C95\uFE26\u2C89\uFE26")
                               << QStringLiteral("kerie");
        // These are the first four code units of the "praxis" row, so the longer key must be tried
        // first, and this one must still match when the rest does not follow.
        QTest::newRow("pater") << coptic << QStringLiteral("\u2CA1\uFE26\u2CA3\uFE26")
                               << QStringLiteral("pat\u0113r");
        QTest::newRow("chere") << coptic << QStringLiteral("\u2CAD\u0305\u2C89\u0305")
                               << QStringLiteral("shere");

        QTest::newRow("waw alone starts a word") << arabic << QStringLiteral("\u0648") << QStringLiteral("w");
        QTest::newRow("waw after a letter")
            << arabic << QStringLiteral("\u0628\u0648") << QStringLiteral("b\u016B");
        QTest::newRow("waw after w") << arabic << QStringLiteral("\u0648\u0648") << QStringLiteral("wu");
        // The first waw becomes "w" as a word start. The third one has a waw before it in the text
        // the look-behind rule reads, so it becomes the long vowel. The second follows "w", which
        // is excluded, and is left to the plain rule, which gives "u".
        QTest::newRow("look-behind reads the text before the rule")
            << arabic << QStringLiteral("\u0648\u0648\u0648") << QStringLiteral("wu\u016B");
        // After the dollar sign the waw is neither a word start nor open to the look-behind rule,
        // so the plain "u" remains.
        QTest::newRow("dollar is in the excluded set")
            << arabic << QStringLiteral("$\u0648") << QStringLiteral("$u");
        // The newline does not start a word and is not in the excluded set either, so the waw is
        // long, as it is after a letter. After the blank in the next row it is "w".
        QTest::newRow("a newline is no word edge")
            << arabic << QStringLiteral("\u0628\n\u0648") << QStringLiteral("b\n\u016B");
        QTest::newRow("a blank is a word edge")
            << arabic << QStringLiteral("\u0628 \u0648") << QStringLiteral("b w");
        QTest::newRow("decimal separator")
            << arabic << QStringLiteral("\u0663\u066B\u0665") << QStringLiteral("3.5");
        QTest::newRow("thousands separator")
            << arabic << QStringLiteral("\u0661\u066C\u0660\u0660\u0660") << QStringLiteral("1,000");
        // The match takes in the characters on both sides of the braces, so "N" and "d" vanish
        // with them. The signs are also the reverse of the unbraced ones: decimal gives a comma
        // here and thousands a full stop.
        QTest::newRow("braced decimal separator")
            << arabic << QStringLiteral("N{\u066B}d") << QStringLiteral(",");
        QTest::newRow("braced thousands separator")
            << arabic << QStringLiteral("N{\u066C}d") << QStringLiteral(".");
        // The first match uses up the second "N", so the second brace has no class character left
        // before it. Its separator then falls to the plain rule and becomes a full stop, with the
        // braces and the "d" kept.
        QTest::newRow("braced matches do not overlap")
            << arabic << QStringLiteral("N{\u066B}N{\u066B}d") << QStringLiteral(",{.}d");
        QTest::newRow("braces need a class character")
            << arabic << QStringLiteral("x{\u066B}d") << QStringLiteral("x{.}d");
        QTest::newRow("letters and vowel marks")
            << arabic << QStringLiteral("\u0645\u064E\u0631\u0652\u062D\u064E\u0628\u064B\u0627")
            << QStringLiteral("mar\u1E25aban\u0101");
        QTest::newRow("question mark") << arabic << QStringLiteral("\u061F") << QStringLiteral("?");
    }

    // Any column name other than the Coptic one selects the Arabic rules. The check of column()
    // shows that the factory reports the name the row was written for.
    void transliterate() {
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const Transliterator transliterator =
            column == Transliterator::copticColumn() ? Transliterator::coptic() : Transliterator::arabic();
        QCOMPARE(transliterator.column(), column);
        QCOMPARE(transliterator.transliterate(text), expected);
    }

    // Without rules the answer is a fixed text, not an exception and not the input unchanged. It
    // comes even for a null string, so the rules are looked at before the text. The table check
    // below has to step around this.
    void noRulesIsAnError() {
        QCOMPARE(Transliterator().transliterate(QStringLiteral("abc")),
                 QStringLiteral("Error transliterating"));
        const Transliterator withColumn(Transliterator::copticColumn(), {});
        QCOMPARE(withColumn.column(), Transliterator::copticColumn());
        QCOMPARE(withColumn.transliterate(QString()), QStringLiteral("Error transliterating"));
    }

    // The kind of match travels as an int and is cast back in the test. Each key lacks something
    // its kind needs: any text at all, the caret, the text behind the caret, the closing bracket
    // of the look-behind, or the classes around the braces.
    void unreadableKeyIsRefused_data() {
        QTest::addColumn<int>("match");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty literal") << int(RuleMatch::Literal) << QString();
        QTest::newRow("word start without caret") << int(RuleMatch::WordStart) << QStringLiteral("w");
        QTest::newRow("word start of nothing") << int(RuleMatch::WordStart) << QStringLiteral("^");
        QTest::newRow("look-behind unclosed") << int(RuleMatch::AfterNoneOf) << QStringLiteral("(?<=[^ab)w");
        QTest::newRow("classes missing") << int(RuleMatch::BetweenClassChars) << QStringLiteral("{x}");
    }

    void unreadableKeyIsRefused() {
        QFETCH(int, match);
        QFETCH(QString, key);
        const TransliterationRule rules[] = {{static_cast<RuleMatch>(match), key, u"v"}};
        // The constructor itself must throw, so a bad key shows up before any text is
        // transliterated.
        QVERIFY_THROWS_EXCEPTION(ArgumentError, Transliterator(QStringLiteral("x"), rules));
    }

    void tables_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("count");
        QTest::newRow("coptic") << Transliterator::copticColumn() << int(copticRuleCount);
        QTest::newRow("arabic") << Transliterator::arabicColumn() << int(arabicRuleCount);
    }

    // Besides the counts and unique keys: every plain rule must still take effect
    // on its own key. A rule whose key an earlier, shorter key swallows never
    // fires, and the text comes out different from what its value would give.
    // Keys are put after "l", after which no context rule fires (it is in the
    // look-behind's excluded set and is no word start) and which no rule reads.
    void tables() {
        QFETCH(QString, column);
        QFETCH(int, count);
        const auto rules = column == Transliterator::copticColumn() ? copticTransliterationRules()
                                                                    : arabicTransliterationRules();
        QCOMPARE(int(rules.size()), count);

        QSet<QString> keys;
        QStringList unreached;
        const Transliterator whole(column, rules);
        QCOMPARE(whole.ruleCount(), count);
        for (std::size_t i = 0; i < rules.size(); ++i) {
            const QString key = rules[i].key.toString();
            QVERIFY2(!keys.contains(key), qPrintable(QStringLiteral("twice: ") + key));
            keys.insert(key);
            // Context rules are checked for a unique key and no further, since their key is a
            // pattern and not text that could be fed in.
            if (rules[i].match != RuleMatch::Literal)
                continue;
            // What the rule writes is still read by the rules behind it, so the expected text is
            // the value run through the rest of the table. An abbreviation's value, for example,
            // is turned into Latin letters there.
            const QString value = QStringLiteral("l") + rules[i].value.toString();
            const Transliterator rest(column, rules.subspan(i + 1));
            // Behind the last rule the rest is empty and would answer with the error text, so the
            // value itself is expected.
            const QString expected = rest.ruleCount() == 0 ? value : rest.transliterate(value);
            // The full table gets the key instead of the value. If an earlier rule takes a part of
            // the key, the two texts differ and the rule counts as unreached.
            if (whole.transliterate(QStringLiteral("l") + key) != expected)
                unreached.append(QString::number(i + 1));
        }
        // Comparing the whole list at the end makes one failure name the unreached rules together,
        // by their position counted from one.
        QCOMPARE(unreached, QStringList());
    }
};

// No window system is needed for work on strings. The moc include after this line is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTransliterator)
#include "tst_transliterator.moc"
