pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// One of the section panel's two buttons that pick the language of the section
// titles; the selected one is drawn filled.
AbstractButton {
    id: button

    required property string label
    required property string accessibleName
    required property bool selected
    required property color headerColor
    required property color headerTextColor

    leftInset: 2
    rightInset: 2
    leftPadding: 14
    rightPadding: 14
    topPadding: 6
    bottomPadding: 6
    // Checked without being checkable, so that a press leaves the state to the
    // screen: a button sets its own accessible state from these.
    checked: button.selected
    Accessible.role: Accessible.Button
    Accessible.name: button.accessibleName

    background: Rectangle {
        radius: height / 2
        color: button.selected ? button.headerTextColor : "transparent"
        border.width: 1
        border.color: button.headerTextColor
    }
    contentItem: Label {
        // The button's name says the language in full.
        Accessible.ignored: true
        text: button.label
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: button.selected ? button.headerColor : button.headerTextColor
        font.weight: Font.DemiBold
    }
}
