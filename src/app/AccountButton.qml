pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora.App

// The main button of the account screens (the account button style): filled
// with the given colour, raised, as wide as its column and 50 high, its label
// at size 24 in the on-container colour.
Button {
    id: button

    property color fillColor: AppRoot.colors.container

    Layout.fillWidth: true
    Layout.minimumHeight: 50
    implicitHeight: 50
    Material.background: button.fillColor
    Material.foreground: AppRoot.colors.onContainer
    Material.elevation: 3
    font.family: AppRoot.fontFamily
    font.pixelSize: 24
    font.capitalization: Font.MixedCase
    Accessible.name: button.text
}
