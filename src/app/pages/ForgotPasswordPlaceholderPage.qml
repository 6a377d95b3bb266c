pragma ComponentBehavior: Bound
import QtQuick

// Until ForgotPasswordScreen is built, the route of that screen shows this page.
PlaceholderPage {
    objectName: "ForgotPasswordPlaceholderPage"
    screenName: "ForgotPasswordScreen"
}
