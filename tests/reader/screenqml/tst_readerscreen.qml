pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtTest
import Velmora.Reader
import Velmora.Settings
import ReaderScreenTest

TestCase {
    id: testCase
    name: "ReaderScreen"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    // Book 12 has three sections of twenty lines: rows 0, 21 and 42 are their headings.
    readonly property var psalms: ({ "bookSlug": "12-Psalms" })

    ReaderTestSupport {
        id: support
    }

    Component {
        id: readerComponent
        ReaderScreen {
            width: testCase.width
            height: testCase.height
        }
    }

    SignalSpy {
        id: noticeSpy
        signalName: "notice"
    }

    SignalSpy {
        id: captureSpy
        signalName: "lineProblemCaptured"
    }

    SignalSpy {
        id: menuSpy
        signalName: "lineMenuRequested"
    }

    SignalSpy {
        id: linkSpy
        signalName: "linkCopied"
    }

    function init() {
        SettingsController.presentationMode = false;
        SettingsController.fontSize = 14;
        ReaderController.topBarVisible = true;
        ReaderController.quickSettingsVisible = false;
        for (let section = 1; section <= 3; ++section) {
            if (SettingsController.sectionCollapsed["12_" + section] === true)
                SettingsController.toggleSection(12, section);
        }
    }

    function openReader(parameters) {
        const reader = createTemporaryObject(readerComponent, testCase, { "parameters": parameters });
        verify(reader);
        tryCompare(reader.screenState, "body", ReaderScreenState.Reading, 5000);
        waitForRendering(reader);
        return reader;
    }

    function lineList(reader) {
        return findChild(reader, "readerLineList");
    }

    function topBar(reader) {
        return findChild(reader, "readerTopBar");
    }

    // The distance of one page from the positions the list reports now: what
    // is in sight below the top bar, less one font size and the remainder.
    function pageDistance(reader) {
        const positions = reader.screenState.lineList;
        const height = lineList(reader).height;
        const font = SettingsController.fontSize;
        let r = ((positions.firstLeading + positions.lastTrailing) * height) % font;
        if (r < 0)
            r += font;
        return height - positions.coveredTop - (font + r);
    }

    function test_opensAtTheRouteSectionBelowTheBar() {
        const reader = openReader({ "bookSlug": "12-Psalms", "sectionSlug": "2-Section-2" });
        const list = lineList(reader);
        compare(reader.screenState.initialIndex, 21);
        tryCompare(reader.screenState.lineList, "firstIndex", 21);
        compare(reader.screenState.currentSectionTitle, "Section 2");
        // The heading starts just below the top bar and its progress bar.
        const heading = list.itemAtIndex(21);
        verify(heading);
        fuzzyCompare(heading.y - list.contentY, 62, 1);
        verify(ReaderController.readingProgressValue > 0);
    }

    function test_aTapOnALineHidesTheBarAndItsStripBringsItBack() {
        const reader = openReader(psalms);
        const bar = topBar(reader);
        mouseClick(lineList(reader), 500, 300);
        compare(ReaderController.topBarVisible, false);
        // A strip of 4 points stays.
        tryCompare(bar, "y", -52);
        mouseClick(reader, 500, 2);
        compare(ReaderController.topBarVisible, true);
        tryCompare(bar, "y", 0);
    }

    function test_aTapOnTheBarClosesTheQuickSettingsToo() {
        const reader = openReader(psalms);
        mouseClick(findChild(reader, "quickSettingsButton"));
        compare(ReaderController.quickSettingsVisible, true);
        const slot = findChild(reader, "quickSettingsSlot");
        tryCompare(slot, "y", 56);
        verify(findChild(reader, "emptyQuickSettings"));
        mouseClick(findChild(reader, "readerTitle"));
        compare(ReaderController.topBarVisible, false);
        compare(ReaderController.quickSettingsVisible, false);
    }

    function test_aTapOnAHeadingCollapsesItsSection() {
        const reader = openReader(psalms);
        const list = lineList(reader);
        compare(list.count, 63);
        mouseClick(list, 500, list.itemAtIndex(0).y - list.contentY + 20);
        verify(SettingsController.sectionCollapsed["12_1"] === true);
        compare(list.count, 43);
        compare(ReaderController.topBarVisible, true);
    }

    function test_presentationPressZones_data() {
        return [
            { "tag": "700 forward", "x": 700, "direction": 1 },
            { "tag": "300 back", "x": 300, "direction": -1 },
            { "tag": "660 forward", "x": 660, "direction": 1 },
            { "tag": "340 back", "x": 340, "direction": -1 },
            { "tag": "500 on a line: the bar on release", "x": 500, "direction": 0 },
        ];
    }
    function test_presentationPressZones(data) {
        const reader = openReader(psalms);
        const list = lineList(reader);
        SettingsController.presentationMode = true;
        compare(list.interactive, false);
        // One page down first, so that there is room to go back.
        keyClick(Qt.Key_Space);
        const start = list.contentY;
        verify(start > 0);
        const distance = pageDistance(reader);
        mousePress(list, data.x, 400);
        fuzzyCompare(list.contentY - start, data.direction * distance, 1);
        compare(ReaderController.topBarVisible, true);
        mouseRelease(list, data.x, 400);
        compare(ReaderController.topBarVisible, data.direction !== 0);
    }

    function test_presentationMiddleOfAHeadingCollapses() {
        const reader = openReader(psalms);
        const list = lineList(reader);
        SettingsController.presentationMode = true;
        mousePress(list, 500, list.itemAtIndex(0).y - list.contentY + 20);
        verify(SettingsController.sectionCollapsed["12_1"] === true);
        mouseRelease(list, 500, list.itemAtIndex(0).y - list.contentY + 20);
        compare(ReaderController.topBarVisible, true);
    }

    function test_presentationKeys_data() {
        return [
            { "tag": "space", "key": Qt.Key_Space, "direction": 1 },
            { "tag": "arrow down", "key": Qt.Key_Down, "direction": 1 },
            { "tag": "arrow right", "key": Qt.Key_Right, "direction": 1 },
            { "tag": "arrow up", "key": Qt.Key_Up, "direction": -1 },
            { "tag": "arrow left", "key": Qt.Key_Left, "direction": -1 },
        ];
    }
    function test_presentationKeys(data) {
        const reader = openReader(psalms);
        const list = lineList(reader);
        SettingsController.presentationMode = true;
        verify(list.activeFocus);
        keyClick(Qt.Key_Space);
        keyClick(Qt.Key_Space);
        const start = list.contentY;
        const distance = pageDistance(reader);
        keyClick(data.key);
        fuzzyCompare(list.contentY - start, data.direction * distance, 1);
    }

    function test_barButtonsTakeNoFocus() {
        const reader = openReader(psalms);
        const list = lineList(reader);
        SettingsController.presentationMode = true;
        mouseClick(findChild(reader, "quickSettingsButton"));
        verify(list.activeFocus);
        const start = list.contentY;
        keyClick(Qt.Key_Down);
        verify(list.contentY > start);
    }

    function test_presentationWheel() {
        const reader = openReader(psalms);
        const list = lineList(reader);
        SettingsController.presentationMode = true;
        const start = list.contentY;
        const distance = pageDistance(reader);
        mouseWheel(list, 500, 300, 0, -120);
        fuzzyCompare(list.contentY - start, distance, 1);
        // Back by the page the lines now give, no higher than the top.
        const back = pageDistance(reader);
        mouseWheel(list, 500, 300, 0, 120);
        fuzzyCompare(list.contentY, Math.max(start, start + distance - back), 1);
    }

    function test_theSectionPanelJumpsToASection() {
        const reader = openReader(psalms);
        const panel = findChild(reader, "sectionPanel");
        mouseClick(findChild(reader, "sectionsButton"));
        tryCompare(panel, "opened", true);
        const sections = findChild(panel.contentItem, "sectionList");
        compare(sections.count, 3);
        compare(findChild(panel.contentItem, "sectionPanelBookTitle").text, "Psalms");
        const entry = sections.itemAtIndex(2);
        verify(entry.highlighted === false);
        mouseClick(entry);
        tryCompare(panel, "visible", false);
        tryCompare(reader.screenState.lineList, "firstIndex", 42);
        compare(reader.screenState.currentSectionTitle, "Section 3");
        mouseClick(findChild(reader, "sectionsButton"));
        tryCompare(panel, "opened", true);
        tryCompare(sections.itemAtIndex(2), "highlighted", true);
        panel.close();
        tryCompare(panel, "visible", false);
    }

    function test_aDragToTheLeftOpensTheSectionPanel_data() {
        // The pointer's way from (500, 400), one move after another.
        return [
            { "tag": "to the left", "moves": [[485, 400], [470, 400], [440, 400]], "opens": true },
            { "tag": "to the right", "moves": [[515, 400], [530, 400], [560, 400]], "opens": false },
            { "tag": "with vertical movement", "moves": [[500, 415], [470, 430], [440, 445], [410, 460]],
              "opens": false },
        ];
    }
    function test_aDragToTheLeftOpensTheSectionPanel(data) {
        const reader = openReader(psalms);
        const panel = findChild(reader, "sectionPanel");
        mousePress(reader, 500, 400);
        for (const move of data.moves)
            mouseMove(reader, move[0], move[1]);
        const last = data.moves[data.moves.length - 1];
        mouseRelease(reader, last[0], last[1]);
        if (data.opens) {
            tryCompare(panel, "opened", true);
            panel.close();
            tryCompare(panel, "visible", false);
        } else {
            wait(100);
            compare(panel.visible, false);
        }
        // Nor was the drag a tap on its line.
        compare(ReaderController.topBarVisible, true);
    }

    function test_aRightClickOrALongPressAsksForTheLineMenu() {
        const reader = openReader(psalms);
        const list = lineList(reader);
        menuSpy.target = reader.screenState;
        menuSpy.clear();
        const row = list.indexAt(300, list.contentY + 300);
        mouseClick(list, 300, 300, Qt.RightButton);
        compare(menuSpy.count, 1);
        compare(menuSpy.signalArguments[0][0], row);
        compare(menuSpy.signalArguments[0][1], list.mapToItem(null, 300, 300));
        compare(ReaderController.topBarVisible, true);
        mousePress(list, 320, 300);
        tryCompare(menuSpy, "count", 2, 3000);
        mouseRelease(list, 320, 300);
        compare(menuSpy.signalArguments[1][1], list.mapToItem(null, 320, 300));
        // A long press is no tap.
        compare(ReaderController.topBarVisible, true);
    }

    function test_copyLinkOfALine() {
        const reader = openReader(psalms);
        linkSpy.target = reader.screenState;
        linkSpy.clear();
        noticeSpy.target = reader.screenState;
        noticeSpy.clear();
        reader.screenState.copyLineLink(0);
        reader.screenState.copyLineLink(3);
        compare(linkSpy.count, 2);
        verify(linkSpy.signalArguments[0][0].endsWith("/book/12-Psalms/1-Section-1/"), linkSpy.signalArguments[0][0]);
        verify(linkSpy.signalArguments[1][0].endsWith("/book/12-Psalms/1-Section-1/?lineID=3"));
        compare(noticeSpy.count, 2);
    }

    function test_reportAProblemPicturesTheReader() {
        const reader = openReader(psalms);
        captureSpy.target = reader.screenState;
        captureSpy.clear();
        reader.screenState.reportLineProblem(3);
        captureSpy.wait(3000);
        compare(support.capturedSize(reader.screenState), Qt.size(testCase.width, testCase.height));
    }

    function test_titleLanguageButtons() {
        const reader = openReader(psalms);
        const panel = findChild(reader, "sectionPanel");
        SettingsController.mainLanguage = Languages.fromValue("ar");
        mouseClick(findChild(reader, "sectionsButton"));
        tryCompare(panel, "opened", true);
        const sections = findChild(panel.contentItem, "sectionList");
        const main = findChild(panel.contentItem, "mainTitleLanguageButton");
        const other = findChild(panel.contentItem, "otherTitleLanguageButton");
        verify(main.selected);
        verify(!other.selected);
        compare(sections.itemAtIndex(0).title, "القسم 1");
        mouseClick(other);
        verify(other.selected);
        compare(sections.itemAtIndex(0).title, "Section 1");
        panel.close();
        tryCompare(panel, "visible", false);
        SettingsController.mainLanguage = Languages.fromValue("en");
    }
}
