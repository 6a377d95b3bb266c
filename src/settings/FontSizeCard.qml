pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.L10n
import Velmora.Settings

// The font-size card: "Font Size: 14.0" over decrease, increase and reset.
// Holding decrease or increase repeats its step every 200 ms.
SettingsCard {
    id: card
    Accessible.name: L10n.catalog.texts.fontSizeLabel

    FontSizeControl {
        id: control
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        Label {
            objectName: "fontSizeLabel"
            Layout.fillWidth: true
            text: control.label
            textFormat: Text.PlainText
            font: card.titleFont
            wrapMode: Text.Wrap
        }
        RowLayout {
            spacing: 4
            HoldRepeatButton {
                objectName: "decreaseHolder"
                onAction: control.decrease()
                SettingsIconButton {
                    objectName: "decreaseFontSize"
                    glyph: "\ueadd"
                    name: L10n.catalog.texts.decreaseFontSize
                    onClicked: control.decrease()
                }
            }
            HoldRepeatButton {
                objectName: "increaseHolder"
                onAction: control.increase()
                SettingsIconButton {
                    objectName: "increaseFontSize"
                    glyph: "\ueae2"
                    name: L10n.catalog.texts.increaseFontSize
                    onClicked: control.increase()
                }
            }
            SettingsIconButton {
                objectName: "resetFontSize"
                glyph: "\uf053"
                name: L10n.catalog.texts.resetFontSize
                onClicked: control.reset()
            }
        }
    }
}
