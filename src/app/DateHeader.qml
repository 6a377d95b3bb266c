pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora.Calendar
import Velmora.L10n

// The home screen's date header: a card with the button that opens the date
// picker, the date line of the current day and, in bold, its reading type. The
// host gives the card's colours and fonts from its theme.
Pane {
    id: header
    objectName: "dateHeader"

    property color cardColor: Material.background
    property color textColor: Material.foreground
    property alias picker: picker

    padding: 8
    background: Rectangle {
        color: header.cardColor
        radius: 12
    }

    DateHeaderState {
        id: state
    }

    RowLayout {
        anchors.fill: parent
        spacing: 12

        Item {
            Layout.preferredWidth: 70
            Layout.preferredHeight: 70
            Layout.alignment: Qt.AlignVCenter

            ToolButton {
                objectName: "pickDateButton"
                anchors.centerIn: parent
                width: 56
                height: 56
                font.family: "Material Icons"
                font.pixelSize: 28
                text: "\ue935"
                Material.foreground: header.textColor
                Accessible.name: L10n.catalog.texts.pickDate
                onClicked: picker.open()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 4

            Label {
                objectName: "dateLine"
                Layout.fillWidth: true
                text: state.dateLine
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                color: header.textColor
            }
            Label {
                objectName: "readingType"
                Layout.fillWidth: true
                text: state.readingTypeName
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                color: header.textColor
                font.weight: 700
            }
        }
    }

    DatePicker {
        id: picker
        parent: Overlay.overlay
        anchors.centerIn: parent
    }
}
