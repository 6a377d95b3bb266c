pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora.App
import Velmora.L10n

// The top bar of a screen: a back button while there is a screen to go back to,
// then the title.
ToolBar {
    id: header

    property string title
    property bool canGoBack: false

    Material.foreground: AppRoot.colors.onPrimary
    Accessible.name: header.title

    RowLayout {
        anchors.fill: parent
        ToolButton {
            objectName: "backButton"
            visible: header.canGoBack
            font.family: "Material Icons"
            font.pixelSize: 24
            // The arrow points to where the screen came from, which is the other
            // side in a right-to-left layout.
            text: AppRoot.rightToLeft ? "\ue5c8" : "\ue5c4"
            Accessible.name: L10n.catalog.texts.back
            onClicked: Navigator.back()
        }
        // A Text, not a Label: Qt 6.4's Label resets its accessible role, and
        // screen readers jump by headings.
        Text {
            objectName: "screenTitle"
            Layout.fillWidth: true
            Layout.leftMargin: header.canGoBack ? 0 : 16
            text: header.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            color: AppRoot.colors.onPrimary
            font: AppRoot.textTheme.titleLarge.font
            Accessible.role: Accessible.Heading
            Accessible.name: header.title
        }
    }
}
