/*
 * Checks how a window width becomes text styles: first the factors for a width, then the theme
 * made from them, then the QFont a style yields. Widths fall into four bands, with 400, 600 and
 * 900 still in the lower one, and size and letter spacing grow by different factors. Line height
 * is a ratio to the font size and so has no factor of its own.
 */
#include "app/texttheme.h"

#include <QTest>

#include <limits>

class TestTextTheme : public QObject {
    Q_OBJECT

private slots:
    void factorsByWidth_data() {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<qreal>("spacing");
        QTest::newRow("0") << 0.0 << 1.0 << 1.0;
        QTest::newRow("400") << 400.0 << 1.0 << 1.0;
        QTest::newRow("401") << 401.0 << 1.1 << 1.05;
        QTest::newRow("600") << 600.0 << 1.1 << 1.05;
        QTest::newRow("601") << 601.0 << 1.2 << 1.1;
        QTest::newRow("900") << 900.0 << 1.2 << 1.1;
        // The limit applies to the unrounded width: 900.5 is already in the widest band.
        QTest::newRow("900.5") << 900.5 << 1.3 << 1.15;
        QTest::newRow("901") << 901.0 << 1.3 << 1.15;
        // Comparisons with NaN are false, so a plain chain of upper limits would end in the widest
        // band; the narrowest factors are expected instead.
        QTest::newRow("NaN") << std::numeric_limits<qreal>::quiet_NaN() << 1.0 << 1.0;
        QTest::newRow("infinite") << std::numeric_limits<qreal>::infinity() << 1.3 << 1.15;
    }
    void factorsByWidth() {
        QFETCH(qreal, width);
        QFETCH(qreal, size);
        QFETCH(qreal, spacing);
        QCOMPARE(textScaleFactors(width), (TextScaleFactors{size, spacing}));
    }

    void titleMediumAtAWideWindow() {
        const TextStyle style = textTheme(1000, "Noto Naskh Arabic").titleMedium;
        QCOMPARE(style.fontFamily, "Noto Naskh Arabic");
        // A width of 1000 gives the factors 1.3 and 1.15, so the size is 20.8 and the spacing
        // 0.115, while the line height stays 24 / 16 = 1.5.
        QCOMPARE(style.size, 16 * 1.3);
        QCOMPARE(style.lineHeight, 24.0 / 16);
        QCOMPARE(style.weight, 600);
        QVERIFY(style.letterSpacing);
        QCOMPARE(*style.letterSpacing, 0.1 * 1.15);
        const QFont font = style.font();
        // QFont takes whole pixels, so 20.8 is rounded up to 21 and not cut to 20.
        QCOMPARE(font.pixelSize(), 21);
        QCOMPARE(font.weight(), QFont::DemiBold);
        // The font keeps its spacing in 1/64 pixel steps.
        QVERIFY(qAbs(font.letterSpacing() - 0.1 * 1.15) <= 1.0 / 64);
        QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
    }

    void letterSpacingIsSetOnlyWhereTheScaleGivesOne() {
        const TextTheme theme = textTheme(500, QString());
        // At 500 the spacing factor is 1.05, and it applies to negative spacing too: -0.25 becomes
        // -0.2625.
        QCOMPARE(theme.displayLarge.letterSpacing, std::optional<qreal>(-0.25 * 1.05));
        QCOMPARE(theme.titleSmall.letterSpacing, std::optional<qreal>(0.1 * 1.05));
        for (const TextStyle *style :
             {&theme.bodyLarge, &theme.displayMedium, &theme.titleLarge, &theme.labelSmall}) {
            QVERIFY(!style->letterSpacing);
            // Unset is not 0: the font does not claim a spacing of its own.
            QVERIFY(!(style->font().resolveMask() & QFont::LetterSpacingResolved));
        }
        QVERIFY(theme.titleMedium.font().resolveMask() & QFont::LetterSpacingResolved);
    }

    void scaleAtTheNarrowestWidth() {
        const TextTheme theme = textTheme(400, QString());
        struct Row {
            const TextStyle &style;
            qreal size, height;
            int weight;
        };
        const Row rows[] = {
            {theme.displayLarge, 57, 64, 400},   {theme.displayMedium, 45, 52, 400},
            {theme.displaySmall, 36, 44, 400},   {theme.headlineLarge, 32, 40, 400},
            {theme.headlineMedium, 28, 36, 400}, {theme.headlineSmall, 24, 32, 400},
            {theme.titleLarge, 22, 28, 600},     {theme.titleMedium, 16, 24, 600},
            {theme.titleSmall, 14, 20, 600},     {theme.bodyLarge, 16, 24, 400},
            {theme.bodyMedium, 14, 20, 400},     {theme.bodySmall, 12, 16, 400},
            {theme.labelLarge, 14, 20, 700},     {theme.labelMedium, 12, 16, 700},
            {theme.labelSmall, 11, 16, 700},
        };
        for (const Row &row : rows) {
            QCOMPARE(row.style.size, row.size);
            // The table holds line heights in pixels, the style a ratio: displayLarge has 64 / 57,
            // about 1.12.
            QCOMPARE(row.style.lineHeight, row.height / row.size);
            QCOMPARE(row.style.weight, row.weight);
            // An empty family name passed to textTheme selects the default serif family.
            QCOMPARE(row.style.fontFamily, defaultSerifFamily());
        }
    }
};

QTEST_MAIN(TestTextTheme)
#include "tst_texttheme.moc"
