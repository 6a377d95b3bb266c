#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One role of the type scale. Sizes and letter spacing are logical pixels; the
// line height is a multiple of the font size (Text.lineHeight in proportional mode).
struct TextStyle {
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(QFont font READ font)
    Q_PROPERTY(qreal size MEMBER size)
    Q_PROPERTY(qreal lineHeight MEMBER lineHeight)
    Q_PROPERTY(int weight MEMBER weight)

public:
    QString fontFamily;
    qreal size = 0;
    qreal lineHeight = 1;
    int weight = QFont::Normal;
    // Unset leaves the font's own spacing alone, which is not the same as 0.
    std::optional<qreal> letterSpacing;

    // The font of the style. A font's pixel size is whole, so the exact size is
    // rounded here; `size` keeps the scale's value.
    [[nodiscard]] QFont font() const;

    bool operator==(const TextStyle &other) const = default;
};

// The fifteen roles of the type scale for one window width and one base font.
struct TextTheme {
    Q_GADGET
    QML_VALUE_TYPE(textTheme)
    Q_PROPERTY(TextStyle displayLarge MEMBER displayLarge)
    Q_PROPERTY(TextStyle displayMedium MEMBER displayMedium)
    Q_PROPERTY(TextStyle displaySmall MEMBER displaySmall)
    Q_PROPERTY(TextStyle headlineLarge MEMBER headlineLarge)
    Q_PROPERTY(TextStyle headlineMedium MEMBER headlineMedium)
    Q_PROPERTY(TextStyle headlineSmall MEMBER headlineSmall)
    Q_PROPERTY(TextStyle titleLarge MEMBER titleLarge)
    Q_PROPERTY(TextStyle titleMedium MEMBER titleMedium)
    Q_PROPERTY(TextStyle titleSmall MEMBER titleSmall)
    Q_PROPERTY(TextStyle bodyLarge MEMBER bodyLarge)
    Q_PROPERTY(TextStyle bodyMedium MEMBER bodyMedium)
    Q_PROPERTY(TextStyle bodySmall MEMBER bodySmall)
    Q_PROPERTY(TextStyle labelLarge MEMBER labelLarge)
    Q_PROPERTY(TextStyle labelMedium MEMBER labelMedium)
    Q_PROPERTY(TextStyle labelSmall MEMBER labelSmall)

public:
    TextStyle displayLarge;
    TextStyle displayMedium;
    TextStyle displaySmall;
    TextStyle headlineLarge;
    TextStyle headlineMedium;
    TextStyle headlineSmall;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle titleSmall;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;
    TextStyle labelMedium;
    TextStyle labelSmall;

    bool operator==(const TextTheme &other) const = default;
};

struct TextScaleFactors {
    qreal size = 1;
    qreal letterSpacing = 1;
    bool operator==(const TextScaleFactors &other) const = default;
};

// The family that stands in when a language names no font of its own.
[[nodiscard]] QString defaultSerifFamily();

// The factors for a window width; each boundary belongs to the narrower row, and a
// width that is not a number counts as the narrowest.
[[nodiscard]] TextScaleFactors textScaleFactors(qreal width);

// The type scale for a window width with the given base font (empty: the default
// serif font).
[[nodiscard]] TextTheme textTheme(qreal width, const QString &fontFamily);
