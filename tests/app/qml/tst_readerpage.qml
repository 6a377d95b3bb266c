pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtTest
import Velmora.App
import Velmora.Reader
import Velmora.Settings

// The reader's page in the frame: its line menu and section panel close before
// it, the link goes to the clipboard with a notice, and a route without a
// book gives way to the home screen.
TestCase {
    id: testCase
    name: "ReaderPage"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    Component {
        id: frameComponent
        AppFrame {
            width: testCase.width
            height: testCase.height
        }
    }

    function openBook(route) {
        const frame = createTemporaryObject(frameComponent, testCase);
        Navigator.open(route);
        tryCompare(frame.stack, "busy", false);
        const page = frame.stack.currentItem;
        compare(page.objectName, "ReaderPage");
        const reader = findChild(page, "readerScreen");
        tryCompare(reader.screenState, "body", ReaderScreenState.Reading, 5000);
        waitForRendering(reader);
        return { "frame": frame, "page": page, "reader": reader };
    }

    function init() {
        ReaderController.topBarVisible = true;
        Navigator.hideSnackBar();
    }

    // The slot under the top bar holds the settings' quick panel; its font card
    // acts at once and "More Settings" opens the settings screen over the book.
    function test_quickSettingsPanel() {
        const opened = openBook("/book/12-Psalms");
        SettingsController.fontSize = 14;
        mouseClick(findChild(opened.reader, "quickSettingsButton"));
        compare(ReaderController.quickSettingsVisible, true);
        const panel = findChild(opened.reader, "quickSettingsPanel");
        verify(panel);
        compare(panel.parent, findChild(opened.reader, "quickSettingsSlot"));
        const slot = findChild(opened.reader, "quickSettingsSlot");
        tryVerify(() => slot.y >= 0, 2000);
        mouseClick(findChild(panel, "increaseFontSize"));
        compare(SettingsController.fontSize, 16);
        const depth = opened.frame.stack.depth;
        mouseClick(findChild(panel, "moreSettings"));
        tryCompare(opened.frame.stack, "busy", false);
        compare(opened.frame.stack.depth, depth + 1);
        compare(opened.frame.stack.currentItem.objectName, "SettingsScreen");
        // Closed on the way, so that Escape on the settings screen goes back.
        compare(ReaderController.quickSettingsVisible, false);
        compare(Navigator.openOverlayCount, 0);
        SettingsController.fontSize = 14;
    }

    // Tab presses until pred holds (true) or a round of the screen is over.
    function tabUntil(pred) {
        for (let i = 0; i < 20; ++i) {
            if (pred())
                return true;
            keyClick(Qt.Key_Tab);
        }
        return pred();
    }

    // Slid away, the panel is out of the Tab order; open, Tab reaches it and
    // Escape closes it, not the page, and gives the keys back to the lines.
    function test_quickSettingsPanelAndTheKeyboard() {
        const opened = openBook("/book/12-Psalms");
        const slot = findChild(opened.reader, "quickSettingsSlot");
        const list = findChild(opened.reader, "readerLineList");
        const depth = opened.frame.stack.depth;
        tryCompare(slot, "visible", false);
        list.forceActiveFocus();
        verify(!tabUntil(() => slot.activeFocus));

        mouseClick(findChild(opened.reader, "quickSettingsButton"));
        tryVerify(() => slot.visible && slot.y >= 0, 2000);
        compare(Navigator.openOverlayCount, 1);
        verify(tabUntil(() => slot.activeFocus));
        keyClick(Qt.Key_Escape);
        compare(ReaderController.quickSettingsVisible, false);
        compare(Navigator.openOverlayCount, 0);
        compare(opened.frame.stack.depth, depth);
        verify(list.activeFocus);
        tryCompare(slot, "visible", false);
    }

    // Tabbing into the slid-away top bar brings it back into view.
    function test_tabShowsAHiddenTopBar() {
        const opened = openBook("/book/12-Psalms");
        const bar = findChild(opened.reader, "readerTopBar");
        ReaderController.topBarVisible = false;
        findChild(opened.reader, "readerLineList").forceActiveFocus();
        verify(tabUntil(() => bar.activeFocus));
        compare(ReaderController.topBarVisible, true);
    }

    function test_copyLinkThroughTheLineMenu() {
        const opened = openBook("/book/12-Psalms");
        const list = findChild(opened.reader, "readerLineList");
        const menu = findChild(opened.page, "lineMenu");
        const depth = opened.frame.stack.depth;

        mouseClick(list, 300, 300, Qt.RightButton);
        tryCompare(menu, "opened", true);
        // Escape closes the menu, not the page under it.
        keyClick(Qt.Key_Escape);
        tryCompare(menu, "visible", false);
        compare(opened.frame.stack.depth, depth);

        const row = list.indexAt(300, list.contentY + 300);
        mouseClick(list, 300, 300, Qt.RightButton);
        tryCompare(menu, "opened", true);
        mouseClick(menu.itemAt(1));
        tryCompare(menu, "visible", false);
        compare(opened.frame.stack.depth, depth);
        verify(Clipboard.text.endsWith("/book/12-Psalms/1-Section-1/?lineID=" + row), Clipboard.text);
        verify(Navigator.snackBarVisible);
        compare(Navigator.snackBarText, "Success\nLink copied to clipboard");
    }

    // The picture is taken, the menu closes (not the page) and the frame's
    // issue-report dialog opens over the reader for the line.
    function test_reportAProblemOpensTheDialog() {
        const opened = openBook("/book/12-Psalms");
        const list = findChild(opened.reader, "readerLineList");
        const menu = findChild(opened.page, "lineMenu");
        const depth = opened.frame.stack.depth;
        mouseClick(list, 300, 300, Qt.RightButton);
        tryCompare(menu, "opened", true);
        mouseClick(menu.itemAt(0));
        tryCompare(menu, "visible", false);
        const loader = findChild(opened.frame, "reportDialogLoader");
        tryVerify(() => loader.item !== null && loader.item.opened, 5000);
        compare(opened.frame.stack.depth, depth);
        compare(Navigator.openOverlayCount, 1);
        keyClick(Qt.Key_Escape);
        tryCompare(loader, "active", false);
        compare(opened.frame.stack.depth, depth);
    }

    function test_escapeClosesTheSectionPanelBeforeThePage() {
        const opened = openBook("/book/12-Psalms/2-Section-2");
        const panel = findChild(opened.reader, "sectionPanel");
        const depth = opened.frame.stack.depth;
        mouseClick(findChild(opened.reader, "sectionsButton"));
        tryCompare(panel, "opened", true);
        compare(Navigator.openOverlayCount, 1);
        keyClick(Qt.Key_Escape);
        tryCompare(panel, "visible", false);
        compare(opened.frame.stack.depth, depth);
        compare(Navigator.openOverlayCount, 0);
        keyClick(Qt.Key_Escape);
        tryCompare(opened.frame.stack, "depth", depth - 1);
    }

    function test_theBackButtonLeavesTheReader() {
        const opened = openBook("/book/12-Psalms");
        const depth = opened.frame.stack.depth;
        mouseClick(findChild(opened.reader, "readerBackButton"));
        tryCompare(opened.frame.stack, "depth", depth - 1);
    }

    function test_aRouteWithoutABookGoesHome() {
        const frame = createTemporaryObject(frameComponent, testCase);
        Navigator.open("/settings");
        Navigator.open("/book/psalms");
        tryCompare(frame.stack, "depth", 1);
        tryCompare(frame.stack, "busy", false);
        compare(frame.stack.currentItem.objectName, "HomeScreen");
        compare(Navigator.currentLocation, "/");
    }
}
