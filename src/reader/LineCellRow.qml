pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Reader

// The language cells of one line side by side, in equal shares of the width,
// as high as the highest cell, with the dividers the row asks for at the cells'
// right edges, across the whole height.
Item {
    id: cellRow

    required property lineCellRow row
    readonly property real cellWidth: cellRow.row.cells.length > 0 ? cellRow.width / cellRow.row.cells.length : 0

    implicitHeight: cells.implicitHeight

    Row {
        id: cells
        Repeater {
            model: cellRow.row.cells
            delegate: Text {
                required property lineCell modelData
                objectName: "cell-" + modelData.languageCode
                width: cellRow.cellWidth
                padding: 10
                text: modelData.text
                textFormat: modelData.richText ? Text.RichText : Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignJustify
                color: modelData.color
                font.family: modelData.fontFamily
                font.pixelSize: modelData.fontPixelSize
                font.italic: modelData.italic
                // What the cell reads, without the direction mark or the tags
                // of a verse number.
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.plainText
            }
        }
    }

    Repeater {
        model: cellRow.row.cells
        delegate: Rectangle {
            required property lineCell modelData
            required property int index
            visible: modelData.dividerAfter
            x: (index + 1) * cellRow.cellWidth - width
            width: 1
            height: cellRow.height
            color: cellRow.row.dividerColor
        }
    }
}
