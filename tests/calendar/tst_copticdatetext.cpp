#include "calendar/calendartestformat.h"
#include "calendar/copticdatetext.h"
#include "l10n/applocalizations.h"
#include "l10n/localeformat.h"

#include <QTest>

class TestCopticDateText : public QObject {
    Q_OBJECT

private slots:
    void englishCatalog_data() {
        QTest::addColumn<CopticDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("Thout 1") << CopticDate(1740, 1, 1) << "Thout 1, 1740";
        // Day 29 and 30 must not roll over into the next month of the carrier date.
        QTest::newRow("Paopi 29") << CopticDate(1740, 2, 29) << "Paopi 29, 1740";
        QTest::newRow("Paopi 30") << CopticDate(1740, 2, 30) << "Paopi 30, 1740";
        QTest::newRow("the thirteenth month") << CopticDate(1739, 13, 6) << "Pi Kogi Enavot 6, 1739";
    }
    void englishCatalog() {
        QFETCH(CopticDate, date);
        QFETCH(QString, text);
        const auto catalog = AppLocalizationsLookup(LocaleKey(u"en"));
        QCOMPARE(copticDateText(date, *catalog), text);
    }

    void nullDateHasNoText() {
        const auto catalog = AppLocalizationsLookup(LocaleKey(u"en"));
        QCOMPARE(copticDateText(CopticDate(), *catalog), QString());
    }

    // The month name goes into the pattern's own month field, in the Gregorian
    // calendar whatever the locale's default.
    void monthNameInTheLocalePattern_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("carrier");
        QTest::addColumn<QString>("monthName");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en" << QDate(1740, 1, 30) << "Paopi"
                            << "Paopi 30, 1740";
        QTest::newRow("ar") << "ar" << QDate(1740, 1, 6) << QString::fromUtf8("نسي")
                            << QString::fromUtf8("\u0666 نسي \u0661\u0667\u0664\u0660");
        QTest::newRow("zh_Hans, numeric month")
            << "zh_Hans" << QDate(1740, 1, 1) << QString::fromUtf8("图特月")
            << QString::fromUtf8("1740年图特月1日");
        QTest::newRow("zh_Hant, numeric month")
            << "zh_Hant" << QDate(1740, 1, 29) << QString::fromUtf8("巴巴月")
            << QString::fromUtf8("1740年巴巴月29日");
        QTest::newRow("th, no Buddhist year")
            << "th" << QDate(1740, 1, 1) << QString::fromUtf8("โธท์") << QString::fromUtf8("1 โธท์ 1740");
        QTest::newRow("a quote in the name") << "en" << QDate(1740, 1, 2) << "Pa'opi"
                                             << "Pa'opi 2, 1740";
    }
    void monthNameInTheLocalePattern() {
        QFETCH(QString, locale);
        QFETCH(QDate, carrier);
        QFETCH(QString, monthName);
        QFETCH(QString, text);
        QCOMPARE(formatDateWithMonthName(locale, carrier, u"yMMMMd", monthName), text);
    }
};

QTEST_APPLESS_MAIN(TestCopticDateText)
#include "tst_copticdatetext.moc"
