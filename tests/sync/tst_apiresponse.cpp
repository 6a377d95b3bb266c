/*
 * Feeds the same JSON body to decodeJsonBody and decodeJsonObjectSplit and checks that the two
 * agree. answerText builds a valid answer; the data rows damage or reshape it and state for each
 * whether the split parse takes it and whether the whole parse yields an object. Where the split
 * parse takes a body, its pieces are joined again in order and compared with the whole object.
 */
#include "core/apperror.h"
#include "sync/apiresponse.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// A sync answer of `rows` rows whose texts hold what could mislead a cut between
// two rows: quotes, backslashes, brackets and commas inside strings, nested values.
QByteArray answerText(int rows, const QByteArray &data = {}) {
    QByteArray list = "[";
    for (int i = 0; i < rows; ++i) {
        // Every seventh comma stands among blanks and a line break, so a cut cannot count on
        // finding `},{` alone.
        if (i > 0)
            list += i % 7 == 0 ? " ,\n " : ",";
        list += "{\"object\":\"responses\",\"data\":{\"response_id\":" + QByteArray::number(i) +
                ",\"english\":\"a \\\"quoted\\\" ], } text, \\\\ " + QByteArray::number(i) +
                "\",\"coptic\":\"ⲁⲙⲏⲛ [{\",\"bible_reference\":[{\"type\":\"kata\",\"n\":[1,2,{}]}]}}";
    }
    list += ']';
    return "{\"page\":2,\"pages\":9,\"data\":" + (data.isEmpty() ? list : data) + ",\"note\":\"]\"}";
}

} // namespace

class TestApiResponse : public QObject {
    Q_OBJECT

private slots:
    // Parsed apart or whole, a body gives the same object and rows; one that
    // the whole parse refuses is never parsed apart, so that its reason is the
    // whole parse's.
    void splitParseAgreesWithTheWholeParse_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("split");
        QTest::addColumn<bool>("object"); // what the whole parse gives
        const QByteArray plain = answerText(6000);
        QTest::newRow("a long list") << plain << true << true;
        // The first 27 bytes are `{"page":2,"pages":9,"data":`, so mid(27) starts at the list's
        // bracket; a change to that prefix in answerText shifts the number.
        QTest::newRow("blanks around everything")
            << "\n { \"page\" : 2 ,\"data\" :\t" + answerText(6000).mid(27) << true << true;
        QTest::newRow("a short list") << answerText(20) << false << true;
        QTest::newRow("a comma before the end")
            << QByteArray(plain).replace("]}}]", "]}},]") << false << false;
        QTest::newRow("no comma between rows")
            << QByteArray(plain).replace("]}},{", "]}} {") << false << false;
        QTest::newRow("something between rows")
            << QByteArray(plain).replace("]}},{", "]}}x,{") << false << false;
        QTest::newRow("a bracket missing in a row")
            << QByteArray(plain).replace("[1,2,{}]}]}}", "[1,2,{}]}}}") << false << false;
        // Forty bytes from the end lies inside the last row's key "type", which leaves `"ty`
        // without its closing quote.
        QTest::newRow("a text that does not end") << plain.left(plain.size() - 40) << false << false;
        QTest::newRow("garbage after the object") << plain + "x" << false << false;
        QTest::newRow("the rows twice")
            << QByteArray(plain).replace("\"note\":\"]\"", "\"data\":[]") << false << true;
        QTest::newRow("rows that are no list")
            << answerText(0, "{\"x\":\"" + QByteArray(600000, 'y') + "\"}") << false << true;
        QTest::newRow("a list at the top") << "[" + plain + "]" << false << false;
    }

    void splitParseAgreesWithTheWholeParse() {
        QFETCH(QByteArray, body);
        QFETCH(bool, split);
        QFETCH(bool, object);
        // Stays empty both when the parse throws and when it gives something other than an object.
        std::optional<QJsonObject> whole;
        try {
            const QJsonValue value = decodeJsonBody(body);
            if (value.isObject())
                whole = value.toObject();
        } catch (const AppError &) {
        }
        QCOMPARE(whole.has_value(), object);
        const std::optional<SplitJsonObject> parts = decodeJsonObjectSplit(body, QLatin1StringView("data"));
        QCOMPARE(parts.has_value(), split);
        if (!parts)
            return;
        QVERIFY(whole);
        // With a single piece the joining below would prove nothing about the cuts.
        QVERIFY(parts->list.size() > 1);
        QJsonArray rows;
        for (const QJsonArray &piece : parts->list) {
            for (const QJsonValue row : piece)
                rows.append(row);
        }
        QJsonObject joined = parts->object;
        // The split object keeps its list's member as an empty array, which the joined rows then
        // replace.
        QCOMPARE(joined.value("data"), QJsonValue(QJsonArray()));
        joined.insert("data", rows);
        QCOMPARE(joined, *whole);
    }

    void invalidUtf8IsRefusedEitherWay() {
        // 0xC3 opens a two-byte character, but 0x28 is a plain bracket and cannot continue it.
        // Here the split parse throws, where it returns nothing for the bodies it declines above.
        const QByteArray body = answerText(6000).replace("ⲁⲙⲏⲛ", "\xc3\x28");
        QVERIFY_THROWS_EXCEPTION(AppError, decodeJsonObjectSplit(body, QLatin1StringView("data")));
        QVERIFY_THROWS_EXCEPTION(AppError, decodeJsonBody(body));
    }
};

QTEST_GUILESS_MAIN(TestApiResponse)
#include "tst_apiresponse.moc"
