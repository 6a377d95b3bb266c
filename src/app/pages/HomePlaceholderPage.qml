pragma ComponentBehavior: Bound
import QtQuick

// Until HomeScreen is built, the route of that screen shows this page.
PlaceholderPage {
    objectName: "HomePlaceholderPage"
    screenName: "HomeScreen"
}
