pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmora.Core
import Velmora.L10n
import Velmora.Sync

// The download button on a book's tile: its icon, a spinner while its download
// runs, an empty area of the same size once the book's copy is complete.
// Pressing it in any form downloads the book again.
ToolButton {
    id: control
    objectName: "bookDownloadButton"

    // The book (the tile model's book role).
    required property var book
    property color color: Material.foreground
    readonly property bool downloading: state.downloading
    readonly property bool showIcon: state.showIcon

    implicitWidth: 40
    implicitHeight: 40
    padding: 8
    Accessible.name: L10n.catalog.texts.downloadBook
    onClicked: state.press()

    BookDownloadButtonState {
        id: state
        book: control.book
    }

    contentItem: Item {
        Label {
            anchors.centerIn: parent
            visible: !state.downloading
            font.family: "Material Icons"
            font.pixelSize: 24
            text: state.showIcon ? "\uf090" : ""
            color: control.color
        }
        CircularProgress {
            objectName: "bookDownloadSpinner"
            anchors.centerIn: parent
            width: 20
            height: 20
            visible: state.downloading
            indeterminate: true
            strokeWidth: 2
            color: control.color
        }
    }
}
