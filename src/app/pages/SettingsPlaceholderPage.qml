pragma ComponentBehavior: Bound
import QtQuick

// Until SettingsScreen is built, the route of that screen shows this page.
PlaceholderPage {
    objectName: "SettingsPlaceholderPage"
    screenName: "SettingsScreen"
}
