pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Velmora.App
import Velmora.L10n
import Velmora.Settings

TestCase {
    id: testCase
    name: "SettingsScreen"
    width: 820
    height: 900
    visible: true
    when: windowShown

    // The frame as the program's window holds it: its theme, colours and font.
    Component {
        id: frameComponent
        Pane {
            width: testCase.width
            height: testCase.height
            padding: 0
            font: AppRoot.textTheme.bodyMedium.font
            Material.theme: AppRoot.colors.dark ? Material.Dark : Material.Light
            Material.primary: AppRoot.colors.primary
            Material.accent: AppRoot.colors.primary
            Material.background: AppRoot.colors.background
            Material.foreground: AppRoot.colors.onBackground
            AppFrame {
                anchors.fill: parent
            }
        }
    }

    property Item frame

    function init() {
        SettingsController.fontSize = 14;
        SettingsController.contrastMode = ContrastMode.Dark;
        SettingsController.themeMode = ThemeMode.System;
        SettingsController.languages = ["en", "cop", "ar"];
        SettingsController.mainLanguage = Languages.fromValue("en");
        SettingsController.presentationMode = false;
        SettingsController.resetAppearance();
        Navigator.hideSnackBar();
        AppRoot.windowWidth = testCase.width;
    }

    // The frame's navigation stack.
    property StackView stack

    function openScreen() {
        frame = createTemporaryObject(frameComponent, testCase);
        stack = findChild(frame, "frameStack");
        Navigator.open("/settings");
        tryCompare(stack, "busy", false);
        const page = stack.currentItem;
        compare(page.objectName, "SettingsScreen");
        waitForRendering(page);
        return page;
    }

    function child(parent, name) {
        const found = findChild(parent, name);
        verify(found, name);
        return found;
    }

    // The codes of the shown languages.
    function shownCodes() {
        const codes = [];
        for (let i = 0; i < SettingsController.languages.length; ++i)
            codes.push(SettingsController.languages[i].iso);
        return codes;
    }

    // Scrolls the screen until the item is in view, then clicks it.
    function tap(page, item) {
        const scroller = child(page, "settingsScroller");
        const top = item.mapToItem(scroller.contentItem, 0, 0).y;
        scroller.contentY = Math.max(0, Math.min(top - 100, scroller.contentHeight - scroller.height));
        waitForRendering(page);
        mouseClick(item);
    }

    function openDialog(page, buttonName, dialogName) {
        tap(page, child(page, buttonName));
        const dialog = child(page, dialogName);
        tryCompare(dialog, "opened", true);
        return dialog;
    }

    function test_fontSizeSteps() {
        const page = openScreen();
        const label = child(page, "fontSizeLabel");
        compare(label.text, "Font Size: 14.0");
        SettingsController.fontSize = 2;
        tap(page, child(page, "decreaseFontSize"));
        compare(SettingsController.fontSize, 2);
        tap(page, child(page, "increaseFontSize"));
        compare(SettingsController.fontSize, 4);
        compare(label.text, "Font Size: 4.0");
        tap(page, child(page, "resetFontSize"));
        compare(SettingsController.fontSize, 14);
        compare(label.text, "Font Size: 14.0");
    }

    // Held down, the button repeats its step at each tick of its timer; the
    // ticks are given here, not waited for.
    function test_holdingRepeats() {
        const page = openScreen();
        const holder = child(page, "increaseHolder");
        const button = child(page, "increaseFontSize");
        holder.repeatTimer.stop();
        mousePress(button);
        for (let tick = 0; tick < 5; ++tick)
            holder.repeatTimer.triggered();
        compare(SettingsController.fontSize, 24);
        mouseRelease(button);
        // The release is the button's own click: one step more.
        compare(SettingsController.fontSize, 26);
        holder.repeatTimer.triggered();
        compare(SettingsController.fontSize, 26);
    }

    function test_choiceCardsShowAndSetTheValue() {
        const page = openScreen();
        const light = child(page, "contrastLight");
        const dark = child(page, "contrastDark");
        verify(dark.chosen && !light.chosen);
        tap(page, light);
        compare(SettingsController.contrastMode, ContrastMode.Light);
        verify(light.chosen && !dark.chosen);
        // The preview's page follows the active background colour at once.
        compare(child(page, "appearancePreview").color, SettingsController.roleColor.background);
        compare(child(page, "appearancePreview").color, Qt.color("white"));
        compare(child(page, "previewList").count, 3);

        tap(page, child(page, "presentationOn"));
        verify(SettingsController.presentationMode);
        tap(page, child(page, "presentationOff"));
        verify(!SettingsController.presentationMode);

        tap(page, child(page, "dividerCard").toggle);
        verify(SettingsController.showLangDivider);
        verify(child(page, "dividerCard").toggle.checked);
        tap(page, child(page, "collapseCard").toggle);
        verify(!SettingsController.collapseMissingColumns);
        tap(page, child(page, "collapseCard").toggle);
        verify(SettingsController.collapseMissingColumns);
        SettingsController.showLangDivider = false;
        verify(!child(page, "dividerCard").toggle.checked);
    }

    function test_languageColumnsEditor() {
        const page = openScreen();
        const columns = child(page, "languageColumns");
        waitForRendering(columns);
        const first = child(columns, "languageBox0");
        verify(!child(first, "moveEarlier").enabled);
        verify(child(first, "moveLater").enabled);
        verify(!child(child(columns, "languageBox2"), "moveLater").enabled);
        tap(page, child(columns, "addLanguage"));
        compare(shownCodes(), ["en", "cop", "ar", "id"]);
        tap(page, child(columns, "addLanguage"));
        compare(SettingsController.languages.length, 5);
        verify(!child(columns, "addBox").visible);
        tap(page, child(child(columns, "languageBox1"), "moveEarlier"));
        compare(shownCodes(), ["cop", "en", "ar", "id", "de"]);
        // Escape closes a box's open drop-down, not the screen.
        const choice = child(child(columns, "languageBox0"), "columnLanguage");
        tap(page, choice);
        tryCompare(choice.popup, "opened", true);
        keyClick(Qt.Key_Escape);
        tryCompare(choice.popup, "visible", false);
        compare(stack.currentItem, page);
        SettingsController.languages = ["en"];
        waitForRendering(columns);
        verify(!child(child(columns, "languageBox0"), "removeLanguage").enabled);
        verify(child(columns, "addBox").visible);
    }

    function test_roleDialogOrderSwatchesAndTheLastVisibleRole() {
        SettingsController.setRoleColor(Role.Priest, "#123456");
        SettingsController.contrastMode = ContrastMode.Light;
        const page = openScreen();
        const dialog = openDialog(page, "roleAppearanceButton", "roleAppearanceDialog");
        const content = dialog.contentItem;
        const bishop = child(content, "roleRow_bishop");
        const inaudible = child(content, "roleRow_priestInaudible");
        verify(bishop.y < inaudible.y);
        const priest = child(content, "roleRow_priest");
        // The user's own colour, not the light table's.
        compare(child(priest, "swatch").background.color, Qt.color("#123456"));
        verify(!child(child(content, "roleRow_background"), "visibleSwitch").visible);

        for (const role of [Role.CongregationNorth, Role.CongregationSouth, Role.Bishop, Role.Deacon, Role.Comment,
                            Role.PriestInaudible, Role.SectionTitle, Role.Role])
            SettingsController.setRoleVisible(role, false);
        const priestSwitch = child(priest, "visibleSwitch");
        mouseClick(priestSwitch);
        verify(SettingsController.roleVisible.priest);
        verify(priestSwitch.checked);
        verify(Navigator.snackBarVisible);
        compare(Navigator.snackBarText, "Must have at least one role visible");
        mouseClick(child(child(content, "roleRow_deacon"), "visibleSwitch"));
        verify(SettingsController.roleVisible.deacon);
        mouseClick(priestSwitch);
        verify(!SettingsController.roleVisible.priest);
        verify(!priestSwitch.checked);
        dialog.close();
        tryCompare(dialog, "visible", false);
    }

    // The picker applies a colour at the end of a change only, and Escape
    // closes the newest dialog first, never the screen under them.
    function test_colourPickerAndEscape() {
        const page = openScreen();
        const dialog = openDialog(page, "roleAppearanceButton", "roleAppearanceDialog");
        const priest = child(dialog.contentItem, "roleRow_priest");
        mouseClick(child(priest, "swatch"));
        const picker = child(dialog, "colorPickerDialog");
        tryCompare(picker, "opened", true);
        const wheel = child(picker.contentItem, "colorWheel");
        const before = SettingsController.customRoleColor.priest;
        compare(wheel.color, before);
        mousePress(wheel, wheel.width - 4, wheel.height / 2);
        mouseMove(wheel, wheel.width / 2, wheel.height / 4);
        mouseMove(wheel, wheel.width / 2, 2);
        compare(SettingsController.customRoleColor.priest, before);
        mouseRelease(wheel, wheel.width / 2, 2);
        verify(SettingsController.customRoleColor.priest !== before);
        fuzzyCompare(SettingsController.customRoleColor.priest.hsvHue, 0.25, 0.01);
        compare(SettingsController.customRoleColor.priest, wheel.color);

        keyClick(Qt.Key_Escape);
        tryCompare(picker, "visible", false);
        verify(dialog.visible);
        // The colour applied stays.
        compare(SettingsController.customRoleColor.priest, wheel.color);
        keyClick(Qt.Key_Escape);
        tryCompare(dialog, "visible", false);
        compare(stack.currentItem, page);
    }

    function test_restoreDefaultsAsksFirst() {
        SettingsController.setRoleColor(Role.Deacon, "#654321");
        const page = openScreen();
        const dialog = openDialog(page, "roleAppearanceButton", "roleAppearanceDialog");
        mouseClick(child(dialog.contentItem, "restoreDefaults"));
        const confirm = child(dialog, "restoreDefaultsDialog");
        tryCompare(confirm, "opened", true);
        mouseClick(child(confirm.footer, "cancelButton"));
        tryCompare(confirm, "visible", false);
        compare(SettingsController.customRoleColor.deacon, Qt.color("#654321"));
        mouseClick(child(dialog.contentItem, "restoreDefaults"));
        tryCompare(confirm, "opened", true);
        mouseClick(child(confirm.footer, "confirmButton"));
        tryCompare(confirm, "visible", false);
        compare(SettingsController.customRoleColor.deacon, Qt.color("#ffc5e1a5"));
    }

    function test_mainLanguageAndTheme() {
        const page = openScreen();
        tap(page, child(page, "themeDark"));
        compare(SettingsController.themeMode, ThemeMode.Dark);
        verify(AppRoot.dark);
        verify(child(page, "themeDark").chosen);
        SettingsController.mainLanguage = Languages.fromValue("ar");
        compare(L10n.catalog.localeName, "ar");
        verify(AppRoot.rightToLeft);
        compare(child(page, "versionLine").text.split(".").length, 4);
    }

    // Moving the focus with the keyboard brings the control into view.
    function test_focusScrollsIntoView() {
        const page = openScreen();
        const scroller = child(page, "settingsScroller");
        compare(scroller.contentY, 0);
        const reset = child(page, "resetButton");
        reset.forceActiveFocus(Qt.TabFocusReason);
        const top = reset.mapToItem(scroller, 0, 0).y;
        verify(top >= 0 && top + reset.height <= scroller.height, "reset at " + top);
        child(page, "decreaseFontSize").forceActiveFocus(Qt.BacktabFocusReason);
        const decrease = child(page, "decreaseFontSize").mapToItem(scroller, 0, 0).y;
        verify(decrease >= 0 && decrease < scroller.height, "decrease at " + decrease);
    }

    function test_resetEndsOnTheIntroduction() {
        const page = openScreen();
        const dialog = openDialog(page, "resetButton", "resetDialog");
        compare(dialog.heading, "Reset Application");
        mouseClick(child(dialog.footer, "confirmButton"));
        tryCompare(stack, "busy", false);
        compare(Navigator.currentLocation, "/introduction");
        compare(Navigator.depth, 1);
        compare(stack.depth, 1);
    }
}
