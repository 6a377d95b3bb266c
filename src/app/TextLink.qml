pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.App

// A text link of the account screens: a flat button whose text is in the link
// blue at weight 600.
Button {
    id: link

    flat: true
    font.family: AppRoot.fontFamily
    font.weight: 600
    font.capitalization: Font.MixedCase
    Accessible.name: link.text.trim()

    contentItem: Label {
        // Read once, as the button's name.
        Accessible.ignored: true
        text: link.text
        textFormat: Text.PlainText
        font: link.font
        color: AppRoot.colors.linkBlue
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
