pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.App
import Velmora.Reader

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
        function onReplaceAllRequested(page: url, location: string, parameters: var) {
            stack.replace(null, page, { "location": location, "parameters": parameters });
        }
    }

    Shortcut {
        sequences: Navigator.backShortcuts
        onActivated: Navigator.back()
    }

    // The issue-report dialog, made for each line the reader reports and gone
    // when it closes. It is loaded from its file: Qt 6.4's Loader refuses an
    // inline component of a file whose components are bound.
    Loader {
        id: reportDialog
        objectName: "reportDialogLoader"
        active: false
        source: "ReportIssueDialog.qml"
        onLoaded: (reportDialog.item as ReportIssueDialog).open()
    }
    Connections {
        target: reportDialog.item as ReportIssueDialog
        function onClosed() {
            reportDialog.active = false;
        }
    }

    Connections {
        target: IssueReports
        function onRequested() {
            reportDialog.active = false;
            reportDialog.active = true;
        }
    }

    SnackBar {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
    }
}
