pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T

// Wraps a button so that holding it repeats an action: every tick of a 200 ms
// timer, started when the wrapper is made, runs `action` while the button is
// held and the wrapper is shown. The button keeps its own click, so a short tap
// runs the button's own handler once; the first repeat comes at the next tick.
//
//     HoldRepeatButton {
//         onAction: SettingsController.fontSize += 2
//         RoundButton { onClicked: SettingsController.fontSize += 2 }
//     }
Control {
    id: holder

    // The visible button.
    default property T.AbstractButton button
    readonly property bool pressed: button !== null && button.pressed
    readonly property alias repeatTimer: repeatTimer

    signal action()

    padding: 0
    contentItem: button
    Accessible.ignored: true

    Timer {
        id: repeatTimer
        interval: 200
        repeat: true
        running: true
        onTriggered: if (holder.pressed && holder.visible) holder.action()
    }
}
