#include "core/orderedjson.h"

#include <QTest>

Q_DECLARE_METATYPE(OrderedJson)

class TestOrderedJson : public QObject {
    Q_OBJECT

private slots:
    void keysKeepInsertionOrder() {
        OrderedJson json;
        json.insert("z", 1).insert("a", OrderedJson::fromStrings({"x", "y"})).insert("m", nullptr);
        QCOMPARE(json.toJson(), QStringLiteral("{\"z\":1,\"a\":[\"x\",\"y\"],\"m\":null}"));
    }

    void values_data() {
        QTest::addColumn<OrderedJson>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("true") << OrderedJson(true) << "true";
        QTest::newRow("negative") << OrderedJson(qint64(-9007199254740993)) << "-9007199254740993";
        QTest::newRow("whole double") << OrderedJson(3.0) << "3";
        QTest::newRow("fraction") << OrderedJson(0.1) << "0.1";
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
        QCOMPARE(value.toJson(), expected);
    }
};

QTEST_GUILESS_MAIN(TestOrderedJson)
#include "tst_orderedjson.moc"
