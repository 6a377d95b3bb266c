/*
 * Pins the language table as other code sees it: the codes and their two orders, the descriptor
 * texts, reading a language from loosely typed values, the JSON form, equality and text direction.
 * Expected values are written out in full, so a change to an order or a stored text fails here.
 * Reading is strict about the code but does not fail: what it can't read becomes English. The
 * tests share no state and can run in any order.
 */
#include "settings/languagedescriptor.h"

#include <QJsonObject>
#include <QSet>
#include <QTest>

// Test data columns store their values by meta type, so the enum needs one before it can be used
// with addColumn and QFETCH.
Q_DECLARE_METATYPE(LANGUAGES)

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void scanOrderAndInterfaceLanguages() {
        QStringList codes;
        QStringList interfaceCodes;
        for (const LanguageDescriptor &language : allLanguages()) {
            codes.append(language.iso());
            if (language.isInterfaceLanguage())
                interfaceCodes.append(language.iso());
        }
        // This order is alphabetical by code and differs from the order by native name tested
        // below.
        QCOMPARE(codes, QStringList({"ar", "ar_t", "cop", "cop_t", "de", "en", "es", "fr", "id", "it", "nl",
                                     "pt", "th", "tr", "ur", "zh_Hans", "zh_Hant"}));
        // Of the 17 languages, Coptic and the two transliterations are not offered for the
        // interface, which leaves 14.
        QCOMPARE(interfaceCodes.size(), 14);
        QVERIFY(!interfaceCodes.contains("ar_t"));
        QVERIFY(!interfaceCodes.contains("cop"));
        QVERIFY(!interfaceCodes.contains("cop_t"));
        // The text form puts "LANGUAGES." before the code. It is for output only:
        // languageFromValue doesn't accept it, as a row of fromValue_data shows.
        QCOMPARE(languageTextForm(LANGUAGES::zh_Hans), QString("LANGUAGES.zh_Hans"));
    }

    void nativeNameOrder() {
        QStringList all;
        for (const LanguageDescriptor &language : languagesInNativeNameOrder())
            all.append(language.iso());
        // The names sort across scripts: Latin ones come first, then Coptic (from U+03EF), Arabic
        // script (from U+0627), Thai and Chinese. A transliteration's name is the base name plus
        // an arrow and "English", so it follows its base directly.
        QCOMPARE(all, QStringList({"id", "de", "en", "es", "fr", "it", "nl", "pt", "tr", "cop", "cop_t", "ur",
                                   "ar", "ar_t", "th", "zh_Hans", "zh_Hant"}));
        QStringList chooser;
        for (const LanguageDescriptor &language : interfaceLanguagesInNativeNameOrder())
            chooser.append(language.iso());
        // The same order as above with "cop", "cop_t" and "ar_t" left out.
        QCOMPARE(chooser, QStringList({"id", "de", "en", "es", "fr", "it", "nl", "pt", "tr", "ur", "ar", "th",
                                       "zh_Hans", "zh_Hant"}));
    }

    // The rows whose texts are easy to get subtly wrong: presentation forms,
    // combining marks, arrows and the two transliterations' names.
    void descriptorFields_data() {
        // The fields column lists langKey, iso, langName, langNameShort, langNameVeryShort and
        // nativeName. descriptorFields() builds its list in the same order, so both must change
        // together.
        QTest::addColumn<LANGUAGES>("language");
        QTest::addColumn<QStringList>("fields");
        // U+FEC9 is the isolated presentation form of the letter ain. The ordinary letter U+0639
        // can look the same on screen but would not compare equal.
        QTest::newRow("ar") << LANGUAGES::ar
                            << QStringList{"arabic",
                                           "ar",
                                           "arabic",
                                           "arabic",
                                           QString(QChar(0xFEC9)),
                                           QString::fromUtf16(u"\u0627\u0644\u0639\u0631\u0628\u064A\u0629")};
        // Each field marks the transliteration in its own way: "-t" in the key, "_t" in the code,
        // "-transliterated" in the name and "-T" in the short forms. The name also has a capital T
        // after "arabic", which the Coptic one lacks.
        QTest::newRow("ar_t") << LANGUAGES::ar_t
                              << QStringList{"arabic-t",
                                             "ar_t",
                                             "arabicT-transliterated",
                                             "arabic-T",
                                             QString(QChar(0xFEC9)) + "-T",
                                             QString::fromUtf16(u"\u0627\u0644\u0639\u0631\u0628\u064A\u0629 "
                                                                u"\u2192 English")};
        // The combining mark U+0300 stands after U+2C9B. Strings are compared code unit by code
        // unit without normalization, so its place matters.
        QTest::newRow("cop") << LANGUAGES::cop
                             << QStringList{
                                    "coptic",
                                    "cop",
                                    "coptic",
                                    "coptic",
                                    "CP",
                                    QString::fromUtf16(u"\u03EF\u2C99\u2C89\u2CA7\u2CA3\u2C89\u2C99\u2C9B"
                                                       u"\u0300\u2CAD\u2C8F\u2C99\u2C93")};
        QTest::newRow("cop_t") << LANGUAGES::cop_t
                               << QStringList{
                                      "coptic-t",
                                      "cop_t",
                                      "coptic-transliterated",
                                      "coptic-T",
                                      "CP-T",
                                      QString::fromUtf16(u"\u03EF\u2C99\u2C89\u2CA7\u2CA3\u2C89\u2C99"
                                                         u"\u2C9B\u0300\u2CAD\u2C8F\u2C99\u2C93 \u2192 "
                                                         u"English")};
        // The very short name is the first character of the native name, U+7E41.
        QTest::newRow("zh_Hant") << LANGUAGES::zh_Hant
                                 << QStringList{"traditionalChinese",
                                                "zh_Hant",
                                                "traditionalChinese",
                                                "traditionalChinese",
                                                QString::fromUtf16(u"\u7E41"),
                                                QString::fromUtf16(u"\u7E41\u9AD4\u4E2D\u6587")};
    }
    void descriptorFields() {
        QFETCH(LANGUAGES, language);
        QFETCH(QStringList, fields);
        const LanguageDescriptor descriptor(language);
        // Comparing all six texts as one list makes a failure report the index of the first field
        // that differs.
        QCOMPARE((QStringList{descriptor.langKey(), descriptor.iso(), descriptor.langName(),
                              descriptor.langNameShort(), descriptor.langNameVeryShort(),
                              descriptor.nativeName()}),
                 fields);
    }

    // Each row pairs an input with the code it must read as. The expected "en" marks the fallback,
    // which is why the accepted inputs use other languages.
    void fromValue_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("iso");
        const LanguageDescriptor thai(LANGUAGES::th);
        QTest::newRow("code") << QVariant("th") << "th";
        QTest::newRow("script code") << QVariant("zh_Hant") << "zh_Hant";
        // Only "iso" decides: the contradicting "langKey" is ignored, and the row further down
        // shows that a "langKey" alone isn't enough.
        QTest::newRow("map") << QVariant(QVariantMap{{"iso", "th"}, {"langKey", "english"}}) << "th";
        QTest::newRow("json object") << QVariant(QJsonObject{{"iso", "th"}}) << "th";
        QTest::newRow("descriptor") << QVariant::fromValue(thai) << "th";
        // Codes are matched with their exact case.
        QTest::newRow("upper case") << QVariant("TH") << "en";
        QTest::newRow("key, not code") << QVariant("thai") << "en";
        QTest::newRow("text form") << QVariant("LANGUAGES.th") << "en";
        QTest::newRow("empty") << QVariant("") << "en";
        QTest::newRow("number") << QVariant(42) << "en";
        QTest::newRow("null") << QVariant() << "en";
        QTest::newRow("map without iso") << QVariant(QVariantMap{{"langKey", "thai"}}) << "en";
        QTest::newRow("map with numeric iso") << QVariant(QVariantMap{{"iso", 12}}) << "en";
        // A list isn't unwrapped, even when its single element is a valid code.
        QTest::newRow("list") << QVariant(QStringList{"th"}) << "en";
    }
    void fromValue() {
        QFETCH(QVariant, value);
        QFETCH(QString, iso);
        QCOMPARE(languageFromValue(value).iso(), iso);
    }

    // A language written as a JSON object must read back as the same language. A bare code string
    // is accepted as well, and a number falls back to English as it does in languageFromValue.
    void jsonFormReadsBack() {
        for (const LanguageDescriptor &language : allLanguages())
            QCOMPARE(languageFromJson(languageToJson(language)), language);
        QCOMPARE(languageFromJson(OrderedJson("th")).iso(), QString("th"));
        QCOMPARE(languageFromJson(OrderedJson(7)).iso(), QString("en"));
    }

    void jsonHasSixKeysInOrder() {
        // The comparison is on the exact text, so the order of the keys counts too. The native
        // name isn't written, while the font family is.
        QCOMPARE(languageToJson(LanguageDescriptor(LANGUAGES::cop)).toJson(),
                 QString("{\"langKey\":\"coptic\",\"iso\":\"cop\",\"langName\":\"coptic\","
                         "\"langNameShort\":\"coptic\",\"langNameVeryShort\":\"CP\","
                         "\"fontFamily\":\"Noto Sans Coptic\"}"));
    }

    void equalityIsByCode() {
        const LanguageDescriptor a(LANGUAGES::ur);
        const LanguageDescriptor b = languageFromValue(QString("ur"));
        QCOMPARE(a, b);
        // Equal descriptors must have equal hashes, or the set below could hold the same language
        // twice.
        QCOMPARE(qHash(a), qHash(b));
        QVERIFY(a != LanguageDescriptor(LANGUAGES::ar));
        // a and b collapse into one element, so three inputs give a set of two.
        QCOMPARE((QSet<LanguageDescriptor>{a, b, LanguageDescriptor(LANGUAGES::ar)}).size(), 2);
        // Only a variant holding a descriptor matches. The string "ur" and a map with that code
        // are refused here, although languageFromValue would read both as Urdu.
        QVERIFY(sameLanguage(a, QVariant::fromValue(b)));
        QVERIFY(!sameLanguage(a, QVariant("ur")));
        QVERIFY(!sameLanguage(a, QVariant(QVariantMap{{"iso", "ur"}})));
        QVERIFY(!sameLanguage(a, QVariant()));
    }

    void onlyArabicAndUrduAreRightToLeft() {
        QStringList rightToLeft;
        for (const LanguageDescriptor &language : allLanguages()) {
            if (textDirectionOf(language) == Qt::RightToLeft)
                rightToLeft.append(language.iso());
        }
        // "ar_t" is missing although its native name begins with Arabic letters: transliterated
        // text runs left to right.
        QCOMPARE(rightToLeft, QStringList({"ar", "ur"}));
    }
};

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
