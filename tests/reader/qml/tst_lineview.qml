pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Velmora.Reader
import Velmora.Settings
import LineViewTest

TestCase {
    id: testCase
    name: "LineView"
    width: 900
    height: 640
    visible: true
    when: windowShown

    Component {
        id: listComponent
        Rectangle {
            id: page
            property alias list: list
            width: testCase.width
            height: testCase.height
            color: SettingsController.roleColor.background
            ListView {
                id: list
                anchors.fill: parent
                model: SampleLines {}
                delegate: ReaderLineView {
                    width: ListView.view.width
                }
            }
        }
    }

    function init() {
        SettingsController.languages = ["en", "cop", "ar"];
        SettingsController.showLangDivider = true;
        SettingsController.mainLanguage = Languages.fromValue("en");
        // Light: black text on a white page, where ink is easy to find.
        SettingsController.contrastMode = ContrastMode.Light;
        ReaderController.currentBookId = 3;
    }

    function cleanup() {
        if (SettingsController.sectionCollapsed["3_5"] === true)
            SettingsController.toggleSection(3, 5);
    }

    function shown(page) {
        // Positioners and layouts place their items when the frame is drawn.
        waitForRendering(page);
        return page;
    }

    function rowAt(page, index) {
        const row = page.list.itemAtIndex(index);
        verify(row, "row " + index);
        return row;
    }

    function cellOf(row, code) {
        const cell = findChild(row, "cell-" + code);
        verify(cell, "cell " + code);
        return cell;
    }

    // Where a cell's ink lies across its text area (inside its padding), as
    // fractions of that width. The page is grabbed whole: grabImage crops an
    // item by its position in its parent, not in the window.
    function inkSpan(page, cell) {
        const image = grabImage(page);
        const origin = cell.mapToItem(page, cell.leftPadding, cell.topPadding);
        const width = cell.width - cell.leftPadding - cell.rightPadding;
        const height = cell.height - cell.topPadding - cell.bottomPadding;
        let first = -1;
        let last = -1;
        for (let x = 0; x < width; ++x) {
            for (let y = 0; y < height; ++y) {
                if (image.red(origin.x + x, origin.y + y) < 128) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        }
        verify(first >= 0, "no ink in " + cell.objectName);
        return { "from": first / width, "to": last / width };
    }

    function test_arabicMainLanguageDrawsArabicCopticEnglish() {
        SettingsController.mainLanguage = Languages.fromValue("ar");
        const page = shown(createTemporaryObject(listComponent, testCase));
        const verse = rowAt(page, 2);
        const arabic = cellOf(verse, "ar");
        const coptic = cellOf(verse, "cop");
        const english = cellOf(verse, "en");
        const x = cell => cell.mapToItem(verse, 0, 0).x;
        verify(x(arabic) < x(coptic), "Arabic left of Coptic");
        verify(x(coptic) < x(english), "Coptic left of English");
        compare(arabic.width, english.width);

        // A short Arabic text that begins with a Latin word still starts at the
        // right; the English one at the left.
        const latinFirst = rowAt(page, 3);
        const arabicSpan = inkSpan(page, cellOf(latinFirst, "ar"));
        verify(arabicSpan.from > 0.5, "Arabic ink from " + arabicSpan.from);
        const englishSpan = inkSpan(page, cellOf(latinFirst, "en"));
        verify(englishSpan.to < 0.5, "English ink to " + englishSpan.to);
    }

    function test_englishMainLanguageKeepsTheColumnOrder() {
        const page = shown(createTemporaryObject(listComponent, testCase));
        const verse = rowAt(page, 2);
        verify(cellOf(verse, "en").mapToItem(verse, 0, 0).x < cellOf(verse, "ar").mapToItem(verse, 0, 0).x);
        // The Coptic text is missing from the last row, and its column collapses.
        const latinFirst = rowAt(page, 3);
        verify(!findChild(latinFirst, "cell-cop"));
        compare(cellOf(latinFirst, "en").width, latinFirst.width / 2);
    }

    function test_headingChevronOnTheLeadingSide() {
        const page = shown(createTemporaryObject(listComponent, testCase));
        const heading = rowAt(page, 0);
        const chevron = () => findChild(rowAt(page, 0), "headingChevron");
        compare(chevron().text, "\ue5cf");
        SettingsController.toggleSection(3, 5);
        compare(chevron().text, "\ue5cc");
        verify(chevron().mapToItem(heading, 0, 0).x < heading.width / 2);
        SettingsController.mainLanguage = Languages.fromValue("ar");
        compare(rowAt(page, 0), heading);
        compare(chevron().text, "\ue5cb");
        tryVerify(() => chevron().mapToItem(heading, 0, 0).x > heading.width / 2);
        compare(findChild(heading, "headingTitle").text, "الإنجيل");
    }

    // The rows restyle in place: the list keeps its delegates.
    function test_restyleKeepsTheRows() {
        const page = shown(createTemporaryObject(listComponent, testCase));
        const verse = rowAt(page, 2);
        const height = verse.height;
        SettingsController.fontSize = 28;
        compare(rowAt(page, 2), verse);
        tryVerify(() => verse.height > height);
        compare(cellOf(verse, "en").font.pixelSize, 28);
        SettingsController.fontSize = 14;
    }

    function test_screenshots_data() {
        return [
            { "tag": "en-light", "main": "en", "contrast": 0 },
            { "tag": "en-dark", "main": "en", "contrast": 1 },
            { "tag": "ar-light", "main": "ar", "contrast": 0 },
            { "tag": "ar-dark", "main": "ar", "contrast": 1 }
        ];
    }

    function test_screenshots(data) {
        SettingsController.mainLanguage = Languages.fromValue(data.main);
        SettingsController.contrastMode = data.contrast;
        const page = shown(createTemporaryObject(listComponent, testCase));
        const directory = page.list.model.screenshotDirectory;
        if (directory.length === 0)
            skip("VELMORA_SCREENSHOT_DIR is not set");
        grabImage(page).save(directory + "/lineview-" + data.tag + ".png");
    }
}
