pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Velmora.App
import Velmora.Calendar
import Velmora.L10n
import Velmora.Settings
import HomeTest

TestCase {
    id: testCase
    name: "Home"
    width: 800
    height: 640
    visible: true
    when: windowShown

    // The page in the frame's theme and direction, as the window shows it.
    Component {
        id: homeComponent
        Pane {
            property alias page: page
            width: testCase.width
            height: testCase.height
            padding: 0
            font: AppRoot.textTheme.bodyMedium.font
            Material.theme: AppRoot.colors.dark ? Material.Dark : Material.Light
            Material.primary: AppRoot.colors.primary
            Material.accent: AppRoot.colors.primary
            Material.background: AppRoot.colors.background
            Material.foreground: AppRoot.colors.onBackground
            LayoutMirroring.enabled: AppRoot.rightToLeft
            LayoutMirroring.childrenInherit: true
            HomeScreen {
                id: page
                anchors.fill: parent
            }
        }
    }

    SignalSpy {
        id: removedSpy
        signalName: "rowsRemoved"
    }

    function initTestCase() {
        Navigator.start("/");
    }

    function init() {
        SettingsController.mainLanguage = Languages.fromValue("en");
        SettingsController.themeMode = ThemeMode.Light;
        HomeTestBed.setRole("user");
        while (Navigator.depth > 1)
            Navigator.back();
    }

    // A new screen over a prepared library, once its start has run its course:
    // it downloads the lectionary tables, and the book list when none is stored.
    function open(storeOneBook, network) {
        HomeTestBed.prepare(storeOneBook, network);
        return settled(storeOneBook ? 1 : 2);
    }
    function settled(posts) {
        const before = HomeTestBed.rowPostCount();
        const frame = createTemporaryObject(homeComponent, testCase);
        tryVerify(() => HomeTestBed.rowPostCount() >= before + posts);
        verify(HomeTestBed.waitIdle());
        waitForRendering(frame);
        return frame;
    }

    function tileOf(frame, title) {
        const grid = findChild(frame, "bookGrid");
        let tile = null;
        tryVerify(() => {
            for (let i = 0; i < grid.count; ++i) {
                const cell = grid.itemAtIndex(i);
                if (cell && cell.title === title)
                    tile = findChild(cell, "bookTile");
            }
            return tile !== null;
        }, 5000, "no tile " + title);
        return tile;
    }

    function grabWindow() {
        return grabImage(testCase.Window.window.contentItem);
    }

    // Offline, the book without local lines is grey and does not open; its menu
    // still copies its link. The downloaded book carries its download badge and opens.
    function test_offlineTiles() {
        const frame = open(true, ["none"]);
        const home = frame.page.state;
        tryCompare(home.books, "count", 2);
        tryVerify(() => findChild(tileOf(frame, "Morning Praise"), "downloadBadge").visible);
        const scripture = tileOf(frame, "Scripture");
        verify(!findChild(scripture, "downloadBadge").visible);
        compare(scripture.color, "#9e9e9e");
        compare(tileOf(frame, "Morning Praise").color, AppRoot.colors.container);

        mouseClick(scripture);
        compare(Navigator.currentLocation, "/");
        mouseClick(scripture, 40, 40, Qt.RightButton);
        const menu = findChild(frame.page, "tileMenu");
        tryCompare(menu, "opened", true);
        mouseClick(findChild(menu.contentItem, "copyLinkItem") ?? menu.itemAt(0));
        tryCompare(menu, "visible", false);
        compare(Clipboard.text, "https://app.velmora.example/book/18-Scripture/");

        mouseClick(tileOf(frame, "Morning Praise"), 40, 40);
        compare(Navigator.currentLocation, "/book/1-Morning-Praise");
    }

    // The keyboard: the arrows move through the tiles, Enter opens one, Shift+F10
    // opens its menu.
    function test_keyboard() {
        const frame = open(true, ["wifi"]);
        const grid = findChild(frame, "bookGrid");
        tryCompare(grid, "count", 2);
        grid.forceActiveFocus();
        compare(grid.currentIndex, 0);
        keyClick(Qt.Key_Right);
        compare(grid.currentIndex, 1);
        keyClick(Qt.Key_F10, Qt.ShiftModifier);
        const menu = findChild(frame.page, "tileMenu");
        tryCompare(menu, "opened", true);
        compare(menu.row, 1);
        menu.close();
        tryCompare(menu, "visible", false);
        grid.forceActiveFocus();
        keyClick(Qt.Key_Return);
        compare(Navigator.currentLocation, "/book/18-Scripture");
    }

    // Going online: the list is refilled and every tile takes the container colour.
    function test_goingOnline() {
        const frame = open(true, ["none"]);
        const home = frame.page.state;
        tryCompare(home.books, "count", 2);
        HomeTestBed.waitIdle();
        removedSpy.target = home.books;
        removedSpy.clear();
        HomeTestBed.reportNetwork(["wifi"]);
        tryCompare(removedSpy, "count", 1);
        tryCompare(home.books, "count", 2);
        tryCompare(tileOf(frame, "Scripture"), "color", AppRoot.colors.container);
    }

    // An empty list waits with a busy indicator; after a failed start-up check
    // it says that something went wrong instead.
    function test_emptyLibrary_data() {
        return [{ "tag": "waiting", "broken": false }, { "tag": "start failed", "broken": true }];
    }
    function test_emptyLibrary(data) {
        HomeTestBed.prepare(false, ["wifi"]);
        HomeTestBed.emptyServerLibrary();
        if (data.broken)
            HomeTestBed.breakLectionary();
        // The book list, and the lectionary tables unless their check failed.
        const frame = settled(data.broken ? 1 : 2);
        const home = frame.page.state;
        compare(home.startFailed, data.broken);
        compare(home.books.count, 0);
        compare(findChild(frame, "libraryError").visible, data.broken);
        compare(findChild(frame, "libraryBusy").visible, !data.broken);
        compare(findChild(frame, "bookGrid").visible, false);
    }

    // While the sync service works, its status and progress take the date
    // header's place.
    function test_syncTileWhileDownloading() {
        HomeTestBed.prepare(false, ["wifi"]);
        HomeTestBed.holdAnswers(true);
        const frame = createTemporaryObject(homeComponent, testCase);
        const tile = findChild(frame, "syncTile");
        tryCompare(tile, "visible", true);
        compare(findChild(frame, "dateHeader").visible, false);
        compare(findChild(frame, "syncStatusText").text, "Downloading Books...");
        compare(findChild(frame, "syncProgressBar").value, 0);
        HomeTestBed.holdAnswers(false);
        tryCompare(frame.page.state.books, "count", 2);
        HomeTestBed.waitIdle();
        tryCompare(tile, "visible", false);
        compare(findChild(frame, "dateHeader").visible, true);
    }

    // The status button: nothing for a user without pending updates; the icon
    // for an admin, which refreshes the library.
    function test_statusButtonRefreshes() {
        HomeTestBed.prepare(true, ["none"]);
        const user = settled(1);
        compare(user.page.state.books.count, 2);
        verify(!findChild(user, "syncIconButton").visible);
        verify(!findChild(user, "updateCountButton").visible);
        user.destroy();
        // The deferred deletion happens now: a screen still there would refresh too.
        wait(0);

        HomeTestBed.setRole("admin");
        HomeTestBed.reportNetwork(["wifi"]);
        // Online, each refresh ends with an update check; the first comes with
        // the network's answer. The lectionary tables are stored by now.
        const checks = HomeTestBed.countPostCount();
        const frame = createTemporaryObject(homeComponent, testCase);
        const home = frame.page.state;
        tryVerify(() => HomeTestBed.countPostCount() === checks + 1);
        tryCompare(home.books, "count", 3);
        const icon = findChild(frame, "syncIconButton");
        verify(icon.visible);
        removedSpy.target = home.books;
        removedSpy.clear();
        mouseClick(icon);
        tryVerify(() => HomeTestBed.countPostCount() === checks + 2);
        compare(removedSpy.count, 1);
        tryCompare(home.books, "count", 3);
    }

    // The picked day fills the header; the picker opens on it, moves by the
    // keys, and only OK hands a new day over.
    function test_datePicker() {
        const frame = open(true, ["none"]);
        const header = findChild(frame, "dateHeader");
        const picker = header.picker;
        picker.days.pick(2024, 3, 9);
        tryCompare(findChild(header, "dateLine"), "text", "Saturday, March 9, 2024\nMeshir 30, 1740");
        compare(findChild(header, "readingType").text, "Lent Readings");

        mouseClick(findChild(header, "pickDateButton"));
        tryCompare(picker, "opened", true);
        compare(picker.days.selectedDay, 9);
        compare(findChild(picker.contentItem, "monthTitle").text, "March 2024");
        keyClick(Qt.Key_Right);
        compare(picker.days.selectedDay, 10);
        keyClick(Qt.Key_Escape);
        tryCompare(picker, "visible", false);
        compare(findChild(header, "dateLine").text, "Saturday, March 9, 2024\nMeshir 30, 1740");

        mouseClick(findChild(header, "pickDateButton"));
        tryCompare(picker, "opened", true);
        compare(picker.days.selectedDay, 9);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Return);
        tryCompare(picker, "visible", false);
        tryCompare(findChild(header, "dateLine"), "text", "Saturday, March 16, 2024\nParemhat 7, 1740");
        verify(CalendarService.dayPick.ok);
    }

    // As many tiles of at most 200 as fit, 10 apart, square.
    function test_gridColumns_data() {
        return [{ "tag": "800", "width": 800, "columns": 4 }, { "tag": "440", "width": 440, "columns": 3 },
                { "tag": "430", "width": 430, "columns": 2 }];
    }
    function test_gridColumns(data) {
        const frame = open(true, ["none"]);
        frame.width = data.width;
        const home = frame.page.state;
        compare(home.gridColumns, data.columns);
        tryCompare(home.books, "count", 2);
        const tile = tileOf(frame, "Scripture");
        verify(tile.width <= 200);
        compare(tile.width, tile.height);
        compare(tile.width, (data.width - 20 - 10 * (data.columns - 1)) / data.columns);
    }

    function test_screenshots_data() {
        return [
            { "tag": "en-light", "main": "en", "theme": ThemeMode.Light },
            { "tag": "en-dark", "main": "en", "theme": ThemeMode.Dark },
            { "tag": "ar-light", "main": "ar", "theme": ThemeMode.Light },
            { "tag": "ar-dark", "main": "ar", "theme": ThemeMode.Dark },
            { "tag": "zh_Hant-light", "main": "zh_Hant", "theme": ThemeMode.Light },
            { "tag": "zh_Hant-dark", "main": "zh_Hant", "theme": ThemeMode.Dark }
        ];
    }
    function test_screenshots(data) {
        const directory = HomeTestBed.screenshotDirectory;
        if (directory.length === 0)
            skip("VELMORA_SCREENSHOT_DIR is not set");
        SettingsController.mainLanguage = Languages.fromValue(data.main);
        SettingsController.themeMode = data.theme;
        HomeTestBed.setRole("admin");
        const frame = open(true, ["none"]);
        tryVerify(() => findChild(frame, "syncIconButton").visible);
        const header = findChild(frame, "dateHeader");
        header.picker.days.pick(2024, 3, 9);
        tryCompare(findChild(header, "readingType"), "text", L10n.catalog.readingTypeName("3"));
        waitForRendering(frame);
        grabWindow().save(directory + "/home-" + data.tag + ".png");

        mouseClick(findChild(header, "pickDateButton"));
        tryCompare(header.picker, "opened", true);
        waitForRendering(frame);
        grabWindow().save(directory + "/home-picker-" + data.tag + ".png");
        keyClick(Qt.Key_Escape);
        tryCompare(header.picker, "visible", false);

        HomeTestBed.prepare(false, ["wifi"]);
        HomeTestBed.holdAnswers(true);
        const syncing = createTemporaryObject(homeComponent, testCase);
        tryCompare(findChild(syncing, "syncTile"), "visible", true);
        waitForRendering(syncing);
        grabWindow().save(directory + "/home-syncing-" + data.tag + ".png");
        HomeTestBed.holdAnswers(false);
        HomeTestBed.waitIdle();
    }
}
