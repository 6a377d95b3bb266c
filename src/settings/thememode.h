#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ThemeModes {
Q_NAMESPACE
QML_ANONYMOUS

// The interface theme; the names are what the preferences store.
enum class ThemeMode { system, light, dark };
Q_ENUM_NS(ThemeMode)
} // namespace ThemeModes

// ThemeMode as QML names it (ThemeMode.Dark), with the same values: QML reaches
// only names with a capital.
namespace QmlThemeMode {
Q_NAMESPACE
QML_NAMED_ELEMENT(ThemeMode)
enum Value { System, Light, Dark };
Q_ENUM_NS(Value)
} // namespace QmlThemeMode

using ThemeMode = ThemeModes::ThemeMode;

[[nodiscard]] QString themeModeName(ThemeMode mode);
// "system", "light" or "dark"; nothing for any other text.
[[nodiscard]] std::optional<ThemeMode> themeModeFromText(const QString &text);
