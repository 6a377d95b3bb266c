pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.L10n
import Velmora.Settings

// The theme card: light, dark and the system's theme; the current one highlighted.
SettingsCard {
    id: card
    Accessible.name: L10n.catalog.texts.themeOverride

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        Label {
            Layout.fillWidth: true
            text: L10n.catalog.texts.themeOverride
            textFormat: Text.PlainText
            font: card.titleFont
            elide: Text.ElideRight
        }
        RowLayout {
            spacing: 4
            SettingsIconButton {
                objectName: "themeLight"
                glyph: "\ue518"
                name: L10n.catalog.texts.lightMode
                choice: true
                chosen: SettingsController.themeMode === ThemeMode.Light
                onClicked: SettingsController.themeMode = ThemeMode.Light
            }
            SettingsIconButton {
                objectName: "themeDark"
                glyph: "\ue51c"
                name: L10n.catalog.texts.darkMode
                choice: true
                chosen: SettingsController.themeMode === ThemeMode.Dark
                onClicked: SettingsController.themeMode = ThemeMode.Dark
            }
            SettingsIconButton {
                objectName: "themeSystem"
                glyph: "\ue1ab"
                name: L10n.catalog.texts.systemTheme
                choice: true
                chosen: SettingsController.themeMode === ThemeMode.System
                onClicked: SettingsController.themeMode = ThemeMode.System
            }
        }
    }
}
