pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.L10n
import Velmora.Settings

// The language-columns editor: a box per shown language, in column order, with
// move-earlier, move-later, a drop-down of languages and remove; then, while
// fewer than five are shown, a box that adds one. On a narrow screen the move
// buttons point up and down, otherwise back and forward, mirrored in a
// right-to-left layout.
ColumnLayout {
    id: columns

    property bool narrow: false
    property color boxColor: columns.palette.base
    property font titleFont

    spacing: 8

    LanguageColumnsEditor {
        id: editor
    }

    Label {
        Layout.fillWidth: true
        text: L10n.catalog.texts.languageColumns
        textFormat: Text.PlainText
        font: columns.titleFont
        elide: Text.ElideRight
    }

    Flow {
        id: boxes
        Layout.fillWidth: true
        spacing: 12

        readonly property bool mirrored: boxes.LayoutMirroring.enabled

        Repeater {
            model: editor
            delegate: Rectangle {
                id: box

                required property int index
                required property string nativeName
                required property string fontFamily
                required property bool canMoveEarlier
                required property bool canMoveLater
                required property bool canRemove
                required property var choices
                required property int choiceIndex

                objectName: "languageBox" + box.index
                // Named by its language, which tells its buttons apart.
                Accessible.role: Accessible.Grouping
                Accessible.name: box.nativeName
                radius: 8
                color: columns.boxColor
                width: boxRow.implicitWidth + 8
                height: boxRow.implicitHeight + 8

                RowLayout {
                    id: boxRow
                    anchors.centerIn: parent
                    spacing: 0

                    SettingsIconButton {
                        objectName: "moveEarlier"
                        glyph: columns.narrow ? "\ue5d8" : boxes.mirrored ? "\ue5c8" : "\ue5c4"
                        name: L10n.catalog.texts.moveEarlier
                        enabled: box.canMoveEarlier
                        onClicked: editor.moveEarlier(box.index)
                    }
                    SettingsIconButton {
                        objectName: "moveLater"
                        glyph: columns.narrow ? "\ue5db" : boxes.mirrored ? "\ue5c4" : "\ue5c8"
                        name: L10n.catalog.texts.moveLater
                        enabled: box.canMoveLater
                        onClicked: editor.moveLater(box.index)
                    }
                    ComboBox {
                        id: choice
                        objectName: "columnLanguage"
                        model: box.choices
                        textRole: "nativeName"
                        currentIndex: box.choiceIndex
                        // The box's own language, whatever index the box holds
                        // while its items are replaced.
                        displayText: box.nativeName
                        font.family: box.fontFamily
                        Layout.preferredWidth: 200
                        Accessible.name: L10n.catalog.texts.columnLanguage
                        Accessible.description: box.nativeName
                        onActivated: index => editor.choose(box.index, index)

                        delegate: ItemDelegate {
                            id: item
                            required property int index
                            required property var modelData
                            width: choice.width
                            highlighted: choice.highlightedIndex === item.index
                            Accessible.name: item.modelData.nativeName
                            // The keyboard cursor of the open list is the one a
                            // screen reader announces.
                            Accessible.focusable: true
                            Accessible.focused: item.highlighted
                            // Each name keeps its own script's start side.
                            LayoutMirroring.enabled: false
                            LayoutMirroring.childrenInherit: true
                            contentItem: Label {
                                // Read once, as the item's name.
                                Accessible.ignored: true
                                text: item.modelData.nativeName
                                textFormat: Text.PlainText
                                font.family: item.modelData.fontFamily
                                horizontalAlignment: item.modelData.textDirection === Qt.RightToLeft ? Text.AlignRight
                                                                                                     : Text.AlignLeft
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                            }
                        }
                    }
                    SettingsIconButton {
                        objectName: "removeLanguage"
                        glyph: "\ue5cd"
                        name: L10n.catalog.texts.removeLanguage
                        enabled: box.canRemove
                        onClicked: editor.remove(box.index)
                    }
                }
            }
        }

        Rectangle {
            objectName: "addBox"
            visible: editor.canAdd
            radius: 8
            color: columns.boxColor
            width: addButton.implicitWidth + 16
            height: addButton.implicitHeight + 16

            SettingsIconButton {
                id: addButton
                objectName: "addLanguage"
                anchors.centerIn: parent
                glyph: "\ue145"
                name: L10n.catalog.texts.addLanguage
                onClicked: editor.add()
            }
        }
    }
}
