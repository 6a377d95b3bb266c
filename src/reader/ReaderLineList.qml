pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Reader

// The book's visible lines in one list for both layouts: it scrolls in the
// ordinary one; in presentation it is moved a page at a time by keys, the
// wheel and presses on its sides, so its position survives a switch.
ListView {
    id: list

    required property ReaderScreenState screenState
    // What the top bar covers when it is shown: the book's first line starts
    // below it.
    property real barHeight: 0

    objectName: "readerLineList"
    model: list.screenState.lines
    interactive: !list.screenState.presentation
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    focus: true
    cacheBuffer: 800
    topMargin: list.barHeight

    Component.onCompleted: list.screenState.lineList.view = list
    onVisibleChanged: if (list.visible) list.forceActiveFocus()

    Keys.onPressed: event => event.accepted = list.screenState.keyPressed(event.key, event.text, event.isAutoRepeat)
    Keys.onMenuPressed: list.screenState.openMenuOfFirstVisibleLine()

    Connections {
        target: list.screenState
        function onPresentationChanged() {
            list.forceActiveFocus();
        }
    }

    WheelHandler {
        target: null
        enabled: list.screenState.presentation
        onWheel: event => list.screenState.wheel(event.angleDelta.y)
    }

    delegate: ReaderLineItem {
        width: ListView.view.width
        screenState: list.screenState
    }
}
