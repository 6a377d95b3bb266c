/*
 * Drives the localisation code from locale tags down to finished texts: tags become LocaleKey
 * values, keys select a catalog, and the catalog's texts, plurals, selections and dates are
 * compared with fixed strings. Structural slots walk all supported locales or the raw catalog
 * tables and catch gaps and duplicates, while the row-driven slots pin single texts and formatting
 * rules. Slots with a _data companion run once for each of its rows. The catalogs are made anew by
 * each look-up and owned by the caller, so nothing carries over between slots.
 */
#include "core/apperror.h"
#include "l10n/applocalizations.h"
#include "l10n/catalogtable.h"
#include "l10n/localeformat.h"

#include <QMetaEnum>
#include <QTest>

#include <set>

namespace {

// Goes through fromTag, so "zh_Hant" arrives with Hant as its script. An unsupported tag makes the
// look-up throw ArgumentError, so callers here pass supported ones. The result owns the catalog; a
// text read from a temporary one has to be used or copied within the same expression.
std::unique_ptr<AppLocalizations> catalogFor(const QString &tag) {
    return AppLocalizationsLookup(LocaleKey::fromTag(tag));
}

} // namespace

class TestAppLocalizations : public QObject {
    Q_OBJECT

private slots:
    void localeKey_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("country");
        QTest::newRow("full") << "zh_Hant_TW"
                              << "zh"
                              << "Hant"
                              << "TW";
        // Either separator is accepted and the case is repaired: a script gets one leading
        // capital, so "hans" becomes "Hans", and a country is upper-cased, so "br" in the next row
        // becomes "BR".
        QTest::newRow("dashes") << "zh-hans"
                                << "zh"
                                << "Hans"
                                << "";
        QTest::newRow("country") << "pt_br"
                                 << "pt"
                                 << ""
                                 << "BR";
        // Old language codes are replaced by their current ones, "in" by "id" and "iw" by "he",
        // with the country left as it was.
        QTest::newRow("deprecated") << "in"
                                    << "id"
                                    << ""
                                    << "";
        QTest::newRow("deprecated with country") << "iw_IL"
                                                 << "he"
                                                 << ""
                                                 << "IL";
        // A three-letter code is shortened where a two-letter one exists. Coptic has none, so
        // "cop" stays as it is in the unsupported rows further down.
        QTest::newRow("three letters") << "heb"
                                       << "he"
                                       << ""
                                       << "";
        // No likely script is filled in. Guessing Hans here would send plain zh to the zh_Hans
        // catalog, which has different texts.
        QTest::newRow("plain zh stays without script") << "zh"
                                                       << "zh"
                                                       << ""
                                                       << "";
    }
    void localeKey() {
        QFETCH(QString, tag);
        QFETCH(QString, language);
        QFETCH(QString, script);
        QFETCH(QString, country);
        const LocaleKey key = LocaleKey::fromTag(tag);
        QCOMPARE(key.language(), language);
        QCOMPARE(key.script(), script);
        QCOMPARE(key.country(), country);
        // A key parsed from a tag must equal one built from its parts, since both kinds are passed
        // to the look-up.
        QCOMPARE(key, LocaleKey(language, script, country));
    }

    void lookup_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("localeName");
        // The script picks the catalog and the country is ignored: zh, Hant and TW give zh_Hant.
        QTest::newRow("zh Hant TW") << "zh"
                                    << "Hant"
                                    << "TW"
                                    << "zh_Hant";
        QTest::newRow("zh Hans") << "zh"
                                 << "Hans"
                                 << ""
                                 << "zh_Hans";
        QTest::newRow("zh") << "zh"
                            << ""
                            << ""
                            << "zh";
        // A script without a catalog of its own falls back to the language instead of failing.
        QTest::newRow("zh Latn") << "zh"
                                 << "Latn"
                                 << ""
                                 << "zh";
        // Position counts: Hans given as a country isn't taken for a script, so the result is
        // plain zh.
        QTest::newRow("zh with Hans as country") << "zh"
                                                 << ""
                                                 << "Hans"
                                                 << "zh";
        // The country doesn't imply a script either, so CN leads to zh and not to zh_Hans.
        QTest::newRow("zh CN") << "zh"
                               << ""
                               << "CN"
                               << "zh";
        // These keys are built from parts and never pass through fromTag, so old codes and
        // upper-case languages have to be handled on this path as well.
        QTest::newRow("in") << "in"
                            << ""
                            << ""
                            << "id";
        QTest::newRow("pt BR") << "pt"
                               << ""
                               << "BR"
                               << "pt";
        QTest::newRow("en US") << "en"
                               << ""
                               << "US"
                               << "en";
        QTest::newRow("ar with a script") << "ar"
                                          << "Arab"
                                          << "EG"
                                          << "ar";
        QTest::newRow("upper-case language") << "UR"
                                             << ""
                                             << "PK"
                                             << "ur";
    }
    void lookup() {
        QFETCH(QString, language);
        QFETCH(QString, script);
        QFETCH(QString, country);
        QFETCH(QString, localeName);
        const LocaleKey key(language, script, country);
        // supportsLocale and the look-up must agree; a caller that asks first relies on the
        // look-up not throwing afterwards.
        QVERIFY(supportsLocale(key));
        QCOMPARE(AppLocalizationsLookup(key)->localeName(), localeName);
    }

    void unsupportedLocaleFailsNamingIt_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("textForm");
        QTest::newRow("he") << "he"
                            << "he";
        // The message names the locale in its normalised form, so iw_IL is reported as he_IL.
        QTest::newRow("iw IL") << "iw_IL"
                               << "he_IL";
        QTest::newRow("cop") << "cop"
                             << "cop";
    }
    void unsupportedLocaleFailsNamingIt() {
        QFETCH(QString, tag);
        QFETCH(QString, textForm);
        const LocaleKey key = LocaleKey::fromTag(tag);
        QVERIFY(!supportsLocale(key));
        try {
            (void)AppLocalizationsLookup(key);
            // Reached only if the look-up returns. Just ArgumentError is caught below, so an
            // exception of another type doesn't pass either.
            QFAIL("the lookup should fail");
        } catch (const ArgumentError &error) {
            // The opening is compared word for word. What follows may be reworded, but it must be
            // longer than ten characters, so the message can't end after naming the locale.
            const QString start =
                "AppLocalizations.delegate failed to load unsupported locale \"" + textForm + "\". ";
            QVERIFY2(error.message().startsWith(start) && error.message().size() > start.size() + 10,
                     qPrintable(error.message()));
        }
    }

    void supportedLocalesInOrderEachWithItsOwnCatalog() {
        QStringList names;
        for (const LocaleKey &locale : supportedLocales()) {
            names << locale.toString();
            // The round trip shows that a locale has its own catalog: if zh_Hans had none, the
            // look-up would fall back to zh and the names would differ.
            QCOMPARE(AppLocalizationsLookup(locale)->localeName(), locale.toString());
        }
        QCOMPARE(names, QStringList({"ar", "de", "en", "es", "fr", "id", "it", "nl", "pt", "th", "tr", "ur",
                                     "zh", "zh_Hans", "zh_Hant"}));
    }

    void everyCatalogHasEveryText() {
        const QMetaEnum keys = QMetaEnum::fromType<Message>();
        // messageCount is kept apart from the enum, and later checks count against it, so a new
        // enumerator must raise it too.
        QCOMPARE(keys.keyCount(), messageCount);
        for (const LocaleKey &locale : supportedLocales()) {
            const auto catalog = AppLocalizationsLookup(locale);
            for (int i = 0; i < keys.keyCount(); ++i) {
                // Uses the enumerator's value and not the index, so the check also holds if the
                // values have gaps. A text made only of blanks counts as empty.
                const QString text = catalog->text(Message(keys.value(i)));
                QVERIFY2(!text.trimmed().isEmpty(),
                         qPrintable(catalog->localeName() + ": " + keys.key(i) + " is empty"));
            }
            // Both keys must give one text. The tables hold no entry for ReportDialogTitle, which
            // is checked below, so its text has to come from ReportProblem.
            QCOMPARE(catalog->text(Message::ReportDialogTitle), catalog->text(Message::ReportProblem));
            // An unknown key in any of the five selections yields one shared text, the one
            // roleLabel gives for "other"; in English that is "Unknown".
            for (const QString &unknown :
                 {catalog->roleLabel("x"), catalog->RoleDisplayName("x"), catalog->languageName("x"),
                  catalog->readingTypeName("x"), catalog->copticMonthName("x")})
                QCOMPARE(unknown, catalog->roleLabel("other"));
            QVERIFY(!catalog->roleLabel("other").isEmpty());
            // The reverse check: known keys must not end in the text for unknown ones. Without it,
            // a catalog whose choices were never found would still pass the comparison above.
            for (const char *key : {"priest", "refrain", "divider"})
                QVERIFY2(catalog->roleLabel(key) != catalog->roleLabel("other"), key);
            QVERIFY(catalog->languageName("cop_t") != catalog->roleLabel("other"));
            QVERIFY(catalog->readingTypeName("5") != catalog->roleLabel("other"));
            QVERIFY(catalog->copticMonthName("13") != catalog->roleLabel("other"));
        }
    }

    // QML binds to the texts by the message's key, which is the enumerator with
    // its first letter in lower case: "or" and "appTitle" as the screens write them.
    void textsByKeyMatchTheLookUp() {
        const QMetaEnum keys = QMetaEnum::fromType<Message>();
        for (const char *tag : {"en", "ar"}) {
            const auto catalog = catalogFor(tag);
            const QVariantMap texts = catalog->texts().toMap();
            // Checked before the loop, the size rules out surplus entries and two keys that fall
            // together once their first letter is lowered.
            QCOMPARE(texts.size(), messageCount);
            for (int i = 0; i < keys.keyCount(); ++i) {
                QString key = QString::fromLatin1(keys.key(i));
                // Only the first letter changes, so AppTitle becomes "appTitle" with its inner
                // capital kept.
                key[0] = key[0].toLower();
                // A missing key would read as an empty string here, which can't match because no
                // catalog text is empty.
                QCOMPARE(texts.value(key).toString(), catalog->text(Message(keys.value(i))));
            }
        }
        QCOMPARE(catalogFor("en")->texts().toMap().value("or").toString(), QStringLiteral("OR"));
        QVERIFY(catalogFor("en")->texts().toMap().contains("appTitle"));
    }

    // A key written twice in a table would silently hide one of the texts.
    void tablesHoldEachKeyOnce() {
        // Listed by hand, one table for each of the 15 supported locales. A table for a new locale
        // must be added here, or its keys go unchecked.
        const catalogs::Table *tables[] = {&catalogs::ar, &catalogs::de,     &catalogs::en,    &catalogs::es,
                                           &catalogs::fr, &catalogs::id,     &catalogs::it,    &catalogs::nl,
                                           &catalogs::pt, &catalogs::th,     &catalogs::tr,    &catalogs::ur,
                                           &catalogs::zh, &catalogs::zhHans, &catalogs::zhHant};
        for (const catalogs::Table *table : tables) {
            // insert reports false in its second member when the key is already in the set. The
            // failure prints the key's number, since the table stores no name for it.
            std::set<Message> keys;
            for (const catalogs::Text &entry : table->texts)
                QVERIFY2(keys.insert(entry.key).second, qPrintable(QString::number(int(entry.key))));
            QVERIFY(!keys.contains(Message::ReportDialogTitle));
            // A table without a parent has nothing to fall back on and must hold every message but
            // ReportDialogTitle, hence the minus one. A table with a parent may leave entries out.
            if (!table->parent)
                QCOMPARE(int(keys.size()), messageCount - 1);
            for (auto choices : {table->roleLabels, table->roleDisplayNames, table->languageNames,
                                 table->readingTypes, table->copticMonths}) {
                // A fresh set for each list: "priest" may stand in both role lists, but only once
                // in either.
                std::set<std::u16string_view> choiceKeys;
                for (const catalogs::Choice &choice : choices)
                    QVERIFY(choiceKeys.insert(choice.key).second);
            }
        }
    }

    void fixedTexts_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Message>("message");
        QTest::addColumn<QString>("text");
        // The app's title is the same in all locales, so one row is made for each of them.
        for (const LocaleKey &locale : supportedLocales())
            QTest::addRow("appTitle %s", qPrintable(locale.toString()))
                << locale.toString() << Message::AppTitle << "Velmora";
        QTest::newRow("de sign in") << "de" << Message::SignInLabel << "Anmelden";
        QTest::newRow("de log in") << "de" << Message::LogInLabel << "Anmelden";
        QTest::newRow("de sign up") << "de" << Message::SignUpLabel << "Anmelden";
        QTest::newRow("nl log in") << "nl" << Message::LogInLabel << "Log In";
        QTest::newRow("es ok") << "es" << Message::Ok << "Aceptar";
        QTest::newRow("zh_Hant ok") << "zh_Hant" << Message::Ok << "確定";
        // The blank before the first line break and the break at the end belong to the text; the
        // comparison is exact.
        QTest::newRow("en web app")
            << "en" << Message::FeatureWebAppBody
            << "No installation, no problem! Use the web app on any browser without any "
               "installation. \nVisit us @\n";
        QTest::newRow("en reset confirm") << "en" << Message::ResetApplicationConfirm
                                          << "Are you sure you want to reset the application?\nThis will "
                                             "delete all your downloaded content and "
                                             "reset all your settings.";
        // Three separate dots, not the single ellipsis character, which looks alike but would fail
        // the comparison.
        QTest::newRow("en three dots") << "en" << Message::SavingBibleStatus << "Saving Bible...";
        QTest::newRow("zh Sundays") << "zh" << Message::DownloadingSundaysStatus << "正在下载主日读经...";
        // Differs from the zh row above, while the "all books" rows agree. A zh_Hans text
        // therefore can't simply be replaced by the one of zh.
        QTest::newRow("zh_Hans Sundays")
            << "zh_Hans" << Message::DownloadingSundaysStatus << "正在下载主日...";
        QTest::newRow("zh all books") << "zh" << Message::DownloadAllBooks << "下载所有书籍";
        QTest::newRow("zh_Hans all books") << "zh_Hans" << Message::DownloadAllBooks << "下载所有书籍";
        QTest::newRow("zh_Hans web app title") << "zh_Hans" << Message::FeatureWebAppTitle << "Web 应用程序";
        QTest::newRow("zh_Hant shares reset") << "zh_Hant" << Message::Reset << "重置";
        QTest::newRow("zh_Hant web app")
            << "zh_Hant" << Message::FeatureWebAppBody
            << "無需安裝，無需煩惱！在任何瀏覽器上使用網路應用程式，無需安裝。\n訪問我們 @\n";
        // Blanks at either end are part of the stored text. Trimming in the look-up would break
        // this row and the next.
        QTest::newRow("ar leading blank") << "ar" << Message::Interface << " واجهه المستخدم";
        QTest::newRow("ar trailing blank") << "ar" << Message::Submit << "إرسال التقرير ";
        // Only the ending is given, marked by its leading line break. The full text must end this
        // way and hold exactly two breaks; both are in the expected ending, so the part before it
        // has to be a single line.
        QTest::newRow("ar web app ending") << "ar" << Message::FeatureWebAppBody << "\nزورونا على @\n";
        QTest::newRow("th web app ending") << "th" << Message::FeatureWebAppBody << "\nเยี่ยมชมเราได้ที่ \n";
        QTest::newRow("pt web app ending") << "pt" << Message::FeatureWebAppBody << "\nVisite-nos em:\n";
        QTest::newRow("pt Sundays") << "pt" << Message::DownloadingSundaysStatus
                                    << "Baixando Leituras de Domingo...";
        QTest::newRow("report dialog title") << "en" << Message::ReportDialogTitle << "Report a Problem";
    }
    void fixedTexts() {
        QFETCH(QString, locale);
        QFETCH(Message, message);
        QFETCH(QString, text);
        const QString actual = catalogFor(locale)->text(message);
        // A text that starts with its line break is the ending of a longer one.
        if (text.startsWith(u'\n'))
            QVERIFY2(actual.endsWith(text) && actual.count(u'\n') == 2, qPrintable(actual));
        else
            QCOMPARE(actual, text);
    }

    void updateCount_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");
        // The number picks the plural form and is then written in the locale's own style. A wrong
        // form and a wrong number format both show up in the one string.
        QTest::newRow("en one") << "en" << qint64(1) << "1 update";
        QTest::newRow("en zero") << "en" << qint64(0) << "0 updates";
        // Large counts are shortened: 1500 is written as 1.5K, with the plural noun.
        QTest::newRow("en compact") << "en" << qint64(1500) << "1.5K updates";
        // French and Portuguese treat zero as singular, so 0 takes the form of 1. English uses the
        // plural for it.
        QTest::newRow("fr zero is one") << "fr" << qint64(0) << "0 mise à jour";
        QTest::newRow("pt zero is one") << "pt" << qint64(0) << "0 atualização";
        QTest::newRow("ar one") << "ar" << qint64(1) << "تحديث ١";
        // Arabic has separate plural categories for 0, 2 and 11, yet these rows expect one noun
        // for all three; only 1 differs. The digits are Arabic-Indic.
        QTest::newRow("ar zero") << "ar" << qint64(0) << "تحديثات ٠";
        QTest::newRow("ar two") << "ar" << qint64(2) << "تحديثات ٢";
        QTest::newRow("ar many") << "ar" << qint64(11) << "تحديثات ١١";
        QTest::newRow("de lower case") << "de" << qint64(2) << "2 aktualisierungen";
        // Chinese has only the general plural category, so a form kept for "one" would never be
        // chosen and 1 is worded like 3.
        QTest::newRow("zh one has no category one") << "zh" << qint64(1) << "1 个更新";
        QTest::newRow("zh_Hant") << "zh_Hant" << qint64(3) << "3 個更新";
    }
    void updateCount() {
        QFETCH(QString, locale);
        QFETCH(qint64, count);
        QFETCH(QString, text);
        QCOMPARE(catalogFor(locale)->LocalizedUpdateCount(count), text);
    }

    void selections_data() {
        QTest::addColumn<QString>("locale");
        // Holds the name of the method to call, so one slot can cover all the selections.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("text");
        QTest::newRow("display by key") << "en"
                                        << "RoleDisplayName"
                                        << "priest"
                                        << "Priest";
        // Only the piece after the last dot is looked up, so "Role.priest" and "priest" find the
        // same entry.
        QTest::newRow("display by role value") << "en"
                                               << "RoleDisplayName"
                                               << "Role.priest"
                                               << "Priest";
        QTest::newRow("label by role value") << "en"
                                             << "roleLabel"
                                             << "Role.priest"
                                             << "Priest";
        // RoleDisplayName drops the side of the congregation and roleLabel keeps it: "People"
        // here, "People (South)" in the next row.
        QTest::newRow("display joins sides") << "en"
                                             << "RoleDisplayName"
                                             << "Role.congregationSouth"
                                             << "People";
        QTest::newRow("label names the side") << "en"
                                              << "roleLabel"
                                              << "congregationSouth"
                                              << "People (South)";
        QTest::newRow("unknown role") << "en"
                                      << "RoleDisplayName"
                                      << "Role.reader"
                                      << "Unknown";
        // Keys are matched exactly. Neither "Priest" nor "priest " with a trailing blank is found,
        // so both give the unknown text.
        QTest::newRow("case matters") << "en"
                                      << "roleLabel"
                                      << "Priest"
                                      << "Unknown";
        QTest::newRow("blanks matter") << "en"
                                       << "roleLabel"
                                       << "priest "
                                       << "Unknown";
        // In Arabic the two role methods differ by the definite article, so they can't share one
        // list of texts.
        QTest::newRow("ar display article") << "ar"
                                            << "RoleDisplayName"
                                            << "priest"
                                            << "الكاهن";
        QTest::newRow("ar label no article") << "ar"
                                             << "roleLabel"
                                             << "priest"
                                             << "كاهن";
        QTest::newRow("ar display choir") << "ar"
                                          << "RoleDisplayName"
                                          << "congregationNorth"
                                          << "الخورس";
        QTest::newRow("zh_Hant display") << "zh_Hant"
                                         << "RoleDisplayName"
                                         << "congregationNorth"
                                         << "會眾";
        QTest::newRow("zh_Hans display") << "zh_Hans"
                                         << "RoleDisplayName"
                                         << "congregationNorth"
                                         << "会众";
        QTest::newRow("fr refrain") << "fr"
                                    << "roleLabel"
                                    << "refrain"
                                    << "Refrain";
        QTest::newRow("language") << "en"
                                  << "languageName"
                                  << "cop_t"
                                  << "Coptic Transliterated";
        // The cut is made at the dot only. The underscore stays in the key, so "x.zh_Hant" looks
        // up "zh_Hant" and not "Hant".
        QTest::newRow("language last piece") << "de"
                                             << "languageName"
                                             << "x.zh_Hant"
                                             << "Chinesisch (traditionell)";
        QTest::newRow("undefined season") << "en"
                                          << "readingTypeName"
                                          << "0"
                                          << "Unknown";
        QTest::newRow("reading type") << "th"
                                      << "readingTypeName"
                                      << "4"
                                      << "บทอ่านช่วงเพ็นเทคอสต์";
        QTest::newRow("month 13") << "en"
                                  << "copticMonthName"
                                  << "13"
                                  << "Pi Kogi Enavot";
        QTest::newRow("month 13 ar") << "ar"
                                     << "copticMonthName"
                                     << "13"
                                     << "نسي";
        // The Coptic year has 13 months, so 14 is the first number past the end and gives the
        // unknown text, not an error.
        QTest::newRow("month 14") << "en"
                                  << "copticMonthName"
                                  << "14"
                                  << "Unknown";
        QTest::newRow("month 14 ar") << "ar"
                                     << "copticMonthName"
                                     << "14"
                                     << "غير معروف";
        QTest::newRow("shared month names") << "tr"
                                            << "copticMonthName"
                                            << "1"
                                            << "Thout";
        QTest::newRow("zh month") << "zh"
                                  << "copticMonthName"
                                  << "4"
                                  << "柯亚克月";
        // zh and zh_Hans spell this month with different characters, so the month names must be
        // looked up per catalog.
        QTest::newRow("zh_Hans month") << "zh_Hans"
                                       << "copticMonthName"
                                       << "4"
                                       << "科雅克月";
    }
    void selections() {
        QFETCH(QString, locale);
        QFETCH(QString, message);
        QFETCH(QString, argument);
        QFETCH(QString, text);
        const auto catalog = catalogFor(locale);
        QString actual;
        // Calls the method by name through the meta-object, as QML does, so it must be invokable
        // and take a QString. A wrong name or signature makes invokeMethod return false, which
        // fails here before the texts are compared. The direct connection is needed because a
        // queued call can't hand back a return value.
        QVERIFY(QMetaObject::invokeMethod(catalog.get(), message.toLatin1().constData(), Qt::DirectConnection,
                                          Q_RETURN_ARG(QString, actual), Q_ARG(QString, argument)));
        QCOMPARE(actual, text);
    }

    void dateLine_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en"
                            << "Saturday, June 15, 2024\n8 Paoni 1740";
        // Thai locale data would normally give the Buddhist year 2567; the line must show 2024.
        // This catalog also wraps the Coptic date in a phrase of its own.
        QTest::newRow("th Gregorian year, wrapped")
            << "th"
            << "วันที่ วันเสาร์ที่ 15 มิถุนายน 2024\n(ปฏิทินคอปติก: 8 Paoni 1740)";
        // The Gregorian part gets Arabic digits, while the Coptic date is inserted just as it was
        // passed in.
        QTest::newRow("ar digits") << "ar"
                                   << "السبت، ١٥ يونيو ٢٠٢٤\n8 Paoni 1740";
        QTest::newRow("de") << "de"
                            << "Samstag, 15. Juni 2024\n8 Paoni 1740";
    }
    void dateLine() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // Late in the evening: the local date is the one written.
        const QDateTime date(QDate(2024, 6, 15), QTime(23, 30));
        // Converting to UTC first would go wrong in zones behind it: at five hours behind, 23:30
        // on the 15th is already 04:30 on the 16th.
        QCOMPARE(catalogFor(locale)->dateLine(date, "8 Paoni 1740"), text);
    }

    void formatDateAlwaysGregorian_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("skeleton");
        QTest::addColumn<QString>("text");
        // The skeleton names the wanted fields only; their order and wording come from the locale.
        // The same "yMMMMd" puts the day first here and the year first in Chinese. The year stays
        // 2023, not the Buddhist 2566.
        QTest::newRow("th long date") << "th"
                                      << "yMMMMd"
                                      << "2 มกราคม 2023";
        QTest::newRow("th year") << "th"
                                 << "y"
                                 << "2023";
        QTest::newRow("en month") << "en"
                                  << "MMMM"
                                  << "January";
        QTest::newRow("zh_Hant long date") << "zh_Hant"
                                           << "yMMMMd"
                                           << "2023年1月2日";
    }
    void formatDateAlwaysGregorian() {
        QFETCH(QString, locale);
        QFETCH(QString, skeleton);
        QFETCH(QString, text);
        // Day 2 and month 1 differ, so swapped fields would be noticed.
        QCOMPARE(formatDate(locale, QDate(2023, 1, 2), skeleton), text);
    }

    // A null date yields an empty string instead of an exception, so callers can show the result
    // as it is.
    void formatDateOfInvalidDateIsEmpty() { QVERIFY(formatDate("en", QDate(), u"yMMMMd").isEmpty()); }

    // The codes of the content columns, lower-case country and script included.
    void decimalNumbers_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en" << qint64(12345) << "12,345";
        QTest::newRow("ar_eg digits") << "ar_eg" << qint64(16) << QString::fromUtf8("١٦");
        QTest::newRow("ar_eg grouping") << "ar_eg" << qint64(12345) << QString::fromUtf8("١٢٬٣٤٥");
        QTest::newRow("de grouping") << "de" << qint64(12345) << "12.345";
        // French groups digits with a narrow no-break space, which an ordinary space wouldn't
        // match. The escape takes exactly four hex digits, so the 345 after it is plain text.
        QTest::newRow("fr grouping") << "fr" << qint64(12345) << QString::fromUtf8("12\u202f345");
        QTest::newRow("negative") << "en" << qint64(-3) << "-3";
        QTest::newRow("zh_Hans") << "zh_Hans" << qint64(12) << "12";
        // An unknown locale must still give a readable number in ordinary digits rather than fail.
        QTest::newRow("cop has no data of its own") << "cop" << qint64(5) << "5";
    }
    void decimalNumbers() {
        QFETCH(QString, code);
        QFETCH(qint64, value);
        QFETCH(QString, text);
        QCOMPARE(formatDecimalNumber(code, value), text);
        // The kept formatter gives the same again.
        QCOMPARE(formatDecimalNumber(code, value), text);
    }
};

QTEST_GUILESS_MAIN(TestAppLocalizations)
#include "tst_applocalizations.moc"
