import QtQuick
import QtQuick.Controls

// The frame's window. It stays hidden until start-up's window requests maximise it.
ApplicationWindow {
    id: window
    visible: false
    title: Qt.application.displayName
}
