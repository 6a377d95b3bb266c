/*
 * Checks a JSON value type that keeps the keys of an object in the order they were inserted or
 * read. One table goes from values to text and, where possible, back to an equal value; the other
 * goes from text to a value and back to the compact form. Texts that are not strict JSON must give
 * no value at all.
 */
#include "core/orderedjson.h"

#include <QTest>

// Lets the type travel through QVariant, in which the test tables keep their columns.
Q_DECLARE_METATYPE(OrderedJson)

class TestOrderedJson : public QObject {
    Q_OBJECT

private slots:
    void keysKeepInsertionOrder() {
        OrderedJson json;
        // Each insert returns the object, so the calls can be chained; a null pointer becomes the
        // JSON null.
        json.insert("z", 1).insert("a", OrderedJson::fromStrings({"x", "y"})).insert("m", nullptr);
        QCOMPARE(json.toJson(), QStringLiteral("{\"z\":1,\"a\":[\"x\",\"y\"],\"m\":null}"));
    }

    void values_data() {
        QTest::addColumn<OrderedJson>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("true") << OrderedJson(true) << "true";
        // This is one beyond 2 to the power of 53 in size, which a double cannot hold, so a detour
        // through double would change the last digit.
        QTest::newRow("negative") << OrderedJson(qint64(-9007199254740993)) << "-9007199254740993";
        QTest::newRow("whole double") << OrderedJson(3.0) << "3";
        QTest::newRow("fraction") << OrderedJson(0.1) << "0.1";
        // JSON has no notation for NaN, so null is written in its place.
        QTest::newRow("nan") << OrderedJson(std::nan("")) << "null";
        QTest::newRow("escapes") << OrderedJson(QStringLiteral("a\"b\\c\nd\te\x01"))
                                 << "\"a\\\"b\\\\c\\nd\\te\\u0001\"";
        QTest::newRow("non-ascii kept")
            << OrderedJson(QStringLiteral("ⲁ ع 中")) << QStringLiteral("\"ⲁ ع 中\"");
        QTest::newRow("empty object") << OrderedJson::object() << "{}";
        QTest::newRow("empty array") << OrderedJson::array() << "[]";
    }

    void values() {
        QFETCH(OrderedJson, value);
        QFETCH(QString, expected);
        // NaN comes out as null and 3.0 as "3", and neither text tells what the value was, so
        // these two are not read back.
        QCOMPARE(value.toJson(), expected);
        // What was written reads back equal, where JSON can say it.
        if (expected != QLatin1String("null") && expected != QLatin1String("3"))
            QCOMPARE(OrderedJson::fromJson(expected), std::optional<OrderedJson>(value));
    }

    void readsTextsInTheirKeyOrder_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written"); // empty: not JSON
        // Spaces outside the texts vanish, the keys stay as z, a, m, and -2.5e3 is written out as
        // -2500.
        QTest::newRow("keys out of alphabetical order")
            << " {\"z\" : 1, \"a\":[ \"x\" ,null,true], \"m\":{\"b\":-2.5e3}}\n"
            << "{\"z\":1,\"a\":[\"x\",null,true],\"m\":{\"b\":-2500}}";
        // The escapes for A and the slash become plain characters and the surrogate pair one
        // character, U+1F600; only the line break needs its escape again.
        QTest::newRow("escapes and a surrogate pair")
            << "\"\\u0041\\/\\ud83d\\ude00\\n\"" << QStringLiteral("\"A/\U0001F600\\n\"");
        // This is 2 to the power of 64. It is read as a double, and the shortest digits that
        // identify that double are padded with zeros.
        QTest::newRow("integer beyond 64 bits") << "18446744073709551616"
                                                << "18446744073709552000";
        QTest::newRow("trailing comma") << "[1,]"
                                        << "";
        QTest::newRow("two values") << "1 2"
                                    << "";
        QTest::newRow("leading zero") << "01"
                                      << "";
        QTest::newRow("unquoted key") << "{a:1}"
                                      << "";
        QTest::newRow("raw line break in a text") << "\"a\nb\""
                                                  << "";
        QTest::newRow("unterminated") << "{\"a\":\"b"
                                      << "";
        // The brackets balance, so only the limit on nesting can refuse this text.
        QTest::newRow("too deep") << QString(100, u'[') + QString(100, u']') << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void readsTextsInTheirKeyOrder() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const std::optional<OrderedJson> value = OrderedJson::fromJson(text);
        QCOMPARE(value.has_value(), !written.isEmpty());
        if (value)
            QCOMPARE(value->toJson(), written);
    }
};

QTEST_GUILESS_MAIN(TestOrderedJson)
#include "tst_orderedjson.moc"
