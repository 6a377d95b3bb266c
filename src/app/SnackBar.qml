pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.App

// The frame's one snack bar; a screen shows a notice through Navigator.showSnackBar.
Rectangle {
    id: bar
    objectName: "snackBar"
    visible: Navigator.snackBarVisible
    implicitHeight: message.implicitHeight + 28
    radius: 4
    color: AppRoot.colors.onBackground

    Label {
        id: message
        anchors.fill: parent
        anchors.margins: 14
        text: Navigator.snackBarText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AppRoot.colors.background
        font: AppRoot.textTheme.bodyMedium.font
    }

    Timer {
        running: bar.visible
        interval: 4000
        onTriggered: Navigator.hideSnackBar()
    }
}
