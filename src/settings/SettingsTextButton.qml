pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A text button of the settings screen and the quick-settings panel ("Role
// Visibility & Colors", "More Settings"): the catalog's text as it stands, in
// the accent colour. A label of its own, because a button's text reads an "&"
// as the mark of a shortcut key.
Button {
    id: button

    property string label

    flat: true
    Accessible.name: button.label

    contentItem: Label {
        // Read once, as the button's name.
        Accessible.ignored: true
        text: button.label
        textFormat: Text.PlainText
        font: button.font
        color: button.enabled ? button.Material.accentColor : button.Material.hintTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
