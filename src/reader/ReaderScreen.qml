pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora.Core
import Velmora.L10n
import Velmora.Reader
import Velmora.Settings

// The reader of one book, behind the book routes. While the book loads it shows
// a progress indicator (the download's progress when the book is downloaded
// first), after a failure an error view, and then the lines under the reader's
// bars with the section panel at the side. What the screen asks of the frame
// comes out of screenState's signals (the home screen, going back, a notice,
// a link for the clipboard, the line menu) and of overlayOpened and
// overlayClosed, which tell of its section panel, so that the frame's back
// closes the panel before the screen.
Item {
    id: screen

    // The route's parameters: "bookSlug", "sectionSlug", "lineID".
    property var parameters: ({})
    // The panel that slides down under the top bar, as wide as the screen; the
    // settings screen's quick-settings panel fills this slot. An item rather
    // than a Component: Qt 6.4's Loader cannot make a component declared under
    // "pragma ComponentBehavior: Bound".
    property Item quickSettingsPanel: Pane {
        objectName: "emptyQuickSettings"
        implicitHeight: 120
        Material.elevation: 2
    }
    property alias screenState: screenState
    // The height the platform keeps at the top of the window.
    property real topInset: 0
    readonly property bool rightToLeft: screen.LayoutMirroring.enabled

    signal overlayOpened(QtObject overlay)
    signal overlayClosed(QtObject overlay)

    objectName: "readerScreen"

    ReaderScreenState {
        id: screenState
        parameters: screen.parameters
        captureItem: body
        // The lines under the top bar (and its progress bar) are not in view.
        lineList.coveredTop: Math.max(0, topBar.y + topBar.height + 6)
    }

    Component.onCompleted: {
        screenState.start(screen.Window.window);
        if (ReaderController.quickSettingsVisible)
            screen.quickSettingsShown(true);
    }

    // Loading and failure have a plain bar with the back button.
    ToolBar {
        id: plainBar
        objectName: "plainTopBar"
        visible: screenState.body !== ReaderScreenState.Reading
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        Material.foreground: Material.background

        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "plainBackButton"
                focusPolicy: Qt.NoFocus
                font.family: "Material Icons"
                font.pixelSize: 24
                text: screen.rightToLeft ? "\ue5c8" : "\ue5c4"
                Accessible.name: L10n.catalog.texts.back
                onClicked: screenState.goBack()
            }
            Label {
                Layout.fillWidth: true
                text: screenState.body === ReaderScreenState.Failed ? L10n.catalog.texts.appTitle : ""
                textFormat: Text.PlainText
                // Set, so that it mirrors with the layout: left to itself, a Latin
                // title would sit at the far side of a right-to-left bar.
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }
        }
    }

    Item {
        objectName: "loadingView"
        visible: screenState.body === ReaderScreenState.Loading
        anchors.top: plainBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        CircularProgress {
            objectName: "loadingProgress"
            anchors.centerIn: parent
            width: 48
            height: 48
            indeterminate: !screenState.showsDownloadProgress
            value: screenState.downloadProgress
            color: Material.accent
        }
    }

    Label {
        objectName: "errorView"
        visible: screenState.body === ReaderScreenState.Failed
        anchors.top: plainBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        text: L10n.catalog.texts.errorLoadingBook
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 16
    }

    // The reader itself; this item is what a line report pictures.
    Item {
        id: body
        objectName: "readerBody"
        anchors.fill: parent
        visible: screenState.body === ReaderScreenState.Reading

        Rectangle {
            anchors.fill: parent
            color: SettingsController.roleColor.background
        }

        ReaderLineList {
            id: lineList
            anchors.fill: parent
            barHeight: screen.topInset + topBar.toolbarHeight + 6
            screenState: screenState
        }

        // Follows the pointer over the lines without taking it from them: a drag
        // to the left opens the section panel.
        Item {
            anchors.fill: parent
            PointHandler {
                id: pointer
                acceptedButtons: Qt.LeftButton
                onPointChanged: if (pointer.active) screenState.pointerMoved(pointer.point.scenePosition)
            }
        }

        // The panel counts as an overlay while it is open, so that Escape and the
        // frame's back close it before the screen. Once it has slid out of the
        // window it is hidden, out of the Tab order and the accessibility tree.
        FocusScope {
            id: quickSettingsSlot
            objectName: "quickSettingsSlot"
            width: parent.width
            height: screen.quickSettingsPanel ? screen.quickSettingsPanel.height : 0
            y: ReaderController.quickSettingsVisible ? screen.topInset + topBar.toolbarHeight : -(screen.topInset + topBar.toolbarHeight + screen.height)
            visible: quickSettingsSlot.y + quickSettingsSlot.height > 0

            // Called by the frame's back.
            function close() {
                screenState.closeQuickSettings();
            }

            Behavior on y {
                NumberAnimation {
                    duration: 500
                    easing.type: Easing.InOutCubic
                }
            }
        }

        Binding {
            target: screen.quickSettingsPanel
            property: "parent"
            value: quickSettingsSlot
        }
        Binding {
            target: screen.quickSettingsPanel
            property: "width"
            value: quickSettingsSlot.width
        }

        ReaderTopBar {
            id: topBar
            width: parent.width
            topInset: screen.topInset
            screenState: screenState
        }
    }

    Connections {
        target: ReaderController
        function onQuickSettingsVisibleChanged() {
            screen.quickSettingsShown(ReaderController.quickSettingsVisible);
        }
    }
    Component.onDestruction: screen.overlayClosed(quickSettingsSlot)

    function quickSettingsShown(shown: bool) {
        if (shown) {
            screen.overlayOpened(quickSettingsSlot);
            return;
        }
        screen.overlayClosed(quickSettingsSlot);
        // The keys of a closed panel go back to the lines.
        if (quickSettingsSlot.activeFocus)
            lineList.forceActiveFocus();
    }

    SectionPanel {
        id: sectionPanel
        parent: Overlay.overlay
        rightToLeft: screen.rightToLeft
        screenState: screenState
        onOpened: screen.overlayOpened(sectionPanel)
        onClosed: {
            screen.overlayClosed(sectionPanel);
            lineList.forceActiveFocus();
        }
        Component.onDestruction: screen.overlayClosed(sectionPanel)
    }
}
