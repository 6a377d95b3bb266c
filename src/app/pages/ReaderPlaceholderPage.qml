pragma ComponentBehavior: Bound
import QtQuick

// Until ReaderScreen is built, the route of that screen shows this page.
PlaceholderPage {
    objectName: "ReaderPlaceholderPage"
    screenName: "ReaderScreen"
}
