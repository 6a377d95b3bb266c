import QtQuick
import QtTest
import Velmora.L10n
import Velmora.Settings

TestCase {
    id: testCase
    name: "MainLanguageChooser"
    width: 400
    height: 600
    visible: true
    when: windowShown

    Component {
        id: chooserComponent
        MainLanguageChooser {
            width: 300
        }
    }

    function cleanup() {
        SettingsController.mainLanguage = Languages.fromValue("en");
    }

    function indexOf(box, name) {
        for (let i = 0; i < box.count; ++i) {
            if (box.textAt(i) === name)
                return i;
        }
        return -1;
    }

    function test_itemsAndCurrentLanguage() {
        const chooser = createTemporaryObject(chooserComponent, testCase);
        const box = chooser.box;
        compare(box.count, 14);
        compare(box.textAt(0), Languages.fromValue("id").nativeName);
        compare(box.textAt(13), Languages.fromValue("zh_Hant").nativeName);
        compare(box.currentText, Languages.fromValue("en").nativeName);
        compare(box.Accessible.name, L10n.catalog.text(Message.MainLanguageLabel));
    }

    function test_choosingSwitchesTheInterface() {
        const chooser = createTemporaryObject(chooserComponent, testCase);
        const box = chooser.box;
        const arabic = indexOf(box, Languages.fromValue("ar").nativeName);
        verify(arabic >= 0);
        box.forceActiveFocus();
        // Keyboard choice: open, move to the item, accept.
        keyClick(Qt.Key_Space);
        tryCompare(box.popup, "opened", true);
        while (box.highlightedIndex < arabic)
            keyClick(Qt.Key_Down);
        while (box.highlightedIndex > arabic)
            keyClick(Qt.Key_Up);
        keyClick(Qt.Key_Return);
        tryCompare(box.popup, "visible", false);
        compare(SettingsController.mainLanguage.iso, "ar");
        compare(L10n.catalog.localeName, "ar");
        compare(box.currentIndex, arabic);
        compare(box.font.family, FontRegistry.familyFor(Languages.fromValue("ar")));

        // A change made elsewhere moves the box along.
        SettingsController.mainLanguage = Languages.fromValue("de");
        compare(box.currentText, Languages.fromValue("de").nativeName);
        compare(L10n.catalog.localeName, "de");
    }

    function test_itemsKeepTheirOwnDirection() {
        const chooser = createTemporaryObject(chooserComponent, testCase);
        const box = chooser.box;
        box.popup.open();
        tryCompare(box.popup, "opened", true);
        const list = box.popup.contentItem;
        const urdu = indexOf(box, Languages.fromValue("ur").nativeName);
        const english = indexOf(box, Languages.fromValue("en").nativeName);
        list.positionViewAtIndex(urdu, ListView.Contain);
        const urduItem = list.itemAtIndex(urdu);
        compare(urduItem.contentItem.horizontalAlignment, Text.AlignRight);
        compare(urduItem.contentItem.font.family, FontRegistry.familyFor(Languages.fromValue("ur")));
        compare(urduItem.Accessible.name, Languages.fromValue("ur").nativeName);
        list.positionViewAtIndex(english, ListView.Contain);
        compare(list.itemAtIndex(english).contentItem.horizontalAlignment, Text.AlignLeft);
        box.popup.close();
    }
}
