pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora.Core
import Velmora.L10n
import Velmora.Reader

// The side panel of the book's sections: a header with the cross, the book's
// title and the two title-language buttons, then the sections, the current one
// selected; choosing one jumps the line list to it and closes the panel.
Drawer {
    id: panel

    required property ReaderScreenState screenState
    // The panel opens on the trailing side.
    property bool rightToLeft: false
    readonly property color headerColor: Material.primary
    readonly property color headerTextColor: Material.background

    objectName: "sectionPanel"
    edge: panel.rightToLeft ? Qt.LeftEdge : Qt.RightEdge
    width: Math.min(360, (parent ? parent.width : 360) * 0.85)
    height: parent ? parent.height : 0
    padding: 0
    // The keyboard goes into the panel while it is open: the arrows walk the
    // sections from the current one, Enter or Space chooses one, Escape closes it.
    focus: true

    onOpened: {
        sectionList.currentIndex = panel.screenState.currentSectionRow;
        sectionList.forceActiveFocus();
        panel.screenState.sectionPanelOpened();
    }
    onClosed: panel.screenState.sectionPanelClosed()

    Connections {
        target: panel.screenState
        function onSectionPanelRequested() {
            panel.open();
        }
        function onSectionPanelCloseRequested() {
            panel.close();
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        // A popup stands in the window's overlay, outside the screen's mirroring.
        LayoutMirroring.enabled: panel.rightToLeft
        LayoutMirroring.childrenInherit: true

        Rectangle {
            objectName: "sectionPanelHeader"
            Layout.fillWidth: true
            implicitHeight: headerRow.implicitHeight + 16 + 8
            color: panel.headerColor

            Behavior on color {
                ColorAnimation {
                    duration: 250
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
                }
            }

            RowLayout {
                id: headerRow
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.topMargin: 16
                spacing: 8

                TintedImage {
                    objectName: "sectionPanelCross"
                    Layout.preferredHeight: headerColumn.implicitHeight - 5
                    Layout.preferredWidth: headerColumn.implicitHeight - 5
                    Layout.alignment: Qt.AlignTop
                    Layout.bottomMargin: 5
                    source: "qrc:/assets/images/cross.png"
                    color: panel.headerTextColor
                }

                ColumnLayout {
                    id: headerColumn
                    Layout.fillWidth: true
                    spacing: 0

                    // A Text, not a Label, so that it stays a heading: it names
                    // the panel for screen readers (a drawer takes no name).
                    Text {
                        objectName: "sectionPanelBookTitle"
                        Layout.fillWidth: true
                        text: panel.screenState.bookTitle
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        color: panel.headerTextColor
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                        Accessible.role: Accessible.Heading
                        Accessible.name: panel.screenState.bookTitle
                    }

                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 10
                        Layout.bottomMargin: 10
                        spacing: 4

                        TitleLanguageButton {
                            objectName: "mainTitleLanguageButton"
                            label: panel.screenState.mainTitleLanguageLabel
                            accessibleName: panel.screenState.mainTitleLanguageName
                            selected: panel.screenState.mainTitleLanguageSelected
                            headerColor: panel.headerColor
                            headerTextColor: panel.headerTextColor
                            onClicked: panel.screenState.chooseMainTitleLanguage()
                        }
                        TitleLanguageButton {
                            objectName: "otherTitleLanguageButton"
                            label: panel.screenState.otherTitleLanguageLabel
                            accessibleName: panel.screenState.otherTitleLanguageName
                            selected: !panel.screenState.mainTitleLanguageSelected
                            headerColor: panel.headerColor
                            headerTextColor: panel.headerTextColor
                            onClicked: panel.screenState.chooseOtherTitleLanguage()
                        }
                    }
                }
            }
        }

        CircularProgress {
            Layout.alignment: Qt.AlignCenter
            visible: panel.screenState.isLoading
            indeterminate: true
            color: Material.accent
        }

        ListView {
            id: sectionList
            objectName: "sectionList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !panel.screenState.isLoading
            clip: true
            model: panel.screenState.sections
            Component.onCompleted: panel.screenState.sectionList.view = sectionList
            keyNavigationEnabled: true
            Keys.onReturnPressed: panel.screenState.chooseSection(sectionList.currentIndex)
            Keys.onEnterPressed: panel.screenState.chooseSection(sectionList.currentIndex)
            Keys.onSpacePressed: panel.screenState.chooseSection(sectionList.currentIndex)
            Accessible.role: Accessible.List
            Accessible.name: L10n.catalog.texts.sections

            delegate: ItemDelegate {
                id: entry
                required property int index
                required property string title
                required property string displayTitle
                required property bool rightToLeft
                required property bool selected

                width: ListView.view.width
                highlighted: entry.selected
                Accessible.name: entry.title
                Accessible.selected: entry.selected
                // The entry under the keyboard cursor is the one a screen reader
                // announces; a ring shows it.
                Accessible.focusable: true
                Accessible.focused: sectionList.activeFocus && entry.ListView.isCurrentItem
                onClicked: panel.screenState.chooseSection(entry.index)

                Rectangle {
                    anchors.fill: parent
                    visible: sectionList.activeFocus && entry.ListView.isCurrentItem
                    color: "transparent"
                    border.width: 2
                    border.color: Material.accent
                }

                contentItem: Label {
                    // Read once, as the entry's name.
                    Accessible.ignored: true
                    LayoutMirroring.enabled: false
                    text: entry.displayTitle
                    textFormat: Text.PlainText
                    horizontalAlignment: entry.rightToLeft ? Text.AlignRight : Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
        }
    }
}
