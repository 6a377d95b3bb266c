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
}
