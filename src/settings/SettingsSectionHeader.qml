pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A section header of the settings screen: an icon before the section's name.
RowLayout {
    id: header

    property string glyph
    property string text
    property font font
    property color color

    spacing: 8

    Label {
        text: header.glyph
        font.family: "Material Icons"
        font.pixelSize: 24
        color: header.color
        Accessible.ignored: true
    }
    // A Text, not a Label: Qt 6.4's Label resets its accessible role to static
    // text, and screen readers move from heading to heading.
    Text {
        Layout.fillWidth: true
        text: header.text
        textFormat: Text.PlainText
        font: header.font
        color: header.color
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: header.text
    }
}
