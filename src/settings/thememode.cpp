#include "settings/thememode.h"

#include <QMetaEnum>

QString themeModeName(ThemeMode mode) {
    return QString::fromLatin1(QMetaEnum::fromType<ThemeMode>().valueToKey(static_cast<int>(mode)));
}

std::optional<ThemeMode> themeModeFromText(const QString &text) {
    for (ThemeMode mode : {ThemeMode::system, ThemeMode::light, ThemeMode::dark}) {
        if (themeModeName(mode) == text)
            return mode;
    }
    return std::nullopt;
}
