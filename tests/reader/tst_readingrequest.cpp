/*
 * Checks how readingRequestFromReference() turns the JSON text of a reference into a
 * ReadingRequest, or refuses it with an ArgumentError. Both tests are driven by tables: accepted
 * rows compare the whole request, refused rows look for a fragment of the error message. A new
 * rule of the format therefore needs a new row and no new code.
 */
#include "core/apperror.h"
#include "reader/readingrequest.h"

#include <QTest>

// Lets a whole ReadingRequest be a column of the data table and be read back with QFETCH.
Q_DECLARE_METATYPE(ReadingRequest)

class TestReadingRequest : public QObject {
    Q_OBJECT

private slots:
    // Fields that an expected request does not name keep their defaults, and the comparison covers
    // the whole request, so a row also checks that nothing else was filled in.
    void accepted_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<ReadingRequest>("request");
        QTest::newRow("kata")
            << "[{\"type\":\"kata\",\"kataType\":3,\"date\":\"today\",\"readingType\":1,\"readingTime\":2}]"
            << ReadingRequest{.type = "kata",
                              .kataType = Season::lent,
                              .date = "today",
                              .readingType = 1,
                              .readingTime = 2};
        // The range is 3:16 to 4:2. The end verse may be smaller than the start verse because the
        // chapters differ.
        QTest::newRow("import_bible with its numbers as texts")
            << "[{\"type\":\"import_bible\",\"import_bible\":{\"bible_book_id\":\"700\",\"start_chapter\":"
               "\"3\","
               "\"end_chapter\":\"4\",\"start_verse\":\"16\",\"end_verse\":\"2\"}}]"
            << ReadingRequest{.type = "import_bible",
                              .bibleRange = BibleRange{.bibleBookId = 700,
                                                       .startChapter = 3,
                                                       .endChapter = 4,
                                                       .startVerse = 16,
                                                       .endVerse = 2}};
        QTest::newRow("absent and null range values count as 0")
            << "[{\"type\":\"import_bible\",\"import_bible\":{\"bible_book_id\":\"700\",\"end_verse\":null}}]"
            << ReadingRequest{.type = "import_bible", .bibleRange = BibleRange{.bibleBookId = 700}};
        // A null season becomes Season::undefined, whereas a null type, date or readingType is
        // simply left unset, as the last row shows.
        QTest::newRow("null kataType is the undefined season")
            << "[{\"type\":\"kata\",\"kataType\":null,\"date\":\"12\"}]"
            << ReadingRequest{.type = "kata", .kataType = Season::undefined, .date = "12"};
        // The first element alone is read: the text "more" behind it does no harm, though a text
        // in first place is refused.
        QTest::newRow("absent keys are none, other keys ignored")
            << "[{\"type\":\"kata\",\"note\":5}, \"more\"]" << ReadingRequest{.type = "kata"};
        QTest::newRow("null texts are none")
            << "[{\"type\":null,\"date\":null,\"readingType\":null}]" << ReadingRequest{};
    }
    void accepted() {
        QFETCH(QString, json);
        QFETCH(ReadingRequest, request);
        QVERIFY(readingRequestFromReference(json) == request);
    }

    // Each fails the request, and with it the book that holds it.
    void refused_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("error");
        QTest::newRow("not JSON") << "kata"
                                  << "not JSON";
        // This row and the next two share one message: whatever the text holds, its first element
        // must be an object in an array.
        QTest::newRow("an object, not an array") << "{\"type\":\"kata\"}"
                                                 << "first element";
        QTest::newRow("an empty array") << "[]"
                                        << "first element";
        QTest::newRow("first element a text") << "[\"kata\"]"
                                              << "first element";
        QTest::newRow("type a number") << "[{\"type\":1}]"
                                       << "\"type\" is not a text";
        QTest::newRow("date a number") << "[{\"type\":\"kata\",\"date\":5}]"
                                       << "\"date\" is not a text";
        QTest::newRow("readingType a text") << "[{\"readingType\":\"1\"}]"
                                            << "\"readingType\" is not a whole number";
        QTest::newRow("readingTime a fraction") << "[{\"readingTime\":1.5}]"
                                                << "\"readingTime\" is not a whole number";
        // 6 and -1 are whole numbers that name no season, so they get another message than the
        // text "3", which fails on its type.
        QTest::newRow("kataType 6") << "[{\"kataType\":6}]"
                                    << "\"kataType\" is not a season";
        QTest::newRow("kataType -1") << "[{\"kataType\":-1}]"
                                     << "\"kataType\" is not a season";
        QTest::newRow("kataType a text") << "[{\"kataType\":\"3\"}]"
                                         << "\"kataType\" is not a whole number";
        QTest::newRow("import_bible a text") << "[{\"import_bible\":\"3:16\"}]"
                                             << "\"import_bible\" is not an object";
        QTest::newRow("import_bible null") << "[{\"import_bible\":null}]"
                                           << "\"import_bible\" is not an object";
        // The range turns the usual rule round: its values must be texts that hold digits, while
        // readingType and its like must be JSON numbers.
        QTest::newRow("range value a JSON number") << "[{\"import_bible\":{\"start_chapter\":5}}]"
                                                   << "\"start_chapter\" is not a text";
        // Refused as a whole, not read as 12 up to the first letter.
        QTest::newRow("range value not digits") << "[{\"import_bible\":{\"end_verse\":\"12a\"}}]"
                                                << "\"end_verse\" is not a number";
        // The value is far above 2147483647, the largest 32-bit integer, and must fail instead of
        // wrapping round to some other verse.
        QTest::newRow("range value beyond 32 bits")
            << "[{\"import_bible\":{\"start_verse\":\"99999999999999\"}}]"
            << "\"start_verse\" is not a number";
    }
    void refused() {
        QFETCH(QString, json);
        QFETCH(QString, error);
        try {
            (void)readingRequestFromReference(json);
            // Reached when nothing was thrown. An exception of another type is not caught below
            // and so does not pass for a refusal.
            QFAIL("accepted");
        } catch (const ArgumentError &failure) {
            QVERIFY2(failure.message().contains(error), qPrintable(failure.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestReadingRequest)
#include "tst_readingrequest.moc"
