/*
 * Tests a line built by initBookLine(): the text lineText() finds for a column, the JSON of
 * lineToJson(), and the named values it carries. Also covers the equality of ReaderSection and the
 * mapping of stored role numbers by lineRoleOf(). Lines made without a controller share the one
 * ReaderController in the global services, which is registered on first need. Clearing the
 * services after each test therefore keeps changed transliterators from reaching the next one.
 */
#include "core/services.h"
#include "reader/bookline.h"
#include "reader/readercontroller.h"

#include <QTest>

namespace {

// The two texts that get transliterated. allTexts() and the expected values both use them, so each
// expected transliteration starts from the same input as the tested one.
const QString salam = QStringLiteral("\u0633\u0644\u0627\u0645");
const QString amen = QStringLiteral("\u2C81\u2C99\u2C8F\u2C9B");

// Every language with a text of its own, so that a column read from the wrong
// field shows.
Response allTexts() {
    // Apart from Arabic and Coptic, each text is its column name followed by " text", which lets
    // textOfEveryColumn_data() derive the expected value from the name.
    return Response({.responseId = 70,
                     .english = "english text",
                     .arabic = salam,
                     .coptic = amen,
                     .german = "german text",
                     .french = "french text",
                     .dutch = "dutch text",
                     .spanish = "spanish text",
                     .italian = "italian text",
                     .turkish = "turkish text",
                     .simplifiedChinese = "simplifiedChinese text",
                     .traditionalChinese = "traditionalChinese text",
                     .portuguese = "portuguese text",
                     .urdu = "urdu text",
                     .indonesian = "indonesian text",
                     .thai = "thai text"});
}

// Maps a missing text to an invalid variant, so a table row can say "none" with QVariant(). A
// present but empty text would become a valid string variant, and the two stay apart.
QVariant textOf(const std::optional<QString> &text) {
    return text ? QVariant(*text) : QVariant();
}

// Returns the keys in the order the object holds them, so a comparison checks the order too. The
// value must be a JSON object, since the result of asObject() is dereferenced unchecked.
QStringList keysOf(const OrderedJson &json) {
    QStringList keys;
    for (const auto &[key, value] : *json.asObject())
        keys.append(key);
    return keys;
}

// Returns a default-constructed value for a missing key. mapOfALine() therefore compares the key
// list before it reads single values by name.
OrderedJson valueOf(const OrderedJson &json, const QString &key) {
    for (const auto &[name, value] : *json.asObject()) {
        if (name == key)
            return value;
    }
    return {};
}

} // namespace

class TestBookLine : public QObject {
    Q_OBJECT

private slots:
    // lineWithoutAControllerFindsOrRegistersTheOne() starts by requiring that no controller is
    // registered, which holds only if earlier tests leave none behind.
    void cleanup() { Services::global().clear(); }

    void textOfEveryColumn_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("expected"); // null: none
        for (const char *name :
             {"english", "german", "french", "dutch", "spanish", "italian", "turkish", "simplifiedChinese",
              "traditionalChinese", "portuguese", "urdu", "indonesian", "thai"})
            QTest::newRow(name) << QString::fromLatin1(name) << QVariant(QString::fromLatin1(name) + " text");
        QTest::newRow("arabic") << "arabic" << QVariant(salam);
        QTest::newRow("coptic") << "coptic" << QVariant(amen);
        // The expected text comes from calling the transliterator directly. These two rows check
        // that the column picks the right source text and transliterator, not the transliteration
        // rules themselves.
        QTest::newRow("arabic-t") << "arabic-t" << QVariant(Transliterator::arabic().transliterate(salam));
        QTest::newRow("coptic-t") << "coptic-t" << QVariant(Transliterator::coptic().transliterate(amen));
        // A name that is no column gives this message as its text, not a missing text. Names must
        // match exactly, and the -t ending is known only for Arabic and Coptic.
        QTest::newRow("case matters") << "English" << QVariant("language not supported");
        QTest::newRow("a code is no column") << "en" << QVariant("language not supported");
        QTest::newRow("empty name") << "" << QVariant("language not supported");
        QTest::newRow("other -t") << "english-t" << QVariant("language not supported");
    }

    void textOfEveryColumn() {
        QFETCH(QString, column);
        QFETCH(QVariant, expected);
        const BookLine line = initBookLine(allTexts(), Role::priest);
        QCOMPARE(textOf(lineText(line, column)), expected);
    }

    void missingTextsAreNone_data() {
        QTest::addColumn<bool>("withTexts");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("no texts: english") << false << "english" << QVariant();
        QTest::newRow("no texts: arabic-t") << false << "arabic-t" << QVariant();
        // The column name counts even when the line has no texts at all: an unknown name still
        // gives the message, while a known one gives none.
        QTest::newRow("no texts: unknown column") << false << "latin" << QVariant("language not supported");
        QTest::newRow("empty english") << true << "english" << QVariant();
        QTest::newRow("empty arabic, arabic-t") << true << "arabic-t" << QVariant();
        QTest::newRow("null german") << true << "german" << QVariant();
        QTest::newRow("null coptic, coptic-t") << true << "coptic-t" << QVariant();
    }

    void missingTextsAreNone() {
        QFETCH(bool, withTexts);
        QFETCH(QString, column);
        QFETCH(QVariant, expected);
        // Only English and Arabic are set, both to an empty string; German and Coptic stay unset.
        // The rows thus show that lineText() treats empty and unset alike, for plain and
        // transliterated columns.
        const auto texts = withTexts ? std::optional<Response>(Response({.english = "", .arabic = ""}))
                                     : std::optional<Response>();
        const BookLine line = initBookLine(texts, std::nullopt);
        // Both transliterators are registered: the empty text never reaches them.
        QCOMPARE(line.readerController()->transliterators().size(), 2);
        QCOMPARE(textOf(lineText(line, column)), expected);
    }

    void transliteratedColumnNeedsItsTransliterator() {
        // No controller is passed to initBookLine() below, so the line picks up this same
        // registered object.
        ReaderController *controller = readerController();
        controller->setTransliterators({Transliterator::arabic()});
        const BookLine line = initBookLine(allTexts(), std::nullopt);
        // Without a matching transliterator the column has no text; it does not fall back to the
        // Coptic original, which stays readable under its own name.
        QCOMPARE(lineText(line, "coptic-t"), std::nullopt);
        QCOMPARE(lineText(line, "coptic"), std::optional<QString>(amen));

        // A transliterator without rules says so rather than showing nothing.
        controller->setTransliterators({Transliterator("coptic-t", {})});
        QCOMPARE(lineText(line, "coptic-t"), std::optional<QString>("Error transliterating"));
        QCOMPARE(lineText(line, "arabic-t"), std::nullopt);
    }

    void lineWithoutAControllerFindsOrRegistersTheOne() {
        QVERIFY(!Services::global().isRegistered<ReaderController>());
        const BookLine first = initBookLine(std::nullopt, std::nullopt);
        QVERIFY(first.readerController());
        QCOMPARE(first.readerController(), Services::global().find<ReaderController>());
        // A second line must find the controller the first one registered, not replace it with
        // another.
        QCOMPARE(initBookLine(std::nullopt, std::nullopt).readerController(), first.readerController());
    }

    void givenControllerIsUsedWithoutALookUp() {
        // Declared before the line, so that it outlives the line that points to it.
        ReaderController own(nullptr);
        const BookLine line = initBookLine(allTexts(), std::nullopt, {.readerController = &own});
        QCOMPARE(line.readerController(), &own);
        // Passing a controller must not register one as a side effect either.
        QVERIFY(!Services::global().isRegistered<ReaderController>());
    }

    void namedValuesDefaultToNone() {
        const auto section = std::make_shared<ReaderSection>(SectionData({.id = 4}));
        const BookLine line = initBookLine(std::nullopt, Role::bible,
                                           {.lineId = 9, .chapter = 3, .verse = 16, .section = section});
        QCOMPARE(line.lineId(), std::optional<qint64>(9));
        QCOMPARE(line.role(), std::optional<Role>(Role::bible));
        QCOMPARE(line.season(), std::nullopt);
        QCOMPARE(line.chapter(), std::optional<qint64>(3));
        QCOMPARE(line.verse(), std::optional<qint64>(16));
        // This compares pointers: the line shares the caller's section object instead of holding a
        // copy.
        QCOMPARE(line.section(), section);
        QCOMPARE(line.response(), std::nullopt);

        const BookLine bare = initBookLine(std::nullopt, std::nullopt);
        QCOMPARE(bare.lineId(), std::nullopt);
        QCOMPARE(bare.role(), std::nullopt);
        QCOMPARE(bare.section(), nullptr);
        QCOMPARE(bare.chapter(), std::nullopt);
        QCOMPARE(bare.verse(), std::nullopt);
    }

    void sectionEquality_data() {
        QTest::addColumn<QVariant>("leftId");
        QTest::addColumn<QVariant>("leftFirst");
        QTest::addColumn<QVariant>("rightId");
        QTest::addColumn<QVariant>("rightFirst");
        QTest::addColumn<bool>("equal");
        const QVariant none;
        QTest::newRow("same id, both unset") << QVariant(5) << none << QVariant(5) << none << true;
        QTest::newRow("same id, same first line")
            << QVariant(5) << QVariant(10) << QVariant(5) << QVariant(10) << true;
        QTest::newRow("same id, two runs")
            << QVariant(5) << QVariant(10) << QVariant(5) << QVariant(40) << false;
        QTest::newRow("same id, one unset") << QVariant(5) << QVariant(10) << QVariant(5) << none << false;
        QTest::newRow("other id") << QVariant(5) << QVariant(10) << QVariant(6) << QVariant(10) << false;
        QTest::newRow("two nones") << none << none << none << none << true;
        QTest::newRow("none and an id") << none << QVariant(10) << QVariant(5) << QVariant(10) << false;
    }

    void sectionEquality() {
        QFETCH(QVariant, leftId);
        QFETCH(QVariant, leftFirst);
        QFETCH(QVariant, rightId);
        QFETCH(QVariant, rightFirst);
        QFETCH(bool, equal);
        const auto optionalOf = [](const QVariant &value) {
            return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
        };
        // Titles and the other fields differ on purpose: they take no part.
        ReaderSection left(SectionData({.id = optionalOf(leftId), .english = "Psalm 150", .isCollapsed = 1}));
        ReaderSection right(SectionData({.id = optionalOf(rightId), .english = "Psalm", .arabic = salam}));
        left.setFirstLineId(optionalOf(leftFirst));
        right.setFirstLineId(optionalOf(rightFirst));
        // Compared both ways round, since equality has to be symmetric.
        QCOMPARE(left == right, equal);
        QCOMPARE(right == left, equal);
        // Equal sections must have equal hashes, or hash containers would miss them. Unequal ones
        // may share a hash, so nothing is checked for them.
        if (equal)
            QCOMPARE(qHash(left), qHash(right));
    }

    // A ReaderSection is a SectionData with a first line id added. Comparing the two kinds gives
    // false in both directions even when the underlying records match, while two ReaderSections
    // made from the same record are equal.
    void aSectionNeverEqualsAPlainSectionRecord() {
        const SectionData record({.id = 4, .english = "Psalm"});
        const ReaderSection section(record);
        QCOMPARE(section.record(), record.record());
        QVERIFY(!(section == record));
        QVERIFY(!(record == section));
        QVERIFY(section != record);
        QVERIFY(section == ReaderSection(record));
    }

    void mapOfALine() {
        auto section = std::make_shared<ReaderSection>(SectionData({.id = 4, .english = "Psalm"}));
        section->setFirstLineId(12);
        const Response texts({.responseId = 70, .english = "Alleluia"});
        // The verse is set here although the expected key list has neither chapter nor verse:
        // lineToJson() leaves them out.
        const BookLine line =
            initBookLine(texts, Role::priestInaudible,
                         {.lineId = 12, .season = LineSeason{}, .verse = 3, .section = section});
        const OrderedJson json = lineToJson(line);
        QCOMPARE(keysOf(json),
                 QStringList({"line_id", "role", "season", "section", "response", "updated_at"}));
        QCOMPARE(valueOf(json, "line_id"), OrderedJson(12));
        QCOMPARE(valueOf(json, "role"), OrderedJson("priestInaudible"));
        // A season that is present becomes an empty object, which keeps it apart from the null of
        // a line without a season.
        QCOMPARE(valueOf(json, "season"), OrderedJson::object());
        QCOMPARE(valueOf(json, "section"), section->toJson());
        QCOMPARE(valueOf(json, "response"), texts.toJson());
        QVERIFY(valueOf(json, "updated_at").isNull());

        // Values that are missing are written as null instead of being dropped, so the six keys
        // stay in place and in order. Comparing the text checks exactly that.
        QCOMPARE(lineToJson(initBookLine(std::nullopt, std::nullopt)).toJson(),
                 QStringLiteral("{\"line_id\":null,\"role\":null,\"season\":null,\"section\":null,"
                                "\"response\":null,\"updated_at\":null}"));
    }

    // A stored 0 means no role, just like a null, although the error message counts 0 as part of
    // the range. 1 to 14 are roles, and the rows for 15 and -1 check both outer edges, where
    // lineRoleOf() throws.
    void storedRoleNumbers_data() {
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QVariant>("role"); // null: none
        QTest::addColumn<QString>("failure");
        QTest::newRow("none") << QVariant() << QVariant() << QString();
        QTest::newRow("0") << QVariant(0) << QVariant() << QString();
        QTest::newRow("1") << QVariant(1) << QVariant::fromValue(Role::congregationNorth) << QString();
        QTest::newRow("7") << QVariant(7) << QVariant::fromValue(Role::sectionEnd) << QString();
        QTest::newRow("13") << QVariant(13) << QVariant::fromValue(Role::role) << QString();
        QTest::newRow("14") << QVariant(14) << QVariant::fromValue(Role::divider) << QString();
        QTest::newRow("15") << QVariant(15) << QVariant()
                            << "Role number 15 is not in the inclusive range 0..14";
        QTest::newRow("-1") << QVariant(-1) << QVariant()
                            << "Role number -1 is not in the inclusive range 0..14";
    }

    void storedRoleNumbers() {
        QFETCH(QVariant, number);
        QFETCH(QVariant, role);
        QFETCH(QString, failure);
        const auto stored = number.isNull() ? std::nullopt : std::optional<qint64>(number.toLongLong());
        // Both wrong outcomes fail. If a row expects an error but none is thrown, the check for an
        // empty failure text stops it; if an error comes where a role was expected, its message is
        // compared with an empty text.
        try {
            const std::optional<Role> mapped = lineRoleOf(stored);
            QVERIFY(failure.isEmpty());
            QCOMPARE(mapped, role.isNull() ? std::nullopt : std::optional<Role>(role.value<Role>()));
        } catch (const ArgumentError &error) {
            QCOMPARE(error.message(), failure);
        }
    }
};

QTEST_GUILESS_MAIN(TestBookLine)
#include "tst_bookline.moc"
