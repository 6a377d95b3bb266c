pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.L10n
import Velmora.Sync

// The download-all button: every listed book is brought up to date. Disabled
// while any download runs. Self-contained: a page places it and nothing more.
Item {
    id: control
    objectName: "downloadAllButton"

    implicitWidth: button.implicitWidth + 4
    implicitHeight: button.implicitHeight

    DownloadAllButtonState {
        id: state
    }

    Button {
        id: button
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        enabled: state.enabled
        text: L10n.catalog.texts.downloadAllBooks
        Accessible.name: text
        onClicked: state.press()
    }
}
