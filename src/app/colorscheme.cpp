/*
 * Builds the light and the dark colour set, each as a static object made on its first use and then
 * shared by reference. Both fill the same fields, so one can replace the other.
 */
#include "app/colorscheme.h"

namespace {

// A text that is no colour gives an invalid QColor, not an exception.
QColor rgb(const char *name) {
    return QColor::fromString(QLatin1String(name));
}

} // namespace

const ColorScheme &lightColorScheme() {
    // The initialisers must follow the order of the struct's fields; a colour left out would stay
    // an invalid QColor.
    static const ColorScheme scheme{
        .dark = false,
        .primary = rgb("#A23E1E"),
        .onPrimary = rgb("#FFFFFF"),
        .container = rgb("#FFDBD0"),
        .onContainer = rgb("#3A0A00"),
        .background = rgb("#FFFBFF"),
        .onBackground = rgb("#201A18"),
        .surface = rgb("#FFF8F6"),
        .onSurface = rgb("#231917"),
        .surfaceVariant = rgb("#F5DED7"),
        .onSurfaceVariant = rgb("#53433F"),
        .outline = rgb("#85736E"),
        .error = rgb("#BA1A1A"),
        .neutralGrey = rgb("#9E9E9E"),
        .linkBlue = rgb("#2196F3"),
    };
    return scheme;
}

const ColorScheme &darkColorScheme() {
    // The neutral grey and the link blue are the same as in the light set.
    static const ColorScheme scheme{
        .dark = true,
        .primary = rgb("#FFB59F"),
        .onPrimary = rgb("#5F1600"),
        .container = rgb("#5D4037"),
        .onContainer = rgb("#FFDBD0"),
        .background = rgb("#201A18"),
        .onBackground = rgb("#EDE0DC"),
        .surface = rgb("#1A110F"),
        .onSurface = rgb("#F1DFDA"),
        .surfaceVariant = rgb("#53433F"),
        .onSurfaceVariant = rgb("#D8C2BB"),
        .outline = rgb("#A08C87"),
        .error = rgb("#FFB4AB"),
        .neutralGrey = rgb("#9E9E9E"),
        .linkBlue = rgb("#2196F3"),
    };
    return scheme;
}
