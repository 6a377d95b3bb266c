pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora.App
import Velmora.Core
import Velmora.L10n
import Velmora.Reader
import Velmora.Sync

// The library: the top bar with the full-screen switch and the settings
// button, the sync progress or today's date header, the heading with the sync
// status button, and the grid of book tiles. HomeScreenState holds the rules;
// this page only shows its properties and hands presses back.
Page {
    id: page
    objectName: "HomeScreen"
    Accessible.name: L10n.catalog.texts.library

    property string location
    property var parameters
    readonly property alias state: home

    HomeScreenState {
        id: home
        gridWidth: Math.max(0, page.width - 2 * 10)
        pullDistance: -grid.verticalOvershoot
    }

    function openMenu(row: int) {
        tileMenu.row = row;
        tileMenu.popup(home.menuAnchor.x, home.menuAnchor.y);
    }

    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: page.StackView.status === StackView.Active
        onActivated: home.refreshLibrary()
    }

    header: ToolBar {
        Material.foreground: AppRoot.colors.onPrimary
        Accessible.name: L10n.catalog.texts.appTitle
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            Label {
                Layout.fillWidth: true
                text: L10n.catalog.texts.appTitle
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                font: AppRoot.textTheme.titleLarge.font
            }
            ToolButton {
                objectName: "fullScreenButton"
                font.family: "Material Icons"
                font.pixelSize: 24
                text: WindowControl.fullScreen ? "\ue5d1" : "\ue5d0"
                Accessible.name: WindowControl.fullScreen ? L10n.catalog.texts.exitFullScreen : L10n.catalog.texts.enterFullScreen
                onClicked: WindowControl.setFullScreen(!WindowControl.fullScreen)
            }
            ToolButton {
                objectName: "settingsButton"
                font.family: "Material Icons"
                font.pixelSize: 24
                text: "\ue8b8"
                Accessible.name: L10n.catalog.texts.settingsTitle
                onClicked: Navigator.open("/settings")
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Pane {
            objectName: "syncTile"
            visible: home.syncRunning
            Layout.fillWidth: true
            Layout.margins: 10
            padding: 12
            background: Rectangle {
                color: AppRoot.colors.container
                radius: 12
            }
            RowLayout {
                anchors.fill: parent
                spacing: 12
                Label {
                    font.family: "Material Icons"
                    font.pixelSize: 28
                    text: "\ue627"
                    color: AppRoot.colors.onContainer
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "syncStatusText"
                        Layout.fillWidth: true
                        text: home.syncStatusText
                        textFormat: Text.PlainText
                        color: AppRoot.colors.onContainer
                        font: AppRoot.textTheme.titleMedium.font
                    }
                    ProgressBar {
                        objectName: "syncProgressBar"
                        Layout.fillWidth: true
                        from: 0
                        to: 1
                        value: home.syncProgress
                        Accessible.name: home.syncStatusText
                    }
                }
            }
        }

        DateHeader {
            visible: !home.syncRunning
            Layout.fillWidth: true
            Layout.margins: 10
            cardColor: AppRoot.colors.surfaceVariant
            textColor: AppRoot.colors.onSurfaceVariant
            font: AppRoot.textTheme.bodyLarge.font
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 32
            Layout.topMargin: 10
            Layout.rightMargin: 10
            // A Text, not a Label: Qt 6.4's Label resets its accessible role.
            Text {
                objectName: "libraryHeading"
                Layout.fillWidth: true
                text: L10n.catalog.texts.library
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                font.family: AppRoot.fontFamily
                font.pixelSize: 32
                font.weight: 700
                font.letterSpacing: -1.6
                color: AppRoot.colors.onBackground
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            SyncStatusButton {
                color: AppRoot.colors.primary
                onAction: home.refreshLibrary()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            CircularProgress {
                objectName: "libraryBusy"
                anchors.centerIn: parent
                visible: home.books.count === 0 && !home.startFailed
                indeterminate: true
                color: AppRoot.colors.primary
            }

            Label {
                objectName: "libraryError"
                anchors.centerIn: parent
                width: parent.width - 32
                visible: home.books.count === 0 && home.startFailed
                text: L10n.catalog.texts.unexpectedError
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            CircularProgress {
                objectName: "pullIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                width: 28
                height: 28
                visible: home.pullDistance > 0
                value: home.pullProgress
                strokeWidth: 3
                color: AppRoot.colors.primary
            }

            GridView {
                id: grid
                objectName: "bookGrid"
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.topMargin: 10
                visible: home.books.count > 0
                clip: true
                model: home.books
                cellWidth: home.cellSize
                cellHeight: home.cellSize
                focus: true
                activeFocusOnTab: true
                keyNavigationEnabled: true
                boundsBehavior: Flickable.DragOverBounds
                Accessible.role: Accessible.List
                Accessible.name: L10n.catalog.texts.library

                onDragEnded: home.pullReleased()
                Keys.onReturnPressed: home.openBook(currentIndex)
                Keys.onEnterPressed: home.openBook(currentIndex)

                delegate: Item {
                    id: cell
                    required property int index
                    required property string title
                    required property bool downloaded
                    required property bool available
                    required property color tileColour
                    required property var book

                    width: grid.cellWidth
                    height: grid.cellHeight

                    Rectangle {
                        id: tile
                        objectName: "bookTile"
                        anchors.left: parent.left
                        anchors.top: parent.top
                        width: home.tileSize
                        height: home.tileSize
                        radius: 25
                        color: cell.tileColour
                        border.width: grid.activeFocus && grid.currentIndex === cell.index ? 3 : 0
                        border.color: AppRoot.colors.primary
                        Accessible.role: Accessible.Button
                        Accessible.name: cell.title
                        // The grid keeps the keyboard; the tile it points at is
                        // the one a screen reader announces and activates.
                        Accessible.focusable: true
                        Accessible.focused: grid.activeFocus && grid.currentIndex === cell.index
                        // Qt 6.4 reports no disabled state for a Quick item: the
                        // tile says so in words.
                        Accessible.description: cell.available ? "" : L10n.catalog.texts.bookUnavailableOffline
                        Accessible.onPressAction: home.openBook(cell.index)

                        TintedImage {
                            anchors.fill: parent
                            anchors.margins: 6
                            source: "qrc:/assets/images/cross.png"
                            color: AppRoot.colors.onContainer
                        }

                        Rectangle {
                            id: titleBar
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: titleLabel.implicitHeight + 16
                            radius: tile.radius
                            color: AppRoot.colors.surface
                            opacity: 0.92
                            Rectangle {
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.top: parent.top
                                height: Math.min(parent.radius, parent.height / 2)
                                color: parent.color
                            }
                        }

                        Label {
                            id: titleLabel
                            objectName: "bookTitle"
                            anchors.left: titleBar.left
                            anchors.right: titleBar.right
                            anchors.verticalCenter: titleBar.verticalCenter
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            text: cell.title
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignHCenter
                            color: AppRoot.colors.onSurface
                            font: AppRoot.textTheme.titleSmall.font
                            // Read once, as the tile's name.
                            Accessible.ignored: true
                        }

                        TapHandler {
                            acceptedButtons: Qt.LeftButton
                            onPressedChanged: home.menuAnchor = point.scenePosition
                            onTapped: home.openBook(cell.index)
                            onLongPressed: page.openMenu(cell.index)
                        }
                        TapHandler {
                            acceptedButtons: Qt.RightButton
                            onPressedChanged: home.menuAnchor = point.scenePosition
                            onTapped: page.openMenu(cell.index)
                        }

                        Rectangle {
                            objectName: "downloadBadge"
                            visible: cell.downloaded
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.margins: 10
                            width: 40
                            height: 40
                            radius: 20
                            color: Qt.rgba(AppRoot.colors.background.r, AppRoot.colors.background.g, AppRoot.colors.background.b, 0.9)
                            BookDownloadButton {
                                anchors.fill: parent
                                book: cell.book
                                color: AppRoot.colors.onBackground
                            }
                        }
                    }
                }
            }

            Shortcut {
                sequences: ["Shift+F10", "Menu"]
                enabled: grid.activeFocus && grid.currentItem !== null
                onActivated: {
                    home.menuAnchor = grid.currentItem.mapToItem(null, home.tileSize / 2, home.tileSize / 2);
                    page.openMenu(grid.currentIndex);
                }
            }
        }
    }

    FrameMenu {
        id: tileMenu
        objectName: "tileMenu"
        property int row: -1
        parent: Overlay.overlay
        MenuItem {
            objectName: "copyLinkItem"
            LayoutMirroring.enabled: AppRoot.rightToLeft
            text: L10n.catalog.texts.copyLink
            onTriggered: home.copyBookLink(tileMenu.row)
        }
    }
}
