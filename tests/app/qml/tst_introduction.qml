import QtQuick
import QtTest
import Velmora.App
import Velmora.L10n
import Velmora.Settings

TestCase {
    id: testCase
    name: "IntroductionScreen"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    Component {
        id: frameComponent
        AppFrame {
            width: 1000
            height: 700
        }
    }

    function cleanup() {
        AppRoot.windowWidth = 1000;
        SettingsController.mainLanguage = Languages.fromValue("en");
    }

    function tourOf(frame) {
        tryCompare(frame.stack, "busy", false);
        compare(frame.stack.currentItem.objectName, "IntroductionScreen");
        return frame.stack.currentItem;
    }

    function test_dotSizes_data() {
        return [
            { tag: "400", width: 400, size: 6 },
            { tag: "401", width: 401, size: 12 },
            { tag: "600", width: 600, size: 12 },
            { tag: "601", width: 601, size: 14 },
            { tag: "900", width: 900, size: 14 },
            { tag: "901", width: 901, size: 16 },
        ];
    }
    function test_dotSizes(data) {
        const screen = tourOf(createTemporaryObject(frameComponent, testCase));
        AppRoot.windowWidth = data.width;
        const dots = findChild(screen, "tourDots");
        compare(dots.children.length - 1, 7); // the dots and their repeater
        const active = dots.children[0];
        const inactive = dots.children[1];
        compare(active.children[0].height, data.size);
        compare(active.children[0].width, 2 * data.size);
        compare(inactive.children[0].width, data.size);
        compare(inactive.children[0].height, data.size);
        // Five units of space on each side of every dot.
        compare(inactive.width, data.size + 10);
        compare(inactive.children[0].color, AppRoot.colors.neutralGrey);
        compare(active.children[0].color, AppRoot.colors.primary);
    }

    function test_nextWalksThePagesAndDoneTakesItsPlace() {
        const screen = tourOf(createTemporaryObject(frameComponent, testCase));
        const next = findChild(screen, "nextButton");
        const done = findChild(screen, "doneButton");
        const pager = findChild(screen, "tourPager");
        compare(next.text, L10n.catalog.text(Message.Next));
        compare(findChild(screen, "skipButton").Accessible.name, L10n.catalog.text(Message.Skip));
        for (let page = 0; page < 6; ++page) {
            verify(next.visible);
            verify(!done.visible);
            mouseClick(next);
            compare(screen.tour.currentPage, page + 1);
            compare(pager.currentIndex, page + 1);
        }
        verify(!next.visible);
        verify(done.visible);
        compare(done.text, L10n.catalog.text(Message.DoneCaption));
        verify(findChild(pager.children[6], "webAppLink").visible);
        compare(findChild(pager.children[6], "webAppLink").text, screen.tour.webAddress);
    }

    function test_thePageShownFollowsTheTour() {
        const screen = tourOf(createTemporaryObject(frameComponent, testCase));
        const pager = findChild(screen, "tourPager");
        screen.tour.currentPage = 2;
        compare(pager.currentIndex, 2);
        verify(pager.children[2].visible);
        verify(!pager.children[0].visible);
        const dots = findChild(screen, "tourDots");
        compare(dots.children[2].children[0].width, 2 * dots.children[2].children[0].height);
        compare(dots.children[0].children[0].width, dots.children[0].children[0].height);
    }

    function test_firstPageShowsTheLanguageChooser() {
        const screen = tourOf(createTemporaryObject(frameComponent, testCase));
        const box = findChild(findChild(screen, "tourPager").children[0], "mainLanguageBox");
        verify(box);
        verify(box.visible);
        compare(box.count, 14);
        compare(findChild(findChild(screen, "tourPager").children[0], "webAppLink").visible, false);
    }

    // A flip of the layout, on the tour or while a screen above hides it, leaves
    // the pager on the page it shows.
    function test_aMirroredLayoutKeepsThePage_data() {
        return [
            { tag: "on the tour", away: false, flipAway: false },
            { tag: "flipped while hidden", away: true, flipAway: true },
            { tag: "flipped after coming back", away: true, flipAway: false },
        ];
    }
    function test_aMirroredLayoutKeepsThePage(data) {
        const frame = createTemporaryObject(frameComponent, testCase);
        const screen = tourOf(frame);
        const pager = findChild(screen, "tourPager");
        screen.tour.currentPage = 6;
        screen.tour.currentPage = 0;
        if (data.away)
            Navigator.open("/signIn");
        if (data.flipAway)
            SettingsController.mainLanguage = Languages.fromValue("ar");
        if (data.away) {
            tryCompare(frame.stack, "busy", false);
            Navigator.back();
            tryCompare(frame.stack, "busy", false);
        }
        SettingsController.mainLanguage = Languages.fromValue("ar");
        verify(AppRoot.rightToLeft);
        compare(pager.currentIndex, 0);
        verify(pager.children[0].visible);
        compare(pager.children[0].mapToItem(pager, 0, 0).x, 0);
    }

    // Skip on the first page and done on the last end the same way: on the home
    // screen, with no way back to the tour.
    function test_finishing_data() {
        return [ { tag: "skip on page 1", last: false }, { tag: "done on page 7", last: true } ];
    }
    function test_finishing(data) {
        const frame = createTemporaryObject(frameComponent, testCase);
        const screen = tourOf(frame);
        if (data.last) {
            screen.tour.currentPage = 6;
            mouseClick(findChild(screen, "doneButton"));
        } else {
            mouseClick(findChild(screen, "skipButton"));
        }
        tryCompare(frame.stack, "busy", false);
        compare(Navigator.currentLocation, "/");
        compare(frame.stack.depth, 1);
        compare(frame.stack.currentItem.objectName, "HomeScreen");
        Navigator.back();
        compare(frame.stack.depth, 1);
        compare(Navigator.currentLocation, "/");
    }
}
