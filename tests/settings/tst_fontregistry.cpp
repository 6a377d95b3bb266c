/*
 * Checks how FontRegistry picks a font family for a language: a family found among the installed
 * ones is used under its own spelling, and a missing one is logged and replaced by the fallback.
 * Two tests pass in a made-up list of installed families; the last one asks the real system.
 */
#include "settings/fontregistry.h"

#include <QFontDatabase>
#include <QTest>

class TestFontRegistry : public QObject {
    Q_OBJECT

private slots:
    void missingFamilyIsLoggedAndReplaced() {
        const QStringList installed{"noto serif",      "Noto Naskh Arabic",  "Noto Sans Coptic",
                                    "Noto Serif Thai", "Noto Nastaliq Urdu", "Noto Serif CJK SC"};
        // The message is announced before the registry is built, because the constructor logs it.
        // The test fails if it does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             "Font family Noto Serif CJK TC is not installed; using Fallback Sans "
                             "instead");
        FontRegistry registry(installed, "Fallback Sans");
        QCOMPARE(registry.missingFamilies(), QStringList{"Noto Serif CJK TC"});
        QCOMPARE(registry.familyFor(LanguageDescriptor(LANGUAGES::zh_Hant)), QString("Fallback Sans"));
        QCOMPARE(registry.familyFor(LanguageDescriptor(LANGUAGES::zh_Hans)), QString("Noto Serif CJK SC"));
        // The family's own spelling is kept even when the system folds case.
        QCOMPARE(registry.familyFor(LanguageDescriptor(LANGUAGES::de)), QString("Noto Serif"));
    }

    void sharedFamilyIsReportedOnce() {
        // One warning is expected for each distinct family, not for each language that uses it.
        for (int i = 0; i < 7; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Font family "));
        FontRegistry registry(QStringList{}, "Fallback Sans");
        QCOMPARE(registry.missingFamilies(),
                 QStringList({"Noto Naskh Arabic", "Noto Serif", "Noto Sans Coptic", "Noto Serif Thai",
                              "Noto Nastaliq Urdu", "Noto Serif CJK SC", "Noto Serif CJK TC"}));
    }

    // The family names must be the ones Debian's packages install; a typo would
    // only show as the fallback font.
    void systemPackagesProvideEveryFamily() {
        // Without this family the machine lacks the package, and the test is skipped instead of
        // failing.
        if (!QFontDatabase::families().contains("Noto Serif"))
            QSKIP("fonts-noto-core is not installed here");
        QCOMPARE(FontRegistry::ofSystem()->missingFamilies(), QStringList());
    }
};

QTEST_MAIN(TestFontRegistry)
#include "tst_fontregistry.moc"
