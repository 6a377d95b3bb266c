pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.App
import Velmora.L10n
import Velmora.Reader
import Velmora.Settings
import Velmora.Sync

// The settings screen: every preference with a live preview of the reader's
// look, the role-appearance dialog, the application reset, the download of all
// books and the version. Each control shows a value of the settings controller
// and hands changes back to it; the screen keeps no copy.
Page {
    id: page
    objectName: "SettingsScreen"
    Accessible.name: L10n.catalog.texts.settingsTitle

    property string location
    property var parameters

    readonly property bool narrow: page.width < 600
    readonly property color cardColor: AppRoot.colors.surfaceVariant
    readonly property font cardTitleFont: AppRoot.textTheme.titleMedium.font
    readonly property font sectionFont: AppRoot.textTheme.titleLarge.font

    SettingsScreenController {
        id: screen
    }

    header: ScreenHeader {
        title: L10n.catalog.texts.settingsTitle
        canGoBack: page.StackView.index > 0
    }

    FocusScroller {
        flickable: scroller
    }

    Flickable {
        id: scroller
        objectName: "settingsScroller"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 12

            SettingsSectionHeader {
                Layout.fillWidth: true
                glyph: "\uea19"
                text: L10n.catalog.texts.reader
                font: page.sectionFont
                color: AppRoot.colors.primary
            }

            // The reader's own line delegate over three sample lines, on the
            // active background colour.
            Rectangle {
                objectName: "appearancePreview"
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                color: SettingsController.roleColor.background
                clip: true
                Accessible.role: Accessible.Pane
                Accessible.name: L10n.catalog.texts.appearancePreview

                ListView {
                    id: preview
                    objectName: "previewList"
                    anchors.fill: parent
                    boundsBehavior: Flickable.StopAtBounds
                    model: AppearancePreview {}
                    delegate: ReaderLineView {
                        width: ListView.view.width
                    }
                    ScrollIndicator.vertical: ScrollIndicator {
                        Accessible.ignored: true
                    }
                }
            }

            FontSizeCard {
                objectName: "fontSizeCard"
                Layout.fillWidth: true
                surfaceColor: page.cardColor
                titleFont: page.cardTitleFont
            }

            RowLayout {
                id: contrastRow
                Layout.fillWidth: true
                spacing: 12
                ContrastCard {
                    objectName: "contrastCard"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: (contrastRow.width - contrastRow.spacing) / 2
                    surfaceColor: page.cardColor
                    titleFont: page.cardTitleFont
                }
                PresentationModeCard {
                    objectName: "presentationModeCard"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: (contrastRow.width - contrastRow.spacing) / 2
                    surfaceColor: page.cardColor
                    titleFont: page.cardTitleFont
                }
            }

            SettingsTextButton {
                objectName: "roleAppearanceButton"
                label: L10n.catalog.texts.roleVisibilityAndColors
                onClicked: roleDialog.open()
            }

            RowLayout {
                id: switchRow
                Layout.fillWidth: true
                spacing: 12
                SwitchCard {
                    objectName: "dividerCard"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: (switchRow.width - switchRow.spacing) / 2
                    surfaceColor: page.cardColor
                    titleFont: page.cardTitleFont
                    title: L10n.catalog.texts.languageDivider
                    checked: SettingsController.showLangDivider
                    onToggled: value => SettingsController.showLangDivider = value
                }
                SwitchCard {
                    objectName: "collapseCard"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: (switchRow.width - switchRow.spacing) / 2
                    surfaceColor: page.cardColor
                    titleFont: page.cardTitleFont
                    title: L10n.catalog.texts.languageCollapse
                    checked: SettingsController.collapseMissingColumns
                    onToggled: value => SettingsController.collapseMissingColumns = value
                }
            }

            LanguageColumnsCard {
                objectName: "languageColumns"
                Layout.fillWidth: true
                narrow: page.narrow
                boxColor: page.cardColor
                titleFont: page.cardTitleFont
            }

            MenuSeparator {
                Layout.fillWidth: true
            }

            SettingsSectionHeader {
                Layout.fillWidth: true
                glyph: "\ue8e2"
                text: L10n.catalog.texts.interface
                font: page.sectionFont
                color: AppRoot.colors.primary
            }

            MainLanguageChooser {
                objectName: "mainLanguageChooser"
                Layout.fillWidth: true
                titleFont: page.cardTitleFont
            }

            ThemeCard {
                objectName: "themeCard"
                Layout.fillWidth: true
                surfaceColor: page.cardColor
                titleFont: page.cardTitleFont
            }

            MenuSeparator {
                Layout.fillWidth: true
            }

            SettingsSectionHeader {
                Layout.fillWidth: true
                glyph: "\ue1db"
                text: L10n.catalog.texts.data
                font: page.sectionFont
                color: AppRoot.colors.primary
            }

            SettingsTextButton {
                objectName: "resetButton"
                label: L10n.catalog.texts.resetApplication
                onClicked: resetDialog.open()
            }

            DownloadAllButton {}

            SettingsSectionHeader {
                Layout.fillWidth: true
                glyph: "\ue88e"
                text: L10n.catalog.texts.version
                font: page.sectionFont
                color: AppRoot.colors.primary
            }

            Label {
                objectName: "versionLine"
                Layout.fillWidth: true
                text: screen.versionLine
                textFormat: Text.PlainText
                // Set, so that a right-to-left layout mirrors it: digits alone
                // would keep to the left.
                horizontalAlignment: Text.AlignLeft
                font: AppRoot.textTheme.bodyMedium.font
            }
        }
    }

    RoleAppearanceDialog {
        id: roleDialog
        objectName: "roleAppearanceDialog"
        onNotice: text => Navigator.showSnackBar(text)
    }

    ConfirmDialog {
        id: resetDialog
        objectName: "resetDialog"
        heading: L10n.catalog.texts.resetApplication
        text: L10n.catalog.texts.resetApplicationConfirm
        confirmText: L10n.catalog.texts.reset
        onConfirmed: screen.resetApplication()
    }
}
