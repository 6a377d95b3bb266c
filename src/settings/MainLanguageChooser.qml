pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.L10n
import Velmora.Settings

// The main-language chooser: the title "Main Language" and a drop-down of the
// interface languages in native-name order, each written in its own font and
// aligned to the start of its own script's direction. Choosing one makes it the
// main language, which switches the interface language at once.
ColumnLayout {
    id: chooser

    // The title's font; the screen that shows the chooser sets its title style.
    property alias titleFont: title.font
    property alias box: box

    spacing: 8

    Label {
        id: title
        Layout.fillWidth: true
        text: L10n.catalog.texts.mainLanguageLabel
        textFormat: Text.PlainText
        font.weight: Font.DemiBold
        Accessible.ignored: true
    }

    ComboBox {
        id: box
        objectName: "mainLanguageBox"
        Layout.fillWidth: true
        Layout.minimumWidth: 220
        model: MainLanguageModel {
            id: languages
        }
        textRole: "nativeName"
        valueRole: "fontFamily"
        font.family: box.currentValue ?? ""
        Accessible.name: L10n.catalog.texts.mainLanguageLabel
        onActivated: index => languages.choose(index)

        // The box writes its index itself on a choice; this keeps it on the
        // controller's main language, also when that changes elsewhere.
        Binding {
            box.currentIndex: languages.currentIndex
        }

        delegate: ItemDelegate {
            id: item
            required property int index
            required property string nativeName
            required property string fontFamily
            required property int textDirection
            width: box.width
            highlighted: box.highlightedIndex === item.index
            Accessible.name: item.nativeName
            // The keyboard cursor of the open list is the one a screen reader
            // announces.
            Accessible.focusable: true
            Accessible.focused: item.highlighted
            // Each name keeps its own script's start side, whatever the interface's
            // direction is.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            contentItem: Label {
                // Read once, as the item's name.
                Accessible.ignored: true
                text: item.nativeName
                textFormat: Text.PlainText
                font.family: item.fontFamily
                horizontalAlignment: item.textDirection === Qt.RightToLeft ? Text.AlignRight : Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }
}
