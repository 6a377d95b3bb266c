/*
 * Compares hex digests and a plain byte conversion with known lower-case texts; the digests are
 * computed while the data table is built, and the test function only compares.
 */
#include "core/hex.h"

#include <QTest>

class TestHex : public QObject {
    Q_OBJECT

private slots:
    void digests_data() {
        QTest::addColumn<QString>("digest");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sha1 of a signing text") << sha1Hex("TESTSIGNKEY01|2024:12:31:23:59")
                                                << QStringLiteral("fd8d42d7d08aeec62169326ea4d8d928bafb7173");
        QTest::newRow("md5 of a role word")
            << md5Hex("team") << QStringLiteral("f894427cc1c571f79da49605ef8b112f");
        // The length is given because the zero byte would otherwise end the literal after one
        // byte.
        QTest::newRow("a byte below 16 keeps its leading zero")
            << bytesToHex(QByteArray("\x0a\x00\xff", 3)) << QStringLiteral("0a00ff");
    }

    void digests() {
        QFETCH(QString, digest);
        QFETCH(QString, expected);
        QCOMPARE(digest, expected);
    }
};

QTEST_GUILESS_MAIN(TestHex)
#include "tst_hex.moc"
