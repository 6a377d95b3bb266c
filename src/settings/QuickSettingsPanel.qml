pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.L10n
import Velmora.Settings

// The reader's quick-settings panel: the font-size card and, under it, the
// contrast card and "More Settings", which asks for the settings screen (the
// screen that shows the panel opens it).
Pane {
    id: panel

    property color surfaceColor: panel.palette.base
    property color cardColor: panel.palette.alternateBase
    property font titleFont: panel.font

    signal moreSettingsRequested()

    padding: 8
    Accessible.role: Accessible.Pane
    Accessible.name: L10n.catalog.texts.quickSettings
    background: Rectangle {
        color: panel.surfaceColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        FontSizeCard {
            Layout.fillWidth: true
            surfaceColor: panel.cardColor
            titleFont: panel.titleFont
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ContrastCard {
                surfaceColor: panel.cardColor
                titleFont: panel.titleFont
            }
            Item {
                Layout.fillWidth: true
            }
            SettingsTextButton {
                objectName: "moreSettings"
                label: L10n.catalog.texts.moreSettings
                onClicked: panel.moreSettingsRequested()
            }
        }
    }
}
