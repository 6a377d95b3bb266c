/*
 * Checks how a Coptic date is written in a locale's long date form. The table pairs locale tags
 * and dates with the exact text expected, and the catalog found for the tag goes with the date
 * into copticDateText. Two separate cases cover a null date and a month name with an apostrophe,
 * the latter by calling formatDateWithMonthName directly.
 */
#include "calendar/calendartestformat.h"
#include "calendar/copticdatetext.h"
#include "l10n/applocalizations.h"
#include "l10n/localeformat.h"

#include <QTest>

class TestCopticDateText : public QObject {
    Q_OBJECT

private slots:
    // The Coptic month's name stands in the locale's own month field, and the
    // year is the Gregorian-calendar number whatever the locale's default.
    void inTheLocalesLongDateOrder_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<CopticDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en" << CopticDate(1740, 1, 1) << "Thout 1, 1740";
        // Days 29 and 30 must not roll over into the next month of the carrier date.
        QTest::newRow("en, Paopi 29") << "en" << CopticDate(1740, 2, 29) << "Paopi 29, 1740";
        // February 1740 has only 29 days, so a carrier date in the Gregorian month of the same
        // number could not hold this 30th.
        QTest::newRow("en, Paopi 30") << "en" << CopticDate(1740, 2, 30) << "Paopi 30, 1740";
        QTest::newRow("en, the thirteenth month")
            << "en" << CopticDate(1739, 13, 6) << "Pi Kogi Enavot 6, 1739";
        QTest::newRow("ar, the thirteenth month")
            << "ar" << CopticDate(1739, 13, 6) << QString::fromUtf8("\u0666 نسي \u0661\u0667\u0663\u0669");
        QTest::newRow("zh_Hans, a numeric month field")
            << "zh_Hans" << CopticDate(1740, 1, 1) << QString::fromUtf8("1740年图特月1日");
        QTest::newRow("zh_Hant, a numeric month field")
            << "zh_Hant" << CopticDate(1740, 2, 29) << QString::fromUtf8("1740年巴巴月29日");
        // The Thai locale defaults to the Buddhist calendar, 543 years ahead, which would print
        // 2283 here.
        QTest::newRow("th, no Buddhist year")
            << "th" << CopticDate(1740, 1, 1) << QString::fromUtf8("1 โธท์ 1740");
    }
    void inTheLocalesLongDateOrder() {
        QFETCH(QString, locale);
        QFETCH(CopticDate, date);
        QFETCH(QString, text);
        const auto catalog = AppLocalizationsLookup(LocaleKey::fromTag(locale));
        QCOMPARE(copticDateText(date, *catalog), text);
    }

    void nullDateHasNoText() {
        const auto catalog = AppLocalizationsLookup(LocaleKey(u"en"));
        QCOMPARE(copticDateText(CopticDate(), *catalog), QString());
    }

    // An apostrophe opens quoted text in a date pattern, so the name must be escaped. January
    // gives way to the name, while day 2 and year 1740 stay.
    void quoteInTheMonthNameIsText() {
        QCOMPARE(formatDateWithMonthName("en", QDate(1740, 1, 2), u"yMMMMd", "Pa'opi"),
                 QString("Pa'opi 2, 1740"));
    }
};

QTEST_APPLESS_MAIN(TestCopticDateText)
#include "tst_copticdatetext.moc"
