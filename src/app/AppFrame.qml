pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.App

// The navigation stack and the snack bar. The stack is made once; Navigator
// decides every push and pop, and the view only carries them out.
Item {
    id: frame
    property alias stack: stack

    LayoutMirroring.enabled: AppRoot.rightToLeft
    LayoutMirroring.childrenInherit: true

    StackView {
        id: stack
        objectName: "frameStack"
        anchors.fill: parent
        Component.onCompleted: Navigator.start(AppRoot.initialRoute)
        Component.onDestruction: Navigator.stop()
    }

    Connections {
        target: Navigator
        function onPushRequested(page: url, location: string, parameters: var) {
            stack.push(page, { "location": location, "parameters": parameters });
        }
        function onPopRequested() {
            stack.pop();
        }
    }

    Shortcut {
        sequences: [StandardKey.Back, "Esc"]
        onActivated: Navigator.back()
    }

    SnackBar {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
    }
}
