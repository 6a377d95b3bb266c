pragma ComponentBehavior: Bound
import QtQuick

// Until SignInScreen is built, the route of that screen shows this page.
PlaceholderPage {
    objectName: "SignInPlaceholderPage"
    screenName: "SignInScreen"
}
