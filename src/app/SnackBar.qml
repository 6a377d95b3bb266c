pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.App

// The frame's one snack bar; a screen shows a notice through Navigator.showSnackBar,
// which also decides how long it stays.
Rectangle {
    objectName: "snackBar"
    visible: Navigator.snackBarVisible
    implicitHeight: message.implicitHeight + 28
    radius: 4
    color: AppRoot.colors.onBackground
    // A screen reader announces the notice as it appears.
    Accessible.role: Accessible.AlertMessage
    Accessible.name: Navigator.snackBarText

    Label {
        id: message
        anchors.fill: parent
        anchors.margins: 14
        text: Navigator.snackBarText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AppRoot.colors.background
        font: AppRoot.textTheme.bodyMedium.font
        // Read once, as the alert's name.
        Accessible.ignored: true
    }
}
