/*
 * Checks the text form of a font size and the control that steps the size in the settings up, down
 * and back to the default. The label follows both the size and the locale, and the test counts its
 * signals to show that it changes when one of them does.
 */
#include "settings/fontsizecontrol.h"
#include "support/settingsfixture.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

class TestFontSizeControl : public QObject {
    Q_OBJECT

private:
    std::optional<SettingsFixture> m_fixture;

private slots:
    void init() { m_fixture.emplace(); }
    void cleanup() { m_fixture.reset(); }

    // Sizes have at least one decimal place, keep further ones, and are never written with an
    // exponent.
    void sizeText_data() {
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("default") << 14.0 << "14.0";
        QTest::newRow("half") << 14.5 << "14.5";
        QTest::newRow("several places") << 3.25 << "3.25";
        QTest::newRow("no exponent") << 100000.0 << "100000.0";
        QTest::newRow("small") << 0.5 << "0.5";
    }
    void sizeText() {
        QFETCH(double, size);
        QFETCH(QString, text);
        QCOMPARE(FontSizeControl::sizeText(size), text);
    }

    void stepsAndReset() {
        SettingsController *settings = m_fixture->settings();
        FontSizeControl control(settings, m_fixture->l10n(), nullptr);
        QSignalSpy labelSpy(&control, &FontSizeControl::labelChanged);
        QCOMPARE(control.label(), QStringLiteral("Font Size: 14.0"));

        settings->setFontSize(2.0);
        // 2.0 is the lower limit, so this step changes nothing.
        control.decrease();
        QCOMPARE(settings->fontSize(), 2.0);
        control.increase();
        QCOMPARE(settings->fontSize(), 4.0);
        QCOMPARE(control.label(), QStringLiteral("Font Size: 4.0"));
        control.reset();
        QCOMPARE(settings->fontSize(), 14.0);
        QCOMPARE(control.label(), QStringLiteral("Font Size: 14.0"));
        // The three come from setting 2.0, the step to 4.0 and the reset; the step that was held
        // at the limit sends none.
        QCOMPARE(labelSpy.count(), 3);

        m_fixture->l10n()->setLocale(LocaleKey(u"de"));
        QCOMPARE(labelSpy.count(), 4);
        QVERIFY(control.label().endsWith(QStringLiteral(": 14.0")));
        QVERIFY(!control.label().startsWith(QStringLiteral("Font Size")));
    }
};

QTEST_MAIN(TestFontSizeControl)
#include "tst_fontsizecontrol.moc"
