pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.App
import Velmora.L10n
import Velmora.Reader
import Velmora.Settings

// The book routes' page: the reader of the route's book, with the line menu
// and what the reader asks of the frame: the home screen, going back, the
// clipboard, notices, and the frame's back closing its menu and section panel
// before the page.
Page {
    id: page
    objectName: "ReaderPage"
    Accessible.name: reader.screenState.bookTitle
    property string location
    property var parameters

    ReaderScreen {
        id: reader
        anchors.fill: parent
        parameters: page.parameters
        onOverlayOpened: overlay => Navigator.overlayOpened(overlay)
        onOverlayClosed: overlay => Navigator.overlayClosed(overlay)

        // The settings screen's font-size and contrast cards, and the way to
        // the whole settings screen.
        quickSettingsPanel: QuickSettingsPanel {
            objectName: "quickSettingsPanel"
            surfaceColor: AppRoot.colors.surface
            cardColor: AppRoot.colors.surfaceVariant
            titleFont: AppRoot.textTheme.titleMedium.font
            // Closed first: an open panel under the settings screen would be the
            // overlay that the frame's back closes there.
            onMoreSettingsRequested: {
                reader.screenState.closeQuickSettings();
                Navigator.open("/settings");
            }
        }
    }

    FrameMenu {
        id: lineMenu
        objectName: "lineMenu"
        property int row: -1

        MenuItem {
            objectName: "reportProblemItem"
            height: 48
            text: L10n.catalog.texts.reportProblem
            onTriggered: reader.screenState.reportLineProblem(lineMenu.row)
        }
        MenuItem {
            objectName: "copyLinkItem"
            height: 48
            text: L10n.catalog.texts.copyLink
            onTriggered: reader.screenState.copyLineLink(lineMenu.row)
        }
    }

    Connections {
        target: reader.screenState
        function onHomeRequested() {
            Navigator.replaceAll("/");
        }
        function onBackRequested() {
            if (Navigator.depth > 1)
                Navigator.back();
            else
                Navigator.replaceAll("/");
        }
        function onNotice(title: string, message: string) {
            Navigator.showNotice(title, message);
        }
        function onLinkCopied(link: string) {
            Clipboard.setText(link);
        }
        function onLineMenuRequested(row: int, windowPosition: point) {
            lineMenu.row = row;
            const at = page.mapFromItem(null, windowPosition.x, windowPosition.y);
            lineMenu.popup(at.x, at.y);
        }
    }
}
