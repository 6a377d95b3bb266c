pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Reader

// The name of a line's role on a line of its own, at the main language's
// leading edge.
Text {
    required property roleLabelData label

    leftPadding: 10
    rightPadding: 10
    text: label.text
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: label.alignRight ? Text.AlignRight : Text.AlignLeft
    color: label.color
    font.family: label.fontFamily
    font.pixelSize: label.fontPixelSize
    // Who says the lines that follow, read before them.
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text
}
