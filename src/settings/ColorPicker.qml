pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.L10n
import Velmora.Settings

// The colour picker of the role-appearance dialog: a wheel of hue and
// saturation under "Select Color", a shade slider under "Select Shade", and the
// colour as it stands. changeFinished tells only the end of a change: the
// release of a drag on the wheel or the slider, and each key.
ColumnLayout {
    id: picker

    property alias color: wheel.color

    signal changeFinished()

    spacing: 8

    Label {
        Layout.fillWidth: true
        text: L10n.catalog.texts.selectColor
        textFormat: Text.PlainText
        font.weight: Font.DemiBold
    }
    RowLayout {
        spacing: 16
        // The wheel's hues go round the same way in either direction.
        LayoutMirroring.enabled: false

        ColorWheel {
            id: wheel
            objectName: "colorWheel"
            implicitWidth: 220
            implicitHeight: 220
            Accessible.role: Accessible.Dial
            Accessible.name: L10n.catalog.texts.selectColor
            onChangeFinished: picker.changeFinished()
        }
        Rectangle {
            objectName: "chosenColor"
            Layout.alignment: Qt.AlignTop
            implicitWidth: 44
            implicitHeight: 44
            radius: 4
            color: wheel.color
            border.width: 1
            border.color: picker.palette.mid
        }
    }
    Label {
        Layout.fillWidth: true
        text: L10n.catalog.texts.selectShade
        textFormat: Text.PlainText
        font.weight: Font.DemiBold
    }
    Slider {
        id: shade
        objectName: "shadeSlider"
        Layout.fillWidth: true
        from: 0
        to: 1
        value: wheel.shade
        Accessible.name: L10n.catalog.texts.selectShade
        onMoved: wheel.moveShade(shade.value, shade.pressed)
        onPressedChanged: if (!shade.pressed) wheel.finishChange()
    }
}
