pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora.App

// Stands in for a screen that is not built yet: it shows which screen belongs
// here and the route's parameters, and lets the user go back.
Page {
    id: page
    property string location
    property var parameters
    property string screenName

    header: ToolBar {
        Material.foreground: AppRoot.colors.onPrimary
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "backButton"
                visible: page.StackView.index > 0
                font.family: "Material Icons"
                font.pixelSize: 24
                text: AppRoot.rightToLeft ? "\ue5c8" : "\ue5c4"
                onClicked: Navigator.back()
            }
            Label {
                Layout.fillWidth: true
                text: page.screenName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: AppRoot.textTheme.titleLarge.font
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12
        Label {
            objectName: "locationLabel"
            Layout.fillWidth: true
            text: page.location
            textFormat: Text.PlainText
            font: AppRoot.textTheme.headlineSmall.font
            lineHeight: AppRoot.textTheme.headlineSmall.lineHeight
        }
        Label {
            Layout.fillWidth: true
            text: JSON.stringify(page.parameters)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: AppRoot.textTheme.bodyLarge.font
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
