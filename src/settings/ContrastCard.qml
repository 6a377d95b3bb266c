pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.L10n
import Velmora.Settings

// The contrast card: light, dark and custom colours; the current one highlighted.
SettingsCard {
    id: card
    Accessible.name: L10n.catalog.texts.contrast

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        Label {
            Layout.fillWidth: true
            text: L10n.catalog.texts.contrast
            textFormat: Text.PlainText
            font: card.titleFont
            elide: Text.ElideRight
        }
        RowLayout {
            spacing: 4
            SettingsIconButton {
                objectName: "contrastLight"
                glyph: "\ue518"
                name: L10n.catalog.texts.lightMode
                choice: true
                chosen: SettingsController.contrastMode === ContrastMode.Light
                onClicked: SettingsController.contrastMode = ContrastMode.Light
            }
            SettingsIconButton {
                objectName: "contrastDark"
                glyph: "\ue51c"
                name: L10n.catalog.texts.darkMode
                choice: true
                chosen: SettingsController.contrastMode === ContrastMode.Dark
                onClicked: SettingsController.contrastMode = ContrastMode.Dark
            }
            SettingsIconButton {
                objectName: "contrastCustom"
                glyph: "\ue40a"
                name: L10n.catalog.texts.customColors
                choice: true
                chosen: SettingsController.contrastMode === ContrastMode.Custom
                onClicked: SettingsController.contrastMode = ContrastMode.Custom
            }
        }
    }
}
