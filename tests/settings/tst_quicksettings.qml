pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Velmora.Settings

// The reader's quick-settings panel on its own: its cards act on the settings
// and "More Settings" asks for the settings screen.
TestCase {
    id: testCase
    name: "QuickSettingsPanel"
    width: 600
    height: 300
    visible: true
    when: windowShown

    Component {
        id: panelComponent
        QuickSettingsPanel {
            width: 600
        }
    }

    SignalSpy {
        id: moreSpy
        signalName: "moreSettingsRequested"
    }

    function test_cardsAndMoreSettings() {
        SettingsController.fontSize = 14;
        SettingsController.contrastMode = ContrastMode.Dark;
        const panel = createTemporaryObject(panelComponent, testCase);
        waitForRendering(panel);
        compare(findChild(panel, "fontSizeLabel").text, "Font Size: 14.0");
        mouseClick(findChild(panel, "increaseFontSize"));
        compare(SettingsController.fontSize, 16);
        compare(findChild(panel, "fontSizeLabel").text, "Font Size: 16.0");
        mouseClick(findChild(panel, "contrastCustom"));
        compare(SettingsController.contrastMode, ContrastMode.Custom);
        verify(findChild(panel, "contrastCustom").chosen);
        moreSpy.target = panel;
        mouseClick(findChild(panel, "moreSettings"));
        compare(moreSpy.count, 1);
    }
}
