pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.L10n
import Velmora.Settings

// The presentation-mode card: off and on; the current one highlighted.
SettingsCard {
    id: card
    Accessible.name: L10n.catalog.texts.presentationModeLabel

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        Label {
            Layout.fillWidth: true
            text: L10n.catalog.texts.presentationModeLabel
            textFormat: Text.PlainText
            font: card.titleFont
            elide: Text.ElideRight
        }
        RowLayout {
            spacing: 4
            SettingsIconButton {
                objectName: "presentationOff"
                glyph: "\ue0e9"
                name: L10n.catalog.texts.presentationOff
                choice: true
                chosen: !SettingsController.presentationMode
                onClicked: SettingsController.presentationMode = false
            }
            SettingsIconButton {
                objectName: "presentationOn"
                glyph: "\ue0df"
                name: L10n.catalog.texts.presentationOn
                choice: true
                chosen: SettingsController.presentationMode
                onClicked: SettingsController.presentationMode = true
            }
        }
    }
}
