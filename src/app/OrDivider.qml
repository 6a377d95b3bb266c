pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.App
import Velmora.L10n

// The divider row of the account screens: a line, "OR", another line, in the
// neutral grey.
RowLayout {
    spacing: 12

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: AppRoot.colors.neutralGrey
    }
    Label {
        text: L10n.catalog.texts.or
        textFormat: Text.PlainText
        color: AppRoot.colors.neutralGrey
        font.family: AppRoot.fontFamily
        font.pixelSize: 18
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: AppRoot.colors.neutralGrey
    }
}
