pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmora.App

// The frame's window. It stays hidden until start-up's window requests maximise it.
// Theme, fonts and direction are bindings on AppRoot, so a change of the main
// language, the theme or the width restyles the window in place; start-up keeps
// the window's locale on AppRoot.locale.
ApplicationWindow {
    id: window
    visible: false
    title: AppRoot.title
    font: AppRoot.textTheme.bodyMedium.font
    Material.theme: AppRoot.colors.dark ? Material.Dark : Material.Light
    Material.primary: AppRoot.colors.primary
    Material.accent: AppRoot.colors.primary
    Material.background: AppRoot.colors.background
    Material.foreground: AppRoot.colors.onBackground

    Binding {
        target: AppRoot
        property: "windowWidth"
        value: window.width
    }

    AppFrame {
        anchors.fill: parent
    }
}
