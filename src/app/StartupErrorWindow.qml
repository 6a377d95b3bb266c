pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora.App

// Shown when start-up fails before the frame runs. Its button and its closing
// both end the process with the exit code 1.
ApplicationWindow {
    id: window
    required property StartupFailure failure
    visible: true
    width: 520
    height: 240
    title: window.failure.title
    Material.theme: window.failure.dark ? Material.Dark : Material.Light
    LayoutMirroring.enabled: window.failure.rightToLeft
    LayoutMirroring.childrenInherit: true
    onClosing: window.failure.finish()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16
        Label {
            Layout.fillWidth: true
            text: window.failure.heading
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.bold: true
            font.pixelSize: 18
        }
        Label {
            objectName: "failureMessage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: window.failure.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "okButton"
            Layout.alignment: Qt.AlignRight
            text: window.failure.buttonText
            Accessible.name: window.failure.buttonText
            focus: true
            highlighted: true
            onClicked: window.failure.finish()
        }
    }

    Shortcut {
        sequences: ["Return", "Enter", "Esc"]
        onActivated: window.failure.finish()
    }
}
