pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// A round progress indicator: an arc from the top that grows with value (a
// fraction from 0 to 1), or, when indeterminate, a three-quarter arc that turns.
// Qt Quick Controls 6.4 has no determinate circle; its BusyIndicator neither
// shows a value nor takes a stroke width.
Item {
    id: indicator

    property real value: 0
    property bool indeterminate: false
    property real strokeWidth: 4
    property color color: "black"
    property color trackColor: "transparent"

    readonly property real radius: Math.max(0, (Math.min(width, height) - strokeWidth) / 2)

    implicitWidth: 36
    implicitHeight: 36
    Accessible.role: Accessible.ProgressBar

    Shape {
        anchors.fill: parent
        visible: indicator.trackColor.a > 0
        ShapePath {
            fillColor: "transparent"
            strokeColor: indicator.trackColor
            strokeWidth: indicator.strokeWidth
            PathAngleArc {
                centerX: indicator.width / 2
                centerY: indicator.height / 2
                radiusX: indicator.radius
                radiusY: indicator.radius
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    Shape {
        objectName: "valueArc"
        anchors.fill: parent
        visible: !indicator.indeterminate
        ShapePath {
            fillColor: "transparent"
            strokeColor: indicator.color
            strokeWidth: indicator.strokeWidth
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: indicator.width / 2
                centerY: indicator.height / 2
                radiusX: indicator.radius
                radiusY: indicator.radius
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(1, indicator.value))
            }
        }
    }

    Shape {
        id: spinner
        objectName: "spinner"
        anchors.fill: parent
        visible: indicator.indeterminate
        ShapePath {
            fillColor: "transparent"
            strokeColor: indicator.color
            strokeWidth: indicator.strokeWidth
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: indicator.width / 2
                centerY: indicator.height / 2
                radiusX: indicator.radius
                radiusY: indicator.radius
                startAngle: -90
                sweepAngle: 270
            }
        }
        RotationAnimator on rotation {
            running: spinner.visible
            from: 0
            to: 360
            duration: 1200
            loops: Animation.Infinite
        }
    }
}
