pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora.App
import Velmora.L10n
import Velmora.Reader
import Velmora.Settings

// The issue-report dialog for the line the reader handed over (IssueReports):
// the line as the reader shows it, a description, the affected languages and
// Submit. It closes itself once the mail program has the message; when handing
// over fails it stays open and says why.
FrameDialog {
    id: dialog
    objectName: "reportIssueDialog"

    readonly property alias controller: controller

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent.width - 32, 760)
    height: Math.min(parent.height - 32, implicitHeight)
    modal: true
    padding: 16
    title: L10n.catalog.texts.reportDialogTitle
    font.family: AppRoot.fontFamily

    // A Text, not a Label, so that it stays a heading.
    header: Text {
        text: dialog.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        padding: 16
        bottomPadding: 0
        color: AppRoot.colors.onBackground
        font: AppRoot.textTheme.titleLarge.font
        Accessible.role: Accessible.Heading
        Accessible.name: dialog.title
    }

    IssueReportController {
        id: controller
        onAccepted: dialog.close()
        onFailed: (title, message) => notice.show(title, message)
    }

    onOpened: description.forceActiveFocus()

    Flickable {
        anchors.fill: parent
        // A popup stands in the window's overlay, outside the frame's mirroring.
        LayoutMirroring.enabled: AppRoot.rightToLeft
        LayoutMirroring.childrenInherit: true
        implicitWidth: 600
        implicitHeight: form.implicitHeight
        contentHeight: form.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {
            Accessible.ignored: true
        }

        ColumnLayout {
            id: form
            width: parent.width
            spacing: 8

            // The reported line, drawn as the reader draws it.
            Rectangle {
                objectName: "linePreview"
                Layout.fillWidth: true
                implicitHeight: previewColumn.implicitHeight + 16
                radius: 4
                color: SettingsController.roleColor.background
                Column {
                    id: previewColumn
                    x: 8
                    y: 8
                    width: parent.width - 16
                    Repeater {
                        model: controller.preview
                        delegate: ReaderLineView {
                            width: previewColumn.width
                        }
                    }
                }
            }

            ScrollView {
                id: descriptionScroll
                Layout.fillWidth: true
                Layout.topMargin: 8
                // Between two and thirty lines high, growing with the text.
                Layout.preferredHeight: Math.max(2 * metrics.lineSpacing,
                                                 Math.min(30 * metrics.lineSpacing, description.contentHeight))
                                        + description.topPadding + description.bottomPadding
                TextArea {
                    id: description
                    objectName: "descriptionField"
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    placeholderText: L10n.catalog.texts.issueDescriptionHint
                    Accessible.name: L10n.catalog.texts.description
                    Accessible.description: controller.descriptionError.length > 0 ? controller.descriptionError
                                                                                   : description.placeholderText
                    onTextChanged: controller.description = description.text
                    // Tab moves on, as in every other field, rather than write a
                    // tab character: a keyboard user could not leave otherwise.
                    Keys.onTabPressed: description.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onBacktabPressed: description.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                }
                FontMetrics {
                    id: metrics
                    font: description.font
                }
            }
            Label {
                objectName: "descriptionError"
                Layout.fillWidth: true
                visible: controller.descriptionError.length > 0
                text: controller.descriptionError
                textFormat: Text.PlainText
                color: AppRoot.colors.error
                font: AppRoot.textTheme.bodySmall.font
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.preferredHeight: 44
                text: L10n.catalog.texts.affectedLanguages
                textFormat: Text.PlainText
                font.family: AppRoot.fontFamily
                font.pixelSize: 32
                font.bold: true
                // Scaled down to fit the width.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                verticalAlignment: Text.AlignVCenter
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            // The shown languages as chips in a row that scrolls sideways; each
            // press chooses or drops one and checks the field at once.
            Flickable {
                id: languageFlick
                Layout.fillWidth: true
                implicitHeight: languageRow.implicitHeight
                contentWidth: languageRow.width
                contentHeight: languageRow.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.HorizontalFlick
                ScrollIndicator.horizontal: ScrollIndicator {
                    Accessible.ignored: true
                }

                Row {
                    id: languageRow
                    objectName: "languageRow"
                    // As wide as the view at least, so that a right-to-left row
                    // starts at the right-hand edge.
                    width: Math.max(languageFlick.width, languageRow.implicitWidth)
                    spacing: 8
                    Accessible.role: Accessible.List
                    Accessible.name: L10n.catalog.texts.affectedLanguages

                    Repeater {
                        model: controller.languages
                        delegate: AbstractButton {
                            id: chip
                            required property int index
                            required property string name
                            required property bool selected
                            objectName: "languageChip" + chip.index
                            checkable: true
                            checked: chip.selected
                            padding: 8
                            leftPadding: 14
                            rightPadding: 14
                            font.family: AppRoot.fontFamily
                            font.pixelSize: AppRoot.textTheme.labelLarge.font.pixelSize
                            Accessible.role: Accessible.CheckBox
                            Accessible.checkable: true
                            Accessible.checked: chip.selected
                            Accessible.name: chip.name
                            onToggled: controller.setLanguageSelected(chip.index, chip.checked)
                            contentItem: Row {
                                spacing: 6
                                Label {
                                    visible: chip.selected
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "\ue5ca"
                                    font.family: "Material Icons"
                                    font.pixelSize: 18
                                    color: AppRoot.colors.onContainer
                                    Accessible.ignored: true
                                }
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: chip.name
                                    textFormat: Text.PlainText
                                    font: chip.font
                                    color: chip.selected ? AppRoot.colors.onContainer : AppRoot.colors.onSurface
                                }
                            }
                            background: Rectangle {
                                implicitHeight: 36
                                radius: 18
                                color: chip.selected ? AppRoot.colors.container : "transparent"
                                border.width: chip.visualFocus ? 2 : 1
                                border.color: chip.selected || chip.visualFocus ? AppRoot.colors.primary
                                                                                : AppRoot.colors.outline
                            }
                        }
                    }
                }
            }
            Label {
                objectName: "languagesError"
                Layout.fillWidth: true
                visible: controller.languagesError.length > 0
                text: controller.languagesError
                textFormat: Text.PlainText
                color: AppRoot.colors.error
                font: AppRoot.textTheme.bodySmall.font
            }

            Button {
                objectName: "submitButton"
                Layout.fillWidth: true
                Layout.topMargin: 8
                implicitHeight: 50
                text: L10n.catalog.texts.submit
                font.family: AppRoot.fontFamily
                font.pixelSize: 24
                font.capitalization: Font.MixedCase
                Material.background: AppRoot.colors.primary
                Material.foreground: AppRoot.colors.onPrimary
                Accessible.name: text
                onClicked: controller.submitIssueReport()
            }
        }
    }

    // The floating notice at the bottom when the mail program could not take
    // the message; the dialog stays open behind it.
    FramePopup {
        id: notice
        objectName: "reportNotice"

        property string heading
        property string message

        function show(title: string, text: string) {
            notice.heading = title;
            notice.message = text;
            notice.open();
        }

        parent: Overlay.overlay
        x: (parent.width - notice.width) / 2
        y: parent.height - notice.height - 24
        width: Math.min(parent.width - 32, 560)
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        padding: 14
        Material.theme: AppRoot.colors.dark ? Material.Light : Material.Dark

        Timer {
            running: notice.visible
            interval: 3000
            onTriggered: notice.close()
        }

        contentItem: ColumnLayout {
            spacing: 4
            LayoutMirroring.enabled: AppRoot.rightToLeft
            LayoutMirroring.childrenInherit: true
            Accessible.role: Accessible.AlertMessage
            Accessible.name: notice.heading + ": " + notice.message
            Label {
                Layout.fillWidth: true
                text: notice.heading
                textFormat: Text.PlainText
                font: AppRoot.textTheme.titleSmall.font
            }
            Label {
                objectName: "reportNoticeText"
                Layout.fillWidth: true
                text: notice.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: AppRoot.textTheme.bodyMedium.font
            }
        }
    }
}
