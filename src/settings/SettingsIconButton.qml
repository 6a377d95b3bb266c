pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// An icon button of a settings card: a glyph of the Material Icons font with
// its accessible name (and tool tip) from the catalog. A button of a choice
// (contrast, theme, presentation mode) is drawn highlighted while its value is
// the current one.
RoundButton {
    id: button

    property string glyph
    property string name
    // The button stands for one value of a choice; chosen: that value is current.
    property bool choice: false
    property bool chosen: false

    text: button.glyph
    font.family: "Material Icons"
    font.pixelSize: 24
    flat: !button.chosen
    highlighted: button.chosen
    // The button's own state, not only its accessible one: Qt 6.4 overwrites
    // Accessible.checked with the button's checked when a screen reader
    // connects. Not checkable, so that a press leaves it to the value.
    checked: button.choice && button.chosen
    Accessible.name: button.name
    ToolTip.text: button.name
    ToolTip.visible: button.hovered || button.visualFocus
    ToolTip.delay: 600
}
