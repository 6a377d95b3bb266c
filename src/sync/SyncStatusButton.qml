pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmora.Core
import Velmora.L10n
import Velmora.Sync

// The sync status button of the home screen's heading (SyncStatusButtonState
// tells which form it takes). The icon form emits action(); the host runs its
// refresh there.
Row {
    id: control
    objectName: "syncStatusButton"

    signal action

    property color color: Material.accent
    readonly property int form: state.form

    SyncStatusButtonState {
        id: state
        onActionRequested: control.action()
    }

    ToolButton {
        objectName: "syncIconButton"
        visible: state.form === SyncStatusButtonState.Icon
        font.family: "Material Icons"
        font.pixelSize: 24
        text: "\ue627"
        Material.foreground: control.color
        Accessible.name: L10n.catalog.texts.checkForUpdates
        onClicked: state.press()
    }

    CircularProgress {
        objectName: "syncProgress"
        visible: state.form === SyncStatusButtonState.Progress
        width: 36
        height: 36
        value: state.progress
        strokeWidth: 5
        color: control.color
        Accessible.name: state.countText
    }

    Button {
        id: countButton
        objectName: "updateCountButton"
        visible: state.form === SyncStatusButtonState.Count
        flat: true
        Material.foreground: control.color
        text: state.countText
        Accessible.name: state.countText
        onClicked: state.press()
        contentItem: Label {
            text: countButton.text
            textFormat: Text.PlainText
            font.pixelSize: 13
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            color: control.color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
