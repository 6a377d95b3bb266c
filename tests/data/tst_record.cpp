/*
 * Checks how database rows become typed records and back: value conversion by column type, key
 * lookup with and without a prefix, JSON and text forms, equality and hashing, joins and the row
 * reader. Most cases build a row or record in memory and compare the result, while the round trip
 * and outer join cases write to a database file in a temporary directory. The helpers go the
 * opposite way to the mapping under test: they build a filled record, turn it into stored values
 * and insert it, so that reading it back can be compared with the start. Test slots share no
 * state, and each one builds its own rows, records or database.
 */
#include "data/appdatabase.h"
#include "data/bookcontent.h"
#include "data/bookdata.h"
#include "data/datetimecodec.h"
#include "data/internalday.h"
#include "data/internalreading.h"
#include "data/internalsunday.h"
#include "data/response.h"
#include "data/sectiondata.h"
#include "data/subsectiondata.h"
#include "data/update.h"
#include "support/awaitsync.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

// QTest keeps the cells of a data table as QVariant, so both types must be declared as metatypes
// before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(SqlValue)
Q_DECLARE_METATYPE(OrderedJson)

// Failure messages show records in their text form.
template <class R>
requires requires(const R &record) {
    // Limits the overload to types with a record() member; without the constraint the template
    // would offer itself for every type that QTest prints.
    record.record();
}
// QTest takes over the returned buffer and frees it with delete[], so the text has to be a qstrdup
// copy and not a pointer into the temporary byte array.
char *toString(const R &record) {
    return qstrdup(record.toString().toUtf8().constData());
}

namespace {

// Names and values are matched by position, so both lists must have the same order and length.
SqlRow rowOf(const QStringList &names, const SqlValues &values) {
    return SqlRow(SqlRow::makeColumns(names), values);
}

// The map-of-columns value under one key, or a null OrderedJson when absent.
OrderedJson entryOf(const OrderedJson &json, const QString &key) {
    // The result of asObject() is dereferenced unchecked: the caller must pass a map of columns,
    // not a plain value or null.
    for (const auto &[name, value] : *json.asObject()) {
        if (name == key)
            return value;
    }
    // An absent key and a key that holds null give the same answer here, so a test that must tell
    // them apart has to look at the keys themselves.
    return {};
}

// The stored form of a record field, for writing a record back into its table.
SqlValue storedValue(const RecordValue &value) {
    if (const auto *integer = std::get_if<qint64>(&value))
        return *integer;
    if (const auto *real = std::get_if<double>(&value))
        return *real;
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    // Date-times go into the file as whole seconds, so a fraction of a second would not survive a
    // write and a read.
    if (const auto *dateTime = std::get_if<QDateTime>(&value))
        return DateTimeCodec::toStoredSeconds(*dateTime);
    // A null field matches none of the branches above and ends up as an SQL null.
    return {};
}

// A record of that table with every field set to a value of its column type,
// distinct per column (date-times in whole seconds, as the file holds them).
Record fullRecord(TableKind kind, int seed) {
    QList<RecordValue> values;
    const Table table(kind);
    const QList<TableColumn> &columns = table.columns();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        // The seed sets the hundreds and the column index the rest: seed 1 gives 100, 101, 102 and
        // seed 2 gives 200, 201, 202. Two seeds therefore never share a value in a table of up to
        // 100 columns, and a swap of two columns of the same type shows up.
        const int n = seed * 100 + int(i);
        switch (columns[i].type) {
        case ColumnType::integer:
            values.append(qint64(n));
            break;
        case ColumnType::text:
            // The check mark lies outside Latin-1, so a text that loses its encoding on the way to
            // the file or back no longer compares equal.
            values.append(QStringLiteral("text %1 ✓").arg(n));
            break;
        case ColumnType::real:
            // A quarter has an exact binary form, so the value can be compared with == after the
            // round trip.
            values.append(n + 0.25);
            break;
        case ColumnType::dateTime:
            values.append(QDateTime::fromSecsSinceEpoch(1'700'000'000 + n, Qt::LocalTime));
            break;
        }
    }
    return Record(kind, values);
}

// Writes every field of the record by plain SQL, bound as parameters. The loop fills names, marks
// and values in step, which keeps the nth placeholder tied to the nth column.
void insert(AppDatabase &database, const Record &record) {
    const Table table(record.kind());
    QStringList names;
    QStringList marks;
    SqlValues values;
    for (qsizetype i = 0; i < record.values().size(); ++i) {
        names.append(AppDatabase::quoteIdentifier(table.columnNames()[i]));
        marks.append(QStringLiteral("?"));
        values.append(storedValue(record.values()[i]));
    }
    awaitSync(database.customStatement(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(AppDatabase::quoteIdentifier(table.tableName()), names.join(u','), marks.join(u',')),
        values));
}

// Writes two records to one table and reads them back by a typed select and by a custom one. The
// table must be empty at the start, since exactly two rows are expected. A failed QCOMPARE leaves
// this helper but not its caller, so the tables after it are still checked.
template <class R> void checkRoundTrip(AppDatabase &database) {
    const Record first = fullRecord(R::tableKind, 1);
    const Record second = fullRecord(R::tableKind, 2);
    insert(database, first);
    insert(database, second);

    const Table table = database.table(R::tableKind);
    // Some tables have a join alias and some do not. The same aliased object must serve both the
    // select and the reads below, because the alias decides which keys the row carries.
    const Table aliased = table.joinAlias() ? table.createAliased(*table.joinAlias()) : table;
    // Ordering by the second column fixes which row comes first: it is built from 101 in the first
    // record and 201 in the second, and numbers, texts and times all sort that way.
    const auto typed = awaitSync(database.select(Select(aliased).orderBy(aliased.columns().at(1))));
    QCOMPARE(typed.size(), 2);
    QCOMPARE(typed.at(0).readTable<R>(aliased), R(first));
    // The second row goes through the nullable reader, so both ways of reading are covered with a
    // row that is present.
    QCOMPARE(typed.at(1).readTableOrNull<R>(aliased), std::optional<R>(R(second)));

    // Custom selects carry the bare names, in the file's physical order.
    const auto plain = awaitSync(database.customSelect(
        QStringLiteral("SELECT * FROM %1").arg(AppDatabase::quoteIdentifier(table.tableName()))));
    // This select has no ORDER BY, so the rows are compared as a set. That relies on qHash and
    // operator== of the record type agreeing with each other.
    QSet<R> read;
    for (const SqlRow &row : plain)
        read.insert(R::fromRow(row));
    QCOMPARE(read, (QSet<R>{R(first), R(second)}));
}

// The record holds its column's own name as the text of that column, and
// nothing else: the field, its accessor and the column meet.
template <class R>
void checkOnlyText(const R &record, const QString &column, const std::optional<QString> &readBack) {
    // The caller passes the accessor's result, because a template over the record type cannot name
    // the accessor. For the column english, the field must read back as english and the JSON must
    // hold just english="english" besides nulls.
    QCOMPARE(readBack, std::optional<QString>(column));
    QStringList set;
    const OrderedJson json = record.toJson();
    for (const auto &[name, value] : *json.asObject()) {
        if (value.toJson() != QStringLiteral("null"))
            set.append(name + u'=' + value.toJson());
    }
    QCOMPARE(set, QStringList{column + QStringLiteral("=\"") + column + u'"'});
}

} // namespace

// QTest runs the private slots as tests and pairs conversions_data with conversions by name: the
// first fills the table, the second runs once per row of it.
class TestRecord : public QObject {
    Q_OBJECT

private slots:
    void conversions_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<SqlValue>("stored");
        QTest::addColumn<OrderedJson>("expected"); // null: the mapping fails
        // The flag cannot be replaced by a null expectation: the row "null stays null" expects
        // null from a mapping that succeeds.
        QTest::addColumn<bool>("fails");

        // The column name selects the conversion, as each column of book has its own type: lines
        // and released are integers, english is text, price is real and updated_at is a date-time.
        const auto ok = [](const char *name, const char *column, SqlValue stored, OrderedJson expected) {
            QTest::newRow(name) << QString::fromLatin1(column) << stored << expected << false;
        };
        const auto error = [](const char *name, const char *column, SqlValue stored) {
            QTest::newRow(name) << QString::fromLatin1(column) << stored << OrderedJson() << true;
        };
        ok("null stays null", "lines", SqlValue(), OrderedJson());
        ok("integer unchanged", "lines", SqlValue(qint64(-5)), qint64(-5));
        ok("real truncated", "released", SqlValue(1.9), qint64(1));
        ok("negative real toward zero", "released", SqlValue(-1.9), qint64(-1));
        // The lowest 64-bit integer, -2^63, has an exact double form and must pass. The next row
        // is 2^63, one more than the largest qint64, and must fail, so the two limits are not
        // symmetric.
        ok("lowest real", "released", SqlValue(-9223372036854775808.0), std::numeric_limits<qint64>::min());
        error("real beyond 64 bits", "released", SqlValue(9223372036854775808.0));
        error("NaN", "released", SqlValue(std::nan("")));
        error("infinity", "released", SqlValue(std::numeric_limits<double>::infinity()));
        ok("digits", "lines", SqlValue("42"), qint64(42));
        ok("signed digits", "lines", SqlValue("+42"), qint64(42));
        ok("negative digits", "lines", SqlValue("-42"), qint64(-42));
        ok("lowest digits", "lines", SqlValue("-9223372036854775808"), std::numeric_limits<qint64>::min());
        // One more than the largest qint64, 9223372036854775807: digits that overflow are an error
        // and are neither wrapped nor clamped.
        error("digits beyond 64 bits", "lines", SqlValue("9223372036854775808"));
        error("trailing letter", "lines", SqlValue("4x"));
        error("blank around digits", "lines", SqlValue(" 42"));
        error("sign alone", "lines", SqlValue("-"));
        error("empty text", "lines", SqlValue(""));
        error("decimal text", "lines", SqlValue("4.0"));
        error("non-ASCII digits", "lines", SqlValue(QStringLiteral("٤٢")));
        // A blob is read as text first, so its bytes 17 give the number 17.
        ok("digits in a blob", "lines", SqlValue(QByteArray("17")), qint64(17));
        ok("text unchanged", "english", SqlValue("Psalmody"), "Psalmody");
        ok("integer in a text column", "english", SqlValue(qint64(7)), "7");
        ok("real in a text column", "english", SqlValue(1.5), "1.5");
        ok("real unchanged", "price", SqlValue(2.5), 2.5);
        ok("integer in a real column", "price", SqlValue(qint64(3)), 3.0);
        error("text in a real column", "price", SqlValue("abc"));
        // Real columns accept numbers alone. Integer columns do parse digits from text, so the two
        // conversions must not be merged.
        error("numeric text in a real column", "price", SqlValue("1.5"));
        // The file holds seconds and the JSON form milliseconds, hence 1 becomes 1000.
        ok("date-time in milliseconds", "updated_at", SqlValue(qint64(1)), qint64(1000));
        ok("date-time from digits", "updated_at", SqlValue("5"), qint64(5000));
        // The real is cut to whole seconds before it is scaled: 1.9 becomes 1 and then 1000, not
        // 1900.
        ok("date-time from a real", "updated_at", SqlValue(1.9), qint64(1000));
        // The last accepted second is 100 million days after the epoch: 100,000,000 times 86,400
        // is 8,640,000,000,000. The next row is one second later and must fail.
        ok("latest date-time", "updated_at", SqlValue(qint64(8'640'000'000'000)),
           qint64(8'640'000'000'000'000));
        error("date-time past the range", "updated_at", SqlValue(qint64(8'640'000'000'001)));
        error("date-time far past the range", "updated_at", SqlValue(9e12));
        // Here the value times 1000 no longer fits 64 bits, so the range has to be checked in
        // seconds; a check after the multiplication would look at an overflowed number.
        error("date-time whose milliseconds overflow", "updated_at",
              SqlValue(std::numeric_limits<qint64>::max()));
        error("date-time from text", "updated_at", SqlValue("soon"));
    }

    // Maps a row that holds a single column of book; the other fields stay null and do not disturb
    // the check. The comparison uses the JSON text of that one column.
    void conversions() {
        QFETCH(QString, column);
        QFETCH(SqlValue, stored);
        QFETCH(OrderedJson, expected);
        QFETCH(bool, fails);
        const SqlRow row = rowOf({column}, {stored});
        const Table book(TableKind::book);
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(AppError, (void)book.map(row));
            return;
        }
        QCOMPARE(entryOf(book.map(row).toJson(), column).toJson(), expected.toJson());
    }

    // A long unreadable value is quoted in part: the error text stays short.
    void unreadableLongTextIsQuotedInPart() {
        const SqlRow row = rowOf({"lines"}, {SqlValue(QString(100000, u'x'))});
        try {
            (void)Table(TableKind::book).map(row);
            // Without this line the test would pass when the mapping throws nothing at all, since
            // the comparison sits in the catch block.
            QFAIL("a word read as an integer");
        } catch (const AppError &error) {
            // The message names column and table, quotes the first 200 characters and gives the
            // full length of 100000 in place of the rest.
            QCOMPARE(error.message(), "Column lines of book: Cannot read '" + QString(200, u'x') +
                                          "… (100000 characters)' as an integer");
        }
    }

    void dateTimeReadsAsLocalInstant() {
        const BookData book = BookData::fromRow(rowOf({"updated_at"}, {SqlValue(1)}));
        QCOMPARE(book.updatedAt()->toMSecsSinceEpoch(), 1000);
        // The time spec needs its own check, because QDateTime compares instants and would call a
        // UTC value equal to a local one.
        QCOMPARE(book.updatedAt()->timeSpec(), Qt::LocalTime);
    }

    void missingKeysAndPrefix() {
        // A row of another table holds none of book's keys.
        const SqlRow other = rowOf({"response_id", "coptic"}, {SqlValue(4), SqlValue("x")});
        QCOMPARE(BookData::fromRow(other), BookData());
        QVERIFY(BookData::fromRow(other).toString().endsWith("updatedAt: null)"));

        // The keys id and b.id carry different values, so the result shows which one was read: 2
        // with the prefix, 1 without. Nor does a plain read fall back to a prefixed key: english
        // stays null there although the row has b.english.
        const SqlRow joined = rowOf({"id", "b.id", "b.english", "bc.line_id"},
                                    {SqlValue(1), SqlValue(2), SqlValue("E"), SqlValue(3)});
        const BookData prefixed = BookData::fromRow(joined, QStringLiteral("b"));
        QCOMPARE(prefixed.id(), std::optional<qint64>(2));
        QCOMPARE(prefixed.english(), std::optional<QString>("E"));
        QCOMPARE(prefixed, BookData({.id = 2, .english = "E"}));
        QCOMPARE(BookData::fromRow(joined), BookData({.id = 1}));
    }

    void fieldsAndAccessors() {
        // The 123 milliseconds must survive in the accessor and in the JSON form; whole seconds
        // are a limit of the stored form, not of the record.
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(1'500'000'000'123);
        const InternalReading reading({.id = 1, .dayID = 2, .order1 = 3, .bookID = 4, .updatedAt = at});
        QCOMPARE(reading.dayID(), std::optional<qint64>(2));
        QCOMPARE(reading.order1(), std::optional<qint64>(3));
        QCOMPARE(reading.bookID(), std::optional<qint64>(4));
        QCOMPARE(reading.kataType(), std::nullopt);
        QCOMPARE(reading.updatedAt(), std::optional<QDateTime>(at));
        const OrderedJson json = reading.toJson();
        QCOMPARE(entryOf(json, "updated_at").toJson(), QStringLiteral("1500000000123"));
        QCOMPARE(entryOf(json, "DayID").toJson(), QStringLiteral("2"));
        QCOMPARE(entryOf(json, "KataType").toJson(), QStringLiteral("null"));

        QCOMPARE(SectionData({.isCollapsed = 1}).isCollapsed(), std::optional<qint64>(1));
        QCOMPARE(Response({.bibleReference = "{}"}).bibleReference(), std::optional<QString>("{}"));
        QCOMPARE(BookContent({.bookId = 5, .lineId = 6}).lineId(), std::optional<qint64>(6));
        QCOMPARE(InternalSunday({.week = 2}).week(), std::optional<qint64>(2));
        QCOMPARE(SubsectionData({.thai = "t"}).thai(), std::optional<QString>("t"));
        QCOMPARE(BookData({.price = 1.5}).price(), std::optional<double>(1.5));
    }

    // The language fields are written from one list; each must land in its
    // own column, and every record type must have one field per column.
    void languageFieldsMeetTheirColumns() {
// Builds the same record twice, once to inspect as a whole and once to call its accessor. The
// column must be a string literal, and the semicolon is part of the macro because the lists below
// expand their entries without separators.
#define CHECK_TEXT(R, field, column)                                                                         \
    checkOnlyText(R({.field = QStringLiteral(column)}), QStringLiteral(column),                              \
                  R({.field = QStringLiteral(column)}).field());
// The parameters follow the shape in which the language lists call their argument, so all four
// must be there even though Field and code are not used.
#define CHECK_TEXTS(field, Field, column, code)                                                              \
    CHECK_TEXT(Response, field, column)                                                                      \
    CHECK_TEXT(SectionData, field, column)                                                                   \
    CHECK_TEXT(SubsectionData, field, column)
// A book has two texts per title language. The capitalised name is pasted into the second field,
// so TraditionalChinese gives descriptionTraditionalChinese, and the literals join into the column
// name with the prefix description_.
#define CHECK_BOOK_TEXTS(field, Field, column, code)                                                         \
    CHECK_TEXT(BookData, field, column)                                                                      \
    CHECK_TEXT(BookData, description##Field, "description_" column)
        VELMORA_LANGUAGE_COLUMNS(CHECK_TEXTS)
        VELMORA_TITLE_LANGUAGE_COLUMNS(CHECK_BOOK_TEXTS)
#undef CHECK_TEXT
#undef CHECK_TEXTS
#undef CHECK_BOOK_TEXTS
        QCOMPARE(Record::fieldNames(TableKind::book).size(), BookData::fieldCount);
        // Compares the list of field names with the count declared by the record type, table by
        // table, so a field added to just one of them fails here.
        QCOMPARE(Record::fieldNames(TableKind::bookContents).size(), BookContent::fieldCount);
        QCOMPARE(Record::fieldNames(TableKind::responses).size(), Response::fieldCount);
        QCOMPARE(Record::fieldNames(TableKind::section).size(), SectionData::fieldCount);
        QCOMPARE(Record::fieldNames(TableKind::subsection).size(), SubsectionData::fieldCount);
        QCOMPARE(Record::fieldNames(TableKind::internalReadings).size(), InternalReading::fieldCount);
        QCOMPARE(Record::fieldNames(TableKind::internalDays).size(), InternalDay::fieldCount);
        QCOMPARE(Record::fieldNames(TableKind::internalSundays).size(), InternalSunday::fieldCount);
        QCOMPARE(Record::fieldNames(TableKind::updates).size(), Update::fieldCount);
    }

    void mapOfColumnsKeysInTableOrder() {
        QStringList keys;
        // An empty record still writes every column, with null as its value. The list comparison
        // below depends on order, so moving a column fails as well.
        const OrderedJson json = InternalDay().toJson();
        for (const auto &entry : *json.asObject())
            keys.append(entry.first);
        QCOMPARE(keys, QStringList({"_id", "MonthID", "Day", "FromMonth", "FromDay", "VerseOfTheDay",
                                    "Comment", "DayName", "PictureFile", "PictureSaintName", "updated_at"}));
        QCOMPARE(
            InternalDay().toJson().toJson(),
            QStringLiteral("{\"_id\":null,\"MonthID\":null,\"Day\":null,\"FromMonth\":null,\"FromDay\":null,"
                           "\"VerseOfTheDay\":null,\"Comment\":null,\"DayName\":null,\"PictureFile\":null,"
                           "\"PictureSaintName\":null,\"updated_at\":null}"));
    }

    void textForm() {
        // The text form uses the field names, such as monthID, where the JSON form uses the column
        // names, such as MonthID. Texts appear without quotes.
        QCOMPARE(Update().toString(), QStringLiteral("Update(id: null, book: null)"));
        QCOMPARE(Update({.id = 3}).toString(), QStringLiteral("Update(id: 3, book: null)"));
        QCOMPARE(Update({.id = 3, .book = "psalmody"}).toString(),
                 QStringLiteral("Update(id: 3, book: psalmody)"));
        QVERIFY(InternalReading().toString().startsWith(
            "InternalReading(id: null, kataType: null, dayID: null, readingTime: null, order1: null, "));
        QVERIFY(InternalDay().toString().startsWith("InternalDay(id: null, monthID: null, "));
        // The longer records are checked in fragments; the separators inside a fragment fix which
        // fields are neighbours, not just how they are spelled.
        QVERIFY(BookData().toString().contains(
            ", simplifiedChinese: null, traditionalChinese: null, portuguese: null, "));
        QVERIFY(BookData().toString().contains(", descriptionTraditionalChinese: null, "));
        QVERIFY(SectionData().toString().endsWith(", thai: null, isCollapsed: null, updatedAt: null)"));
        QVERIFY(Response().toString().startsWith(
            "Response(responseId: null, english: null, arabic: null, coptic: "));
        QVERIFY(Response().toString().endsWith(", bibleReference: null, updatedAt: null)"));
        QVERIFY(BookContent().toString().startsWith(
            "BookContent(bookId: null, lineId: null, responseId: null, "));
        QVERIFY(SubsectionData().toString().startsWith("SubsectionData(id: null, "));
        QVERIFY(InternalSunday().toString().startsWith("InternalSunday(id: null, dayName: null, "));
    }

    void equalityAndHash() {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(100);
        const SubsectionData one({.id = 1, .english = "A", .updatedAt = at});
        // The same instant in another time spec is the same value.
        const SubsectionData two({.id = 1, .english = QString("A"), .updatedAt = at.toUTC()});
        QCOMPARE(one, two);
        // Equal records must have equal hashes, with and without a seed, or a QSet would keep
        // both. The hash therefore has to depend on the instant and not on the time spec.
        QCOMPARE(qHash(one), qHash(two));
        QCOMPARE(qHash(one, 7), qHash(two, 7));
        QVERIFY(one != SubsectionData({.id = 1, .english = "B", .updatedAt = at}));
        QVERIFY(one != SubsectionData({.id = 1, .english = "A"}));
        QVERIFY(SubsectionData({.english = ""}) != SubsectionData());

        // Records of two tables never compare, not even through the generic core.
        static_assert(!std::equality_comparable_with<SectionData, SubsectionData>);
        // These are compile-time checks: a comparison that became possible between two record
        // types would stop the build.
        static_assert(!std::equality_comparable_with<Update, BookData>);
        const SectionData section({.id = 1, .english = "A"});
        const SubsectionData subsection({.id = 1, .english = "A"});
        // Both generic records hold the same values in id and english, so it takes the table kind
        // to tell them apart.
        QVERIFY(section.record() != subsection.record());

        // A NaN field is unequal to another NaN, but a record is always itself.
        const BookData odd({.price = std::nan("")});
        QVERIFY(odd == odd);
        QVERIFY(odd != BookData({.price = std::nan("")}));
    }

    void wrongValuesAreRejected() {
        // A typed record refuses a generic one of another table, even when all its fields are
        // null.
        QVERIFY_THROWS_EXCEPTION(ArgumentError, SectionData(Record(TableKind::subsection)));
        // The constructor of Record does not convert, unlike the mapping of a row. The updates
        // table has two columns, so one value is too few, and in the next case the text 1 is
        // refused for the integer id.
        QVERIFY_THROWS_EXCEPTION(ArgumentError, Record(TableKind::updates, {qint64(1)}));
        QVERIFY_THROWS_EXCEPTION(ArgumentError, Record(TableKind::updates, {QString("1"), QString("b")}));
    }

    void everyTableRoundTrips() {
        // The directory is declared before the database so that it is destroyed after it: the file
        // is closed before its folder is removed.
        QTemporaryDir dir;
        AppDatabase database(dir.filePath("app.db"));
        checkRoundTrip<BookData>(database);
        checkRoundTrip<BookContent>(database);
        checkRoundTrip<Response>(database);
        checkRoundTrip<SectionData>(database);
        checkRoundTrip<SubsectionData>(database);
        checkRoundTrip<InternalReading>(database);
        checkRoundTrip<InternalDay>(database);
        checkRoundTrip<InternalSunday>(database);
        checkRoundTrip<Update>(database);
    }

    void outerJoinReadsNoRecord() {
        QTemporaryDir dir;
        AppDatabase database(dir.filePath("app.db"));
        // The line refers to book 9, but no book is inserted, so the left join below yields a row
        // whose book columns are all null.
        awaitSync(database.customStatement(
            "INSERT INTO book_contents (book_id, line_id, updated_at) VALUES (9, 1, 2)"));
        const Table bc = database.bookContents().createAliased("bc");
        const Table b = database.book().createAliased("b");
        const auto row = awaitSync(database.selectFirst(
            Select(bc).leftJoin(b, Condition::sameValue(b.column("id"), bc.column("book_id")))));
        // Stops the test when no row came back, before the optional is dereferenced below.
        QVERIFY(row);
        QCOMPARE(row->readTableOrNull<BookData>(b), std::nullopt);
        // The strict reader throws for the same row that gives the nullable one an empty optional,
        // so an outer join has to be read with the nullable one.
        QVERIFY_THROWS_EXCEPTION(ArgumentError, (void)row->readTable<BookData>(b));
        const BookContent line = row->readTable<BookContent>(bc);
        // The default of the subsection column reaches the record.
        QCOMPARE(
            line,
            BookContent(
                {.bookId = 9, .lineId = 1, .subsection = 0, .updatedAt = QDateTime::fromSecsSinceEpoch(2)}));
    }

    // One reader reads every row of a result by the positions it found in the
    // first: each row its own values and change time, equal texts of a record
    // stored once, and none for a row that holds nothing of its table.
    void readerReadsEveryRowOfAResult() {
        // All four rows share one column list. The reader keeps the positions found in its first
        // row, so the rows given to it must have the same layout.
        const auto columns = SqlRow::makeColumns(
            {"bc.line_id", "r.response_id", "r.english", "r.german", "r.french", "r.updated_at"});
        // The change times run 100, 200, 100, so a time carried over from the row before would be
        // noticed. The nulls move from german to french, which catches a text left over in the
        // same way.
        const QList<SqlRow> rows{SqlRow(columns, {1, 1, "Amen", "Amen", "Amin", 100}),
                                 SqlRow(columns, {2, 2, "Alleluia", nullptr, "Alleluia", 200}),
                                 SqlRow(columns, {3, 3, "Amen", "Amin", nullptr, 100}),
                                 SqlRow(columns, {4, nullptr, nullptr, nullptr, nullptr, nullptr})};
        RecordReader reader(Table(TableKind::responses), QStringLiteral("r"));
        QList<Response> read;
        for (const SqlRow &row : rows.first(3)) {
            QVERIFY(reader.holds(row));
            read.append(Response(reader.read(row)));
        }
        // The row does have a value in bc.line_id, but that belongs to the other table; with every
        // r column null there is no response to read.
        QVERIFY(!reader.holds(rows[3]));
        const auto at = [](qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds); };
        QCOMPARE(
            read,
            QList<Response>({
                Response({.responseId = 1,
                          .english = "Amen",
                          .german = "Amen",
                          .french = "Amin",
                          .updatedAt = at(100)}),
                Response(
                    {.responseId = 2, .english = "Alleluia", .french = "Alleluia", .updatedAt = at(200)}),
                Response({.responseId = 3, .english = "Amen", .german = "Amin", .updatedAt = at(100)}),
            }));
        // Each cell was built from its own literal, so a shared buffer can come only from the
        // reader. Row 2 shares its text across the null in german, and unequal texts such as Amen
        // and Amin must stay apart.
        QVERIFY(read[0].english()->isSharedWith(*read[0].german()));
        QVERIFY(!read[0].english()->isSharedWith(*read[0].french()));
        QVERIFY(read[1].english()->isSharedWith(*read[1].french()));
        QVERIFY(!read[2].english()->isSharedWith(*read[2].german()));
    }
};

// Runs the tests with a QCoreApplication and without a GUI. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
