pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.App

// A menu that the frame's back (Escape, the Back key) closes before the
// screen under it. It closes itself with close(); never call Navigator.back()
// to close it, which would pop the screen once it is closed.
Menu {
    id: overlay
    onOpened: Navigator.overlayOpened(overlay)
    onClosed: Navigator.overlayClosed(overlay)
    Component.onDestruction: Navigator.overlayClosed(overlay)

    // The style's list, with a scroll indicator that screen readers skip: it
    // would read as an unnamed "unknown" after the items.
    contentItem: ListView {
        implicitHeight: contentHeight
        model: overlay.contentModel
        interactive: Window.window ? contentHeight + overlay.topPadding + overlay.bottomPadding > Window.window.height : false
        clip: true
        currentIndex: overlay.currentIndex
        ScrollIndicator.vertical: ScrollIndicator {
            Accessible.ignored: true
        }
    }
}
