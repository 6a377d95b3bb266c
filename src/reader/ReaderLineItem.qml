pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Reader

// One row of the reader's line list: the line view under a touch region that
// hands every press, tap, long press and right click to the screen's state.
Item {
    id: item

    required property int index
    required property bool isSectionHeading
    required property lineCellRow cells
    required property roleLabelData roleLabel
    required property sectionHeadingData heading
    required property string accessibleText
    required property ReaderScreenState screenState

    implicitHeight: line.implicitHeight

    Accessible.role: Accessible.Button
    Accessible.name: item.accessibleText

    ReaderLineView {
        id: line
        width: item.width
        isSectionHeading: item.isSectionHeading
        cells: item.cells
        roleLabel: item.roleLabel
        heading: item.heading
        accessibleText: item.accessibleText
    }

    MouseArea {
        objectName: "lineTouch"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: mouse => item.screenState.pressLine(item.index, item.mapToItem(item.ListView.view, mouse.x, mouse.y).x, item.mapToItem(null, mouse.x, mouse.y), mouse.button === Qt.RightButton)
        onClicked: mouse => mouse.button === Qt.RightButton ? item.screenState.openLineMenu(item.index) : item.screenState.tapLine(item.index)
        onPressAndHold: item.screenState.openLineMenu(item.index)
    }
}
