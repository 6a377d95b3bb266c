#include "core/apperror.h"
#include "l10n/applocalizations.h"
#include "l10n/catalogtable.h"
#include "l10n/localeformat.h"

#include <QMetaEnum>
#include <QTest>

#include <set>

class TestAppLocalizations : public QObject {
    Q_OBJECT

private slots:
    void lookup_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("localeName");
        QTest::newRow("en") << "en"
                            << ""
                            << ""
                            << "en";
        QTest::newRow("en_US") << "en"
                               << ""
                               << "US"
                               << "en";
    }
    void lookup() {
        QFETCH(QString, language);
        QFETCH(QString, script);
        QFETCH(QString, country);
        QFETCH(QString, localeName);
        const LocaleKey key(language, script, country);
        QVERIFY(supportsLocale(key));
        QCOMPARE(AppLocalizationsLookup(key)->localeName(), localeName);
    }

    void unsupportedLocaleFailsNamingIt() {
        const LocaleKey hebrew(u"iw", {}, u"IL");
        QVERIFY(!supportsLocale(hebrew));
        try {
            (void)AppLocalizationsLookup(hebrew);
            QFAIL("the lookup should fail");
        } catch (const ArgumentError &error) {
            QVERIFY2(error.message().startsWith(
                         "AppLocalizations.delegate failed to load unsupported locale \"he_IL\". "),
                     qPrintable(error.message()));
        }
    }

    void everyCatalogHasEveryText() {
        const QMetaEnum keys = QMetaEnum::fromType<Message>();
        QCOMPARE(keys.keyCount(), messageCount);
        for (const LocaleKey &locale : supportedLocales()) {
            const auto catalog = AppLocalizationsLookup(locale);
            for (int i = 0; i < keys.keyCount(); ++i) {
                const QString text = catalog->text(Message(keys.value(i)));
                QVERIFY2(!text.trimmed().isEmpty(),
                         qPrintable(catalog->localeName() + ": " + keys.key(i) + " is empty"));
            }
            for (const QString &other :
                 {catalog->roleLabel("x"), catalog->RoleDisplayName("x"), catalog->languageName("x"),
                  catalog->readingTypeName("x"), catalog->copticMonthName("x")})
                QVERIFY2(!other.isEmpty(), qPrintable(catalog->localeName()));
        }
    }
};

QTEST_GUILESS_MAIN(TestAppLocalizations)
#include "tst_applocalizations.moc"
