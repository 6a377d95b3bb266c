pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora.L10n
import Velmora.Reader

// The reader's own top bar: back, the current section's title, the
// quick-settings and the sections buttons, and the reading progress under it.
// Hidden, it slides up and leaves a strip of 4 points that brings it back. Its
// buttons take the keyboard only by Tab: a click leaves it with the lines, so
// the presentation keys keep reaching them.
FocusScope {
    id: bar

    required property ReaderScreenState screenState
    // The height the platform keeps at the top of the window.
    property real topInset: 0
    readonly property real toolbarHeight: 56
    readonly property bool mirrored: bar.LayoutMirroring.enabled

    objectName: "readerTopBar"
    height: bar.topInset + bar.toolbarHeight
    y: ReaderController.topBarVisible ? 0 : -(bar.toolbarHeight + bar.topInset) + 4

    Behavior on y {
        NumberAnimation {
            duration: 500
            easing.type: Easing.InOutCubic
        }
    }

    // Tab into a hidden bar shows it, so that the focused button is seen.
    onActiveFocusChanged: if (bar.activeFocus) bar.screenState.revealTopBar()

    ToolBar {
        id: toolBar
        anchors.fill: parent
        topPadding: bar.topInset
        Material.foreground: Material.background

        Accessible.role: Accessible.ToolBar
        Accessible.name: L10n.catalog.texts.showHideTopBar

        TapHandler {
            onTapped: bar.screenState.toggleTopBar()
        }

        RowLayout {
            anchors.fill: parent
            spacing: 0

            ToolButton {
                objectName: "readerBackButton"
                focusPolicy: Qt.TabFocus
                font.family: "Material Icons"
                font.pixelSize: 24
                text: bar.mirrored ? "\ue5c8" : "\ue5c4"
                Accessible.name: L10n.catalog.texts.back
                onClicked: bar.screenState.goBack()
            }
            Label {
                objectName: "readerTitle"
                Layout.fillWidth: true
                text: bar.screenState.currentSectionTitle
                textFormat: Text.PlainText
                // Set, so that it mirrors with the layout whatever the title's script.
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }
            ToolButton {
                objectName: "quickSettingsButton"
                focusPolicy: Qt.TabFocus
                font.family: "Material Icons"
                font.pixelSize: 24
                text: "\ue8b8"
                Accessible.name: L10n.catalog.texts.settingsTitle
                onClicked: bar.screenState.toggleQuickSettings()
            }
            ToolButton {
                objectName: "sectionsButton"
                focusPolicy: Qt.TabFocus
                font.family: "Material Icons"
                font.pixelSize: 24
                text: "\ue8de"
                Accessible.name: L10n.catalog.texts.sections
                onClicked: bar.screenState.sectionPanelRequested()
            }
        }
    }

    ProgressBar {
        objectName: "readingProgress"
        anchors.top: toolBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 6
        value: ReaderController.readingProgressValue
        Accessible.name: L10n.catalog.texts.readingProgress
    }
}
