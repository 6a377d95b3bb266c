/*
 * Builds the type scale from one table of base values. textTheme() picks the factors for the
 * width, and its local helper turns each row into a TextStyle; font() makes a QFont from such a
 * style on request.
 */
#include "app/texttheme.h"

#include <cmath>

QFont TextStyle::font() const {
    QFont result(fontFamily);
    // QFont accepts only pixel sizes above zero, and a default TextStyle has size 0.
    result.setPixelSize(qMax(1, qRound(size)));
    result.setWeight(QFont::Weight(weight));
    if (letterSpacing)
        result.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing);
    return result;
}

QString defaultSerifFamily() {
    return QStringLiteral("Noto Serif");
}

TextScaleFactors textScaleFactors(qreal width) {
    // Comparisons with NaN are false, so without the explicit test it would fall through to the
    // widest row.
    if (std::isnan(width) || width <= 400)
        return {1, 1};
    if (width <= 600)
        return {1.1, 1.05};
    if (width <= 900)
        return {1.2, 1.1};
    return {1.3, 1.15};
}

TextTheme textTheme(qreal width, const QString &fontFamily) {
    const TextScaleFactors factors = textScaleFactors(width);
    const QString family = fontFamily.isEmpty() ? defaultSerifFamily() : fontFamily;
    // The line height is a ratio of unscaled values, so it is the same at every width. At width
    // 800, titleMedium gets size 16 * 1.2 = 19.2, line height 24 / 16 = 1.5 and spacing 0.1 * 1.1
    // = 0.11.
    const auto style = [&](qreal size, qreal height, int weight, std::optional<qreal> spacing = {}) {
        TextStyle result;
        result.fontFamily = family;
        result.size = size * factors.size;
        result.lineHeight = height / size;
        result.weight = weight;
        if (spacing)
            result.letterSpacing = *spacing * factors.letterSpacing;
        return result;
    };
    TextTheme theme;
    theme.displayLarge = style(57, 64, 400, -0.25);
    theme.displayMedium = style(45, 52, 400);
    theme.displaySmall = style(36, 44, 400);
    theme.headlineLarge = style(32, 40, 400);
    theme.headlineMedium = style(28, 36, 400);
    theme.headlineSmall = style(24, 32, 400);
    theme.titleLarge = style(22, 28, 600);
    theme.titleMedium = style(16, 24, 600, 0.1);
    theme.titleSmall = style(14, 20, 600, 0.1);
    theme.bodyLarge = style(16, 24, 400);
    theme.bodyMedium = style(14, 20, 400);
    theme.bodySmall = style(12, 16, 400);
    theme.labelLarge = style(14, 20, 700);
    theme.labelMedium = style(12, 16, 700);
    theme.labelSmall = style(11, 16, 700);
    return theme;
}
