pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Shown when start-up fails before the frame runs; closing it ends the process.
ApplicationWindow {
    id: window
    required property string message
    visible: true
    width: 520
    height: 220
    title: Qt.application.displayName
    onClosing: Qt.exit(1)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16
        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: window.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Button {
            Layout.alignment: Qt.AlignRight
            text: "OK"
            onClicked: Qt.exit(1)
        }
    }
}
