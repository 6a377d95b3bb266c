pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Reader

// A section's heading: the collapse chevron on the leading side, the ornament
// and the title centred, and on the trailing side an invisible chevron of the
// same size that keeps them centred.
Item {
    id: headingLine

    required property sectionHeadingData heading

    implicitHeight: headingRow.implicitHeight + 20

    RowLayout {
        id: headingRow
        anchors.fill: parent
        anchors.margins: 10
        layoutDirection: headingLine.heading.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
        spacing: 0

        Text {
            objectName: "headingChevron"
            Layout.alignment: Qt.AlignVCenter
            text: headingLine.heading.icon
            textFormat: Text.PlainText
            color: headingLine.heading.color
            font.family: headingLine.heading.iconFontFamily
            font.pixelSize: headingLine.heading.fontPixelSize
        }
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Text {
                width: parent.width
                text: headingLine.heading.ornament
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: headingLine.heading.color
                font.family: headingLine.heading.fontFamily
                font.pixelSize: headingLine.heading.fontPixelSize
            }
            Text {
                objectName: "headingTitle"
                width: parent.width
                text: headingLine.heading.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: headingLine.heading.color
                font.family: headingLine.heading.fontFamily
                font.pixelSize: headingLine.heading.fontPixelSize
            }
        }
        Text {
            Layout.alignment: Qt.AlignVCenter
            opacity: 0
            text: headingLine.heading.icon
            textFormat: Text.PlainText
            font.family: headingLine.heading.iconFontFamily
            font.pixelSize: headingLine.heading.fontPixelSize
        }
    }
}
