pragma ComponentBehavior: Bound
import QtQuick

// Until SignUpScreen is built, the route of that screen shows this page.
PlaceholderPage {
    objectName: "SignUpPlaceholderPage"
    screenName: "SignUpScreen"
}
