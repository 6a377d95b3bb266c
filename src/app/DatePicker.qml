pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora.App
import Velmora.Calendar
import Velmora.L10n

// The date picker of the date header: a month of days between 2010-01-01 and
// 2030-01-01, opened on the calendar's current day. OK hands the selected day
// to the calendar; Cancel, Escape or a press outside change nothing.
// Keys: the arrows move the selection by a day or a week, Page Up and Page Down
// show the month before or after, Enter takes the selected day.
FrameDialog {
    id: dialog
    objectName: "datePicker"

    property alias days: days

    modal: true
    focus: true
    padding: 12
    // Names the dialog for screen readers; the header below is the picker's own.
    title: L10n.catalog.texts.pickDate
    // A popup sits in the window's overlay, outside the frame that mirrors its
    // items, and passes no mirroring on: its items take it themselves.
    Material.accent: AppRoot.colors.primary
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onAboutToShow: days.reset()
    onOpened: grid.forceActiveFocus()
    onAccepted: days.accept()

    DatePickerModel {
        id: days
    }

    header: Label {
        objectName: "selectedDate"
        padding: 16
        bottomPadding: 4
        text: days.selectedText
        textFormat: Text.PlainText
        font.pixelSize: 24
        horizontalAlignment: Text.AlignLeft
        LayoutMirroring.enabled: AppRoot.rightToLeft
    }

    ColumnLayout {
        spacing: 4
        LayoutMirroring.enabled: AppRoot.rightToLeft
        LayoutMirroring.childrenInherit: true

        RowLayout {
            Layout.fillWidth: true
            ToolButton {
                objectName: "previousMonth"
                enabled: days.canShowPrevious
                font.family: "Material Icons"
                font.pixelSize: 24
                text: AppRoot.rightToLeft ? "\ue5cc" : "\ue5cb"
                Accessible.name: L10n.catalog.texts.previousMonth
                onClicked: days.showPreviousMonth()
            }
            Label {
                objectName: "monthTitle"
                Layout.fillWidth: true
                text: days.monthTitle
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                font.weight: 700
            }
            ToolButton {
                objectName: "nextMonth"
                enabled: days.canShowNext
                font.family: "Material Icons"
                font.pixelSize: 24
                text: AppRoot.rightToLeft ? "\ue5cb" : "\ue5cc"
                Accessible.name: L10n.catalog.texts.nextMonth
                onClicked: days.showNextMonth()
            }
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            Repeater {
                model: days.weekdayNames
                delegate: Label {
                    required property string modelData
                    width: 40
                    text: modelData
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    opacity: 0.7
                }
            }
        }

        Grid {
            id: grid
            objectName: "dayGrid"
            Layout.alignment: Qt.AlignHCenter
            columns: 7
            focus: true
            activeFocusOnTab: true
            Accessible.role: Accessible.Table
            Accessible.name: days.monthTitle

            Keys.onPressed: event => event.accepted = days.handleKey(event.key, AppRoot.rightToLeft)
            Keys.onReturnPressed: dialog.accept()
            Keys.onEnterPressed: dialog.accept()

            Repeater {
                model: days
                delegate: AbstractButton {
                    id: cell
                    required property int index
                    required property string dayText
                    required property string accessibleName
                    required property bool inMonth
                    required property bool selectable
                    required property bool selected
                    required property bool today
                    readonly property color hoverColor: Qt.rgba(Material.accent.r, Material.accent.g, Material.accent.b, 0.12)

                    width: 40
                    height: 40
                    opacity: inMonth ? 1 : 0
                    enabled: selectable
                    focusPolicy: Qt.NoFocus
                    text: dayText
                    Accessible.name: accessibleName
                    Accessible.selected: selected
                    // The grid keeps the keyboard; the selected day is the one a
                    // screen reader announces. The days of the months around,
                    // drawn transparent, are not read.
                    Accessible.focusable: true
                    Accessible.focused: selected && grid.activeFocus
                    Accessible.ignored: !inMonth
                    onClicked: days.select(index)

                    background: Rectangle {
                        radius: width / 2
                        color: cell.selected ? cell.Material.accent : cell.hovered ? cell.hoverColor : "transparent"
                        border.width: cell.selected && grid.activeFocus ? 2 : 1
                        border.color: cell.selected && grid.activeFocus ? cell.Material.foreground : cell.today ? cell.Material.accent : "transparent"
                    }
                    contentItem: Label {
                        // Read once, as the day's name.
                        Accessible.ignored: true
                        text: cell.text
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: cell.selected ? cell.Material.background : cell.Material.foreground
                        opacity: cell.enabled ? 1 : 0.38
                    }
                }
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
            objectName: "cancelButton"
            Layout.bottomMargin: 8
            flat: true
            text: L10n.catalog.texts.cancel
            onClicked: dialog.reject()
        }
        Button {
            objectName: "okButton"
            Layout.rightMargin: 8
            Layout.bottomMargin: 8
            flat: true
            text: L10n.catalog.texts.ok
            onClicked: dialog.accept()
        }
    }
}
