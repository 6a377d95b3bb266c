/*
 * Checks gunzip on data packed by gzipCompress and on input that is damaged or of another format.
 * The table gives each input a size limit and either the expected bytes or a piece of the error
 * message, and inflate reads an empty message as the sign that unpacking must succeed.
 */
#include "core/apperror.h"
#include "fixtures/gzipcompress.h"
#include "sync/gzip.h"

#include <QTest>

class TestGzip : public QObject {
    Q_OBJECT

private slots:
    void inflate_data() {
        QTest::addColumn<QByteArray>("compressed");
        QTest::addColumn<qsizetype>("maxSize");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("failure");
        const QByteArray text = QByteArray("ⲁⲙⲏⲛ آمين Amen ").repeated(200);
        const QByteArray member = gzipCompress(text);
        QTest::newRow("one member") << member << qsizetype(1 << 20) << text << QString();
        // The limit is inclusive: output of exactly maxSize bytes passes, while one byte less
        // makes the same member fail.
        QTest::newRow("exactly at the limit") << member << text.size() << text << QString();
        QTest::newRow("two members follow each other")
            << member + gzipCompress("tail") << qsizetype(1 << 20) << text + "tail" << QString();
        QTest::newRow("one byte over the limit")
            << member << text.size() - 1 << QByteArray() << QString("inflates to more than");
        QTest::newRow("cut short") << member.left(member.size() / 2) << qsizetype(1 << 20) << QByteArray()
                                   << QString("ends early");
        QTest::newRow("empty") << QByteArray() << qsizetype(1 << 20) << QByteArray() << QString("ends early");
        // qCompress puts four length bytes before its zlib stream; mid(4) drops them and leaves
        // plain zlib data without a gzip header.
        QTest::newRow("zlib rather than gzip")
            << qCompress(text).mid(4) << qsizetype(1 << 20) << QByteArray() << QString("not valid gzip");
        QTest::newRow("garbage after a member")
            << member + "garbage" << qsizetype(1 << 20) << QByteArray() << QString("not valid gzip");
    }

    void inflate() {
        QFETCH(QByteArray, compressed);
        QFETCH(qsizetype, maxSize);
        QFETCH(QByteArray, expected);
        QFETCH(QString, failure);
        try {
            const QByteArray inflated = gunzip(compressed, maxSize);
            QVERIFY2(failure.isEmpty(), "inflated what it should have refused");
            QCOMPARE(inflated, expected);
        } catch (const AppError &error) {
            // An AppError passes only in a row that expects one, and its message must contain the
            // given text.
            QVERIFY2(!failure.isEmpty() && error.message().contains(failure), qPrintable(error.message()));
        }
    }

    void bombStopsAtTheLimit() {
        // 64 MiB of zeros pack into a few dozen kilobytes.
        const QByteArray bomb = gzipCompress(QByteArray(64 * 1024 * 1024, '\0'));
        // The packed input is smaller than the limit used below, so only the inflated size can
        // exceed it.
        QVERIFY(bomb.size() < 1024 * 1024);
        QVERIFY_THROWS_EXCEPTION(AppError, (void)gunzip(bomb, 1024 * 1024));
    }
};

QTEST_GUILESS_MAIN(TestGzip)
#include "tst_gzip.moc"
