pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Settings

// A card with a title and a switch (the language divider, the collapse of
// missing columns). The switch never flips itself: it shows `checked` and asks
// for the other value through `toggled`, so that it always shows the setting.
SettingsCard {
    id: card

    property string title
    property bool checked: false
    property alias toggle: toggle

    signal toggled(bool value)

    RowLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: card.title
            textFormat: Text.PlainText
            font: card.titleFont
            wrapMode: Text.Wrap
            // Read once, as the switch's name.
            Accessible.ignored: true
        }
        Switch {
            id: toggle
            checkable: false
            checked: card.checked
            Accessible.name: card.title
            Accessible.checkable: true
            Accessible.checked: card.checked
            onClicked: card.toggled(!card.checked)
        }
    }
}
