pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.App
import Velmora.L10n
import Velmora.Settings

// The colour picker of one role. Each end of a change applies and stores the
// colour at once (the running changes of a drag do not); "OK" and "Cancel" only
// close the dialog, and a colour already applied stays. It enters sliding up from
// 200 pixels below its place while fading in.
FrameDialog {
    id: dialog

    // The role's row in the role-appearance rows, and the colour it starts from.
    property int row: -1
    property color startColor
    required property RoleAppearanceModel roles
    property alias picker: picker

    parent: Overlay.overlay
    x: (parent.width - dialog.width) / 2
    y: (parent.height - dialog.height) / 2
    modal: true
    padding: 16
    // The title names the dialog for screen readers (Qt 6.4 takes no Accessible
    // properties on a popup); the style's header, which would draw it, is left out.
    title: L10n.catalog.texts.selectColor
    header: null

    onAboutToShow: picker.color = dialog.startColor

    ColorPicker {
        id: picker
        LayoutMirroring.enabled: AppRoot.rightToLeft
        LayoutMirroring.childrenInherit: true
        onChangeFinished: dialog.roles.setRoleColor(dialog.row, picker.color)
    }

    footer: RowLayout {
        spacing: 8
        LayoutMirroring.enabled: AppRoot.rightToLeft
        LayoutMirroring.childrenInherit: true
        Item {
            Layout.fillWidth: true
        }
        Button {
            Layout.bottomMargin: 8
            flat: true
            text: L10n.catalog.texts.cancel
            Accessible.name: L10n.catalog.texts.cancel
            onClicked: dialog.reject()
        }
        Button {
            objectName: "colorDone"
            Layout.bottomMargin: 8
            flat: true
            text: L10n.catalog.texts.ok
            Accessible.name: L10n.catalog.texts.ok
            onClicked: dialog.accept()
        }
        // The same space after the last button as between buttons.
        Item {}
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "y"
                from: (dialog.parent.height - dialog.height) / 2 + 200
                to: (dialog.parent.height - dialog.height) / 2
                duration: 400
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.68, -0.55, 0.265, 1.55, 1, 1]
            }
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: 400
            }
        }
    }
}
