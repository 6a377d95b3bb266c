pragma ComponentBehavior: Bound
import QtQuick

// Until IntroductionScreen is built, the route of that screen shows this page.
PlaceholderPage {
    objectName: "IntroductionPlaceholderPage"
    screenName: "IntroductionScreen"
}
