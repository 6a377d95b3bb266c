pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.App
import Velmora.L10n
import Velmora.Settings

// The role-appearance dialog: a row per role in the order of the active colour
// table, each with its name, its visibility switch (for the nine roles that have
// one) and a swatch of the user's own colour that opens the colour picker; then
// "Restore Defaults" behind a confirmation. A refused switch (the last visible
// role) leaves the role on and hands out its notice.
FrameDialog {
    id: dialog

    signal notice(string text)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent.width - 32, 560)
    height: Math.min(parent.height - 32, dialog.implicitHeight)
    modal: true
    padding: 16
    // The title names the dialog for screen readers (Qt 6.4 takes no Accessible
    // properties on a popup); the style's header, which would draw it, is left out.
    title: L10n.catalog.texts.roleVisibilityAndColors
    header: null

    RoleAppearanceModel {
        id: roles
        onRefused: text => dialog.notice(text)
    }

    property alias colorDialog: colorDialog
    // The columns of the switches and the swatches, as wide as their headers or
    // their controls, whichever is wider.
    readonly property real visibleColumnWidth: Math.max(visibleHeader.implicitWidth, switchProbe.implicitWidth)
    readonly property real colorColumnWidth: Math.max(colorHeader.implicitWidth, 44)

    Flickable {
        id: scroller
        anchors.fill: parent
        clip: true
        Accessible.role: Accessible.Pane
        Accessible.name: L10n.catalog.texts.roleVisibilityAndColors
        // A dialog is drawn in the window's overlay, outside the frame whose
        // direction the screens inherit.
        LayoutMirroring.enabled: AppRoot.rightToLeft
        LayoutMirroring.childrenInherit: true
        contentWidth: scroller.width
        contentHeight: column.implicitHeight
        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: scroller.width
            spacing: 8

            Switch {
                id: switchProbe
                visible: false
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    Layout.fillWidth: true
                    text: L10n.catalog.texts.roleHeader
                    textFormat: Text.PlainText
                    font.weight: Font.DemiBold
                }
                Label {
                    id: visibleHeader
                    Layout.preferredWidth: dialog.visibleColumnWidth
                    text: L10n.catalog.texts.visible
                    textFormat: Text.PlainText
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                }
                Item {
                    implicitWidth: 20
                }
                Label {
                    id: colorHeader
                    Layout.preferredWidth: dialog.colorColumnWidth
                    text: L10n.catalog.texts.color
                    textFormat: Text.PlainText
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            Repeater {
                model: roles
                delegate: RowLayout {
                    id: roleRow

                    required property int index
                    required property string name
                    required property string label
                    required property bool hasVisibility
                    required property bool roleVisible
                    required property color customColor

                    objectName: "roleRow_" + roleRow.name
                    Layout.fillWidth: true
                    spacing: 0

                    Label {
                        Layout.fillWidth: true
                        text: roleRow.label
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Switch {
                        objectName: "visibleSwitch"
                        Layout.preferredWidth: dialog.visibleColumnWidth
                        visible: roleRow.hasVisibility
                        // It shows the setting and asks for a change; the rule may refuse it.
                        checkable: false
                        checked: roleRow.roleVisible
                        Accessible.name: roleRow.label
                        Accessible.description: L10n.catalog.texts.visible
                        Accessible.checkable: true
                        Accessible.checked: roleRow.roleVisible
                        onClicked: roles.setRoleVisible(roleRow.index, !roleRow.roleVisible)
                    }
                    Item {
                        visible: roleRow.hasVisibility
                        implicitWidth: 10
                    }
                    Item {
                        // The rows without a switch keep their swatch in the column.
                        visible: !roleRow.hasVisibility
                        implicitWidth: dialog.visibleColumnWidth + 10
                    }
                    Item {
                        implicitWidth: dialog.colorColumnWidth
                        implicitHeight: 44
                        AbstractButton {
                            id: swatch
                            objectName: "swatch"
                            anchors.centerIn: parent
                            implicitWidth: 44
                            implicitHeight: 44
                            Accessible.role: Accessible.Button
                            Accessible.name: roleRow.label
                            Accessible.description: L10n.catalog.texts.color
                            background: Rectangle {
                                radius: 4
                                color: roleRow.customColor
                                border.width: swatch.visualFocus ? 3 : 1
                                border.color: swatch.visualFocus ? swatch.palette.highlight : swatch.palette.mid
                            }
                            onClicked: colorDialog.openFor(roleRow.index, roleRow.customColor)
                        }
                    }
                }
            }

            SettingsTextButton {
                objectName: "restoreDefaults"
                label: L10n.catalog.texts.restoreDefaults
                onClicked: restoreDialog.open()
            }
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
            objectName: "roleDialogDone"
            Layout.bottomMargin: 8
            flat: true
            text: L10n.catalog.texts.ok
            Accessible.name: L10n.catalog.texts.ok
            onClicked: dialog.accept()
        }
        // The same space after the last button as between buttons.
        Item {}
    }

    ColorPickerDialog {
        id: colorDialog
        objectName: "colorPickerDialog"
        roles: roles

        function openFor(row: int, color: color) {
            colorDialog.row = row;
            colorDialog.startColor = color;
            colorDialog.open();
        }
    }

    ConfirmDialog {
        id: restoreDialog
        objectName: "restoreDefaultsDialog"
        heading: L10n.catalog.texts.restoreDefaults
        text: L10n.catalog.texts.restoreDefaultsConfirm
        confirmText: L10n.catalog.texts.ok
        onConfirmed: roles.restoreDefaults()
    }
}
