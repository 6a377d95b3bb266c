pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora.App
import Velmora.L10n
import Velmora.Settings

// The introduction tour of the first launch: seven pages of a picture, a title
// and a body, dots for the page shown, and skip, next and done. Skip and done
// both end the tour on the home screen.
Page {
    id: page
    objectName: "IntroductionScreen"
    Accessible.name: L10n.catalog.texts.appTitle

    property string location
    property var parameters
    readonly property alias tour: tour

    IntroductionTour {
        id: tour
        windowWidth: AppRoot.windowWidth
    }

    // One page at a time. A swiping view was tried: laid out again from the
    // other side when the main language chosen on page 1 flips the layout, it
    // left its pages where they were and showed the wrong one.
    StackLayout {
        id: pager
        objectName: "tourPager"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: controls.top
        currentIndex: tour.currentPage

        Repeater {
            model: tour.pages

            delegate: Item {
                id: feature
                required property int index
                required property url image
                required property string title
                required property string body
                required property int bodyKind

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 16

                    Image {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumHeight: 80
                        source: feature.image
                        fillMode: Image.PreserveAspectFit
                        sourceSize.width: 800
                        smooth: true
                        mipmap: true
                        Accessible.ignored: true
                    }
                    // A Text, not a Label: Qt 6.4's Label resets its accessible
                    // role to static text, and screen readers jump by headings.
                    Text {
                        Layout.fillWidth: true
                        text: feature.title
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        color: AppRoot.colors.onBackground
                        font: AppRoot.textTheme.titleLarge.font
                        lineHeight: AppRoot.textTheme.titleLarge.lineHeight
                        Accessible.role: Accessible.Heading
                        Accessible.name: feature.title
                    }
                    Label {
                        Layout.fillWidth: true
                        Layout.maximumWidth: 1080
                        Layout.alignment: Qt.AlignHCenter
                        visible: feature.bodyKind !== FeatureTourModel.LanguageChooser
                        text: feature.body
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font: AppRoot.textTheme.bodyLarge.font
                        lineHeight: AppRoot.textTheme.bodyLarge.lineHeight
                    }
                    MainLanguageChooser {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.fillWidth: false
                        Layout.preferredWidth: Math.min(360, feature.width - 48)
                        visible: feature.bodyKind === FeatureTourModel.LanguageChooser
                        titleFont: AppRoot.textTheme.bodyLarge.font
                    }
                    // The web application's address, as a link, on the line after the text.
                    AbstractButton {
                        id: webLink
                        objectName: "webAppLink"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: -16
                        visible: feature.bodyKind === FeatureTourModel.WebApplication
                        text: tour.webAddress
                        Accessible.name: L10n.catalog.texts.featureWebAppTitle
                        Accessible.description: tour.webAddress
                        onClicked: tour.openWebApplication()
                        contentItem: Label {
                            text: webLink.text
                            textFormat: Text.PlainText
                            font.family: AppRoot.textTheme.bodyLarge.font.family
                            font.pixelSize: AppRoot.textTheme.bodyLarge.font.pixelSize
                            font.underline: true
                            color: AppRoot.colors.primary
                        }
                        background: Rectangle {
                            color: "transparent"
                            border.width: webLink.visualFocus ? 1 : 0
                            border.color: AppRoot.colors.primary
                        }
                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }
            }
        }
    }

    RowLayout {
        id: controls
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 8

        Button {
            objectName: "skipButton"
            flat: true
            text: L10n.catalog.texts.skip
            font.family: AppRoot.fontFamily
            Accessible.name: text
            onClicked: tour.finishFeatureTour()
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: dots.implicitHeight
            Row {
                id: dots
                objectName: "tourDots"
                anchors.centerIn: parent
                Accessible.ignored: true
                Repeater {
                    model: tour.pages
                    delegate: Item {
                        id: dotSlot
                        required property int index
                        readonly property bool active: dotSlot.index === tour.currentPage
                        width: dot.width + 10
                        height: dot.height
                        Rectangle {
                            id: dot
                            anchors.centerIn: parent
                            height: tour.dotSize
                            width: dotSlot.active ? 2 * tour.dotSize : tour.dotSize
                            radius: dotSlot.active ? Math.min(25, height / 2) : 0
                            color: dotSlot.active ? AppRoot.colors.primary : AppRoot.colors.neutralGrey
                        }
                    }
                }
            }
        }
        Button {
            objectName: "nextButton"
            visible: !tour.lastPage
            Material.background: AppRoot.colors.primary
            Material.foreground: AppRoot.colors.onPrimary
            text: L10n.catalog.texts.next
            font.family: AppRoot.fontFamily
            Accessible.name: text
            onClicked: tour.next()
        }
        Button {
            objectName: "doneButton"
            visible: tour.lastPage
            Material.background: AppRoot.colors.primary
            Material.foreground: AppRoot.colors.onPrimary
            text: L10n.catalog.texts.doneCaption
            font.family: AppRoot.fontFamily
            Accessible.name: text
            onClicked: tour.finishFeatureTour()
        }
    }
}
