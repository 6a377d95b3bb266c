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
    // Checked without being checkable, so that a press leaves the state to the
    // setting: a button sets its own accessible state from these, over any
    // Accessible binding.
    checked: button.chosen
    Accessible.name: button.name
    ToolTip.text: button.name
    ToolTip.visible: button.hovered || button.visualFocus
    ToolTip.delay: 600
}
