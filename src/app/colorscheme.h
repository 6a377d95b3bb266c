#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One of the two fixed colour sets of the interface, built around a red-brown key
// colour. The frame hands the primary and background colours to the Material
// style; screens take the named colours from here.
struct ColorScheme {
    Q_GADGET
    QML_VALUE_TYPE(colorScheme)
    Q_PROPERTY(bool dark MEMBER dark)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
    Q_PROPERTY(QColor container MEMBER container)
    Q_PROPERTY(QColor onContainer MEMBER onContainer)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor onBackground MEMBER onBackground)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor onSurface MEMBER onSurface)
    Q_PROPERTY(QColor surfaceVariant MEMBER surfaceVariant)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant)
    Q_PROPERTY(QColor outline MEMBER outline)
    Q_PROPERTY(QColor error MEMBER error)
    Q_PROPERTY(QColor neutralGrey MEMBER neutralGrey)
    Q_PROPERTY(QColor linkBlue MEMBER linkBlue)

public:
    bool dark = false;
    QColor primary;
    QColor onPrimary;
    // Book tiles and account buttons, and what is drawn on them.
    QColor container;
    QColor onContainer;
    QColor background;
    QColor onBackground;
    QColor surface;
    QColor onSurface;
    QColor surfaceVariant;
    QColor onSurfaceVariant;
    QColor outline;
    QColor error;
    // Unavailable tiles and dividers.
    QColor neutralGrey;
    // Text links of the account screens.
    QColor linkBlue;

    bool operator==(const ColorScheme &other) const = default;
};

[[nodiscard]] const ColorScheme &lightColorScheme();
[[nodiscard]] const ColorScheme &darkColorScheme();
