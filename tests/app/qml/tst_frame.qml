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

    Component {
        id: menuComponent
        FrameMenu {
            MenuItem {
                text: "entry"
            }
        }
    }

    Component {
        id: dialogComponent
        FrameDialog {
            modal: true
            standardButtons: Dialog.Ok
        }
    }

    function cleanup() {
        AppRoot.windowWidth = 800;
    }

    function test_replaceAllLeavesOneScreen() {
        const frame = createTemporaryObject(frameComponent, testCase);
        const stack = frame.stack;
        Navigator.open("/settings");
        Navigator.open("/book/12-psalms");
        tryCompare(stack, "busy", false);
        compare(stack.depth, 3);
        Navigator.replaceAll("/nope");
        compare(stack.depth, 3);
        Navigator.replaceAll("/");
        tryCompare(stack, "busy", false);
        compare(stack.depth, 1);
        compare(Navigator.depth, 1);
        compare(stack.currentItem.objectName, "HomeScreen");
        compare(Navigator.currentLocation, "/");
        Navigator.back();
        compare(stack.depth, 1);
    }

    // A menu or dialog closes itself; back and Escape close it before the
    // screen under it, which stays.
    function test_overlaysCloseBeforeTheScreen() {
        const frame = createTemporaryObject(frameComponent, testCase);
        const stack = frame.stack;
        Navigator.open("/settings");
        tryCompare(stack, "busy", false);
        const page = stack.currentItem;

        const menu = createTemporaryObject(menuComponent, page);
        const dialog = createTemporaryObject(dialogComponent, page);
        menu.open();
        tryCompare(menu, "opened", true);
        menu.close();
        tryCompare(menu, "visible", false);
        compare(Navigator.openOverlayCount, 0);
        verify(stack.currentItem === page);

        menu.open();
        dialog.open();
        tryCompare(dialog, "opened", true);
        Navigator.back();
        tryCompare(dialog, "visible", false);
        verify(menu.visible);
        keyClick(Qt.Key_Escape);
        tryCompare(menu, "visible", false);
        compare(stack.depth, 2);
        verify(stack.currentItem === page);
        keyClick(Qt.Key_Escape);
        tryCompare(stack, "depth", 1);
    }

    function test_firstRouteThenNavigation() {
        const frame = createTemporaryObject(frameComponent, testCase);
        const stack = frame.stack;
        compare(stack.depth, 1);
        compare(stack.currentItem.objectName, "IntroductionScreen");
        compare(Navigator.currentLocation, "/introduction");

        Navigator.open("/book/12-psalms/3-matins?lineID=7");
        compare(stack.depth, 2);
        compare(stack.currentItem.objectName, "ReaderPage");
        compare(stack.currentItem.parameters.bookSlug, "12-psalms");
        compare(stack.currentItem.parameters.sectionSlug, "3-matins");
        compare(stack.currentItem.parameters.lineID, "7");

        const reader = stack.currentItem;
        Navigator.open("/book/12-psalms/3-matins?lineID=7");
        Navigator.open("/nope");
        compare(stack.depth, 2);
        verify(stack.currentItem === reader);

        Navigator.open("/settings");
        compare(stack.currentItem.objectName, "SettingsScreen");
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
        compare(findChild(stack.currentItem, "backButton"), null);
        Navigator.open("/signIn");
        tryCompare(stack, "busy", false);
        verify(findChild(stack.currentItem, "backButton").visible);
        Navigator.open("/signUp");
        tryCompare(stack, "busy", false);
        const back = findChild(stack.currentItem, "backButton");
        verify(back.visible);
        mouseClick(back);
        tryCompare(stack, "depth", 2);
        compare(stack.currentItem.objectName, "SignInScreen");
    }

    function test_widthRestylesWithoutRebuilding() {
        const frame = createTemporaryObject(frameComponent, testCase);
        const stack = frame.stack;
        Navigator.open("/forgotPassword");
        tryCompare(stack, "busy", false);
        const page = stack.currentItem;
        const title = findChild(page, "screenTitle");
        AppRoot.windowWidth = 900;
        compare(title.font.pixelSize, Math.round(22 * 1.2));
        AppRoot.windowWidth = 901;
        compare(title.font.pixelSize, Math.round(22 * 1.3));
        compare(title.font.weight, 600);
        verify(stack.currentItem === page);
        compare(stack.depth, 2);
    }
}
