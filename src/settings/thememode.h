#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ThemeModes {
Q_NAMESPACE
QML_NAMED_ELEMENT(ThemeMode)

// The interface theme; the names are what the preferences store.
enum class ThemeMode { system, light, dark };
Q_ENUM_NS(ThemeMode)
} // namespace ThemeModes

using ThemeMode = ThemeModes::ThemeMode;

[[nodiscard]] QString themeModeName(ThemeMode mode);
// "system", "light" or "dark"; nothing for any other text.
[[nodiscard]] std::optional<ThemeMode> themeModeFromText(const QString &text);
