pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.App
import Velmora.L10n

// A modal question of the settings screen ("Restore Defaults", "Reset
// Application"): its text, "Cancel", which only closes it, and the action that
// confirms, after which it closes too.
FrameDialog {
    id: dialog

    // The dialog's title, drawn in its content: Qt 6.4's Material dialog binds
    // its own title and wrapped content in a loop over the dialog's height.
    property string heading
    property string text
    property string confirmText

    signal confirmed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent.width - 32, 480)
    modal: true
    // The title names the dialog for screen readers (Qt 6.4 takes no Accessible
    // properties on a popup); the style's header, which would draw it, is left out.
    title: dialog.heading
    header: null

    ColumnLayout {
        width: dialog.availableWidth
        spacing: 16
        LayoutMirroring.enabled: AppRoot.rightToLeft
        LayoutMirroring.childrenInherit: true

        // A Text, not a Label, so that it stays a heading for screen readers.
        Text {
            objectName: "heading"
            Layout.fillWidth: true
            text: dialog.heading
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppRoot.colors.onBackground
            font: AppRoot.textTheme.titleLarge.font
            Accessible.role: Accessible.Heading
            Accessible.name: dialog.heading
        }
        Label {
            Layout.fillWidth: true
            text: dialog.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }
    footer: RowLayout {
        spacing: 8
        LayoutMirroring.enabled: AppRoot.rightToLeft
        LayoutMirroring.childrenInherit: true
        Item {
            Layout.fillWidth: true
        }
        Button {
            objectName: "cancelButton"
            Layout.bottomMargin: 8
            flat: true
            text: L10n.catalog.texts.cancel
            Accessible.name: L10n.catalog.texts.cancel
            onClicked: dialog.reject()
        }
        Button {
            objectName: "confirmButton"
            Layout.bottomMargin: 8
            flat: true
            text: dialog.confirmText
            Accessible.name: dialog.confirmText
            onClicked: dialog.accept()
        }
        // The same space after the last button as between buttons.
        Item {}
    }

    onAccepted: dialog.confirmed()
}
