import QtQuick
import QtQuick.Controls
import QtTest
import Velmora.App

TestCase {
    id: testCase
    name: "Frame"
    width: 800
    height: 600
    // TestCase hides itself; the frame must be shown for visibility to mean anything.
    visible: true
    when: windowShown

    Component {
        id: frameComponent
        AppFrame {
            width: 800
            height: 600
        }
    }

    function cleanup() {
        AppRoot.windowWidth = 800;
    }

    function test_firstRouteThenNavigation() {
        const frame = createTemporaryObject(frameComponent, testCase);
        const stack = frame.stack;
        compare(stack.depth, 1);
        compare(stack.currentItem.objectName, "IntroductionPlaceholderPage");
        compare(Navigator.currentLocation, "/introduction");

        Navigator.open("/book/12-psalms/3-matins?lineID=7");
        compare(stack.depth, 2);
        compare(stack.currentItem.objectName, "ReaderPlaceholderPage");
        compare(stack.currentItem.parameters.bookSlug, "12-psalms");
        compare(stack.currentItem.parameters.sectionSlug, "3-matins");
        compare(stack.currentItem.parameters.lineID, "7");

        const reader = stack.currentItem;
        Navigator.open("/book/12-psalms/3-matins?lineID=7");
        Navigator.open("/nope");
        compare(stack.depth, 2);
        verify(stack.currentItem === reader);

        Navigator.open("/settings");
        compare(stack.currentItem.objectName, "SettingsPlaceholderPage");
        tryCompare(stack, "busy", false);
        Navigator.back();
        tryCompare(stack, "depth", 2);
        tryCompare(stack, "busy", false);
        verify(stack.currentItem === reader);
    }

    function test_backClosesTheSnackBarFirst() {
        const frame = createTemporaryObject(frameComponent, testCase);
        const stack = frame.stack;
        Navigator.open("/signIn");
        tryCompare(stack, "busy", false);
        const bar = findChild(frame, "snackBar");
        Navigator.showSnackBar("notice");
        verify(bar.visible);
        Navigator.back();
        verify(!bar.visible);
        compare(stack.depth, 2);
        Navigator.back();
        tryCompare(stack, "depth", 1);
        Navigator.back();
        compare(stack.depth, 1);
    }

    function test_backButtonOnlyAboveTheFirstScreen() {
        const frame = createTemporaryObject(frameComponent, testCase);
        const stack = frame.stack;
        tryCompare(stack, "busy", false);
        verify(!findChild(stack.currentItem, "backButton").visible);
        Navigator.open("/signUp");
        tryCompare(stack, "busy", false);
        const back = findChild(stack.currentItem, "backButton");
        verify(back.visible);
        mouseClick(back);
        tryCompare(stack, "depth", 1);
    }

    function test_widthRestylesWithoutRebuilding() {
        const frame = createTemporaryObject(frameComponent, testCase);
        const stack = frame.stack;
        Navigator.open("/forgotPassword");
        tryCompare(stack, "busy", false);
        const page = stack.currentItem;
        const label = findChild(page, "locationLabel");
        AppRoot.windowWidth = 900;
        compare(label.font.pixelSize, Math.round(24 * 1.2));
        AppRoot.windowWidth = 901;
        compare(label.font.pixelSize, Math.round(24 * 1.3));
        compare(label.lineHeight, 32 / 24);
        verify(stack.currentItem === page);
        compare(stack.depth, 2);
    }
}
