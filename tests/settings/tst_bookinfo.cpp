/*
 * Checks which title a book or a section shows for a language, that a BookInfo made from a
 * database row equals that row, and that the app language is the main language in the settings.
 * Titles are optional: a missing one falls back to English, while an empty one counts as present.
 * The last test needs the preferences store in the global Services, which are cleared after every
 * test.
 */
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "settings/bookinfo.h"
#include "settings/settingscontroller.h"

#include <QTemporaryDir>
#include <QTest>

// QTest columns and QFETCH store their values as meta types, so both declarations must come before
// the tests that use them.
Q_DECLARE_METATYPE(LANGUAGES)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

const std::optional<QString> absent;

// Both records name their title fields alike; each title is its language's code.
template <class Fields> Fields titledByCode() {
    // Coptic is not set here; the test that needs it adds it to the section's fields alone. The
    // codes must be spelled as iso() spells them, because the test compares the two directly.
    Fields fields;
    fields.english = "en";
    fields.arabic = "ar";
    fields.german = "de";
    fields.french = "fr";
    fields.dutch = "nl";
    fields.spanish = "es";
    fields.italian = "it";
    fields.turkish = "tr";
    fields.simplifiedChinese = "zh_Hans";
    fields.traditionalChinese = "zh_Hant";
    fields.portuguese = "pt";
    fields.urdu = "ur";
    fields.indonesian = "id";
    fields.thai = "th";
    return fields;
}

} // namespace

class TestBookInfo : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this after each test function and each data row, so a store registered by one
    // test cannot change the app language in the next.
    void cleanup() { Services::global().clear(); }

    void bookTitle_data() {
        QTest::addColumn<LANGUAGES>("language");
        QTest::addColumn<std::optional<QString>>("english");
        QTest::addColumn<std::optional<QString>>("thai");
        QTest::addColumn<QString>("title");
        QTest::newRow("own title") << LANGUAGES::th << std::optional<QString>("Eng")
                                   << std::optional<QString>("Thai") << "Thai";
        QTest::newRow("falls back to English")
            << LANGUAGES::th << std::optional<QString>("Eng") << absent << "Eng";
        QTest::newRow("nothing at all") << LANGUAGES::th << absent << absent << "";
        // An optional that holds an empty string is not absent, so there is no fallback to "Eng".
        QTest::newRow("empty is a title")
            << LANGUAGES::th << std::optional<QString>("Eng") << std::optional<QString>("") << "";
        QTest::newRow("english") << LANGUAGES::en << std::optional<QString>("Eng")
                                 << std::optional<QString>("Thai") << "Eng";
        // The fallback goes to English and not away from it: with English missing the result is
        // empty, even though a Thai title exists.
        QTest::newRow("english absent") << LANGUAGES::en << absent << std::optional<QString>("Thai") << "";
    }
    void bookTitle() {
        QFETCH(LANGUAGES, language);
        QFETCH(std::optional<QString>, english);
        QFETCH(std::optional<QString>, thai);
        QFETCH(QString, title);
        const BookInfo book = bookInfoFromRow(BookData({.english = english, .thai = thai}));
        QCOMPARE(book.textForLanguage(LanguageDescriptor(language)), title);
    }

    // Each language with a column reads its own; the transliterations read English,
    // not the language they are written from.
    void everyLanguageFindsItsColumn() {
        const BookInfo book = bookInfoFromRow(BookData(titledByCode<BookData::Fields>()));
        auto sectionFields = titledByCode<SectionData::Fields>();
        // The section does have a Coptic title, and the expected text for Coptic is still the
        // English one. Leaving this field unset would not show that it is passed over.
        sectionFields.coptic = "cop";
        const SectionData section(sectionFields);
        for (const LanguageDescriptor &language : allLanguages()) {
            const QString expected = QStringList{"ar_t", "cop", "cop_t"}.contains(language.iso())
                                         ? QStringLiteral("en")
                                         : language.iso();
            QCOMPARE(book.textForLanguage(language), expected);
            QCOMPARE(textForLanguage(section, language), expected);
        }
    }

    void sectionTitleFallsBackToEnglish() {
        const SectionData section({.english = "Prayer", .coptic = "Ϣⲗⲏⲗ"});
        QCOMPARE(textForLanguage(section, LanguageDescriptor(LANGUAGES::cop)), QString("Prayer"));
        QCOMPARE(textForLanguage(section, LanguageDescriptor(LANGUAGES::th)), QString("Prayer"));
        // With no title at all, not even an English one, the result is a null string. QCOMPARE
        // treats null and empty strings as equal, so this line and the next do not tell them
        // apart.
        QCOMPARE(textForLanguage(SectionData(), LanguageDescriptor(LANGUAGES::th)), QString());
        QCOMPARE(textForLanguage(SectionData({.thai = ""}), LanguageDescriptor(LANGUAGES::th)), QString(""));
    }

    void bookInfoCopiesEveryField() {
        const BookData book({.id = 7,
                             .table = "agpeya",
                             .lines = 42,
                             .english = "Agpeya",
                             .descriptionThai = "desc",
                             .price = 1.5,
                             .released = 1,
                             .updatedAt = QDateTime::fromSecsSinceEpoch(1000)});
        const BookInfo info = bookInfoFromRow(book);
        QCOMPARE(info.toJson(), book.toJson());
        QVERIFY(info == book);
        // The cast makes both calls use the hash of BookData. Records that compare equal must hash
        // equally, or a lookup in a QHash or QSet would miss them.
        QCOMPARE(qHash(static_cast<const BookData &>(info)), qHash(book));
    }

    void appLanguageIsTheSettingsMainLanguage() {
        const BookInfo book = bookInfoFromRow(BookData({.english = "Agpeya", .german = "Agpeya (de)"}));
        const SectionData section({.english = "Prayer", .german = "Gebet", .thai = "Thai prayer"});
        // Nothing is registered in Services yet, and the title is the English one.
        QCOMPARE(textInAppLanguage(book), QString("Agpeya"));

        QTemporaryDir dir;
        // The preferences store is registered and opened before settingsController() is used to
        // change the language.
        Services::global().put(std::make_unique<KeyValueStores>(dir.path()))->open("preferences");
        settingsController()->setMainLanguage(LanguageDescriptor(LANGUAGES::de));
        QCOMPARE(textInAppLanguage(book), QString("Agpeya (de)"));
        QCOMPARE(textInAppLanguage(section), QString("Gebet"));
        // A language passed in wins over the main language, which is still German here.
        QCOMPARE(textInAppLanguage(section, LanguageDescriptor(LANGUAGES::th)), QString("Thai prayer"));
    }
};

QTEST_MAIN(TestBookInfo)
#include "tst_bookinfo.moc"
