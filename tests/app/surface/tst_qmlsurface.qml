pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Velmora.App
import Velmora.Calendar
import Velmora.Reader
import Velmora.Settings
import Velmora.Sync
import SurfaceProbe

// A screen's view of the services: each binding names its value, sees every
// change, and each action called from QML shows its outcome.
TestCase {
    id: testCase
    name: "QmlSurface"

    Component {
        id: lineComponent
        Item {
            readonly property color priestColor: SettingsController.roleColor.priest
            readonly property bool priestShown: SettingsController.roleVisible.priest
            readonly property bool sectionCollapsed: SettingsController.sectionCollapsed["12_345"] === true
        }
    }

    Component {
        id: syncComponent
        Item {
            property var seen: []
            readonly property int status: SyncService.status
            readonly property bool done: status === SyncStatus.Done
            onStatusChanged: seen.push(status)
        }
    }

    Component {
        id: dayComponent
        Item {
            readonly property bool lent: CalendarService.seasonOf === Season.Lent
            readonly property string copticDate: CalendarService.copticDateText
            readonly property bool picking: CalendarService.dayPick.running
        }
    }

    function test_enumsByName() {
        compare(Role.Priest, 3);
        compare(Role.PriestInaudible, 8);
        compare(Role.Role, 13);
        compare(ContrastMode.Custom, 2);
        compare(ThemeMode.Dark, 2);
        compare(Season.Lent, 3);
        compare(SyncStatus.DownloadingBooks, 1);
        compare(SyncStatus.Done, 7);
        compare(SyncService.status, SyncStatus.Done);
    }

    function test_roleColourVisibilityAndSectionFollowTheSettings() {
        const line = createTemporaryObject(lineComponent, testCase);
        SettingsController.contrastMode = ContrastMode.Custom;
        SettingsController.setRoleColor(Role.Priest, "#123456");
        compare(line.priestColor, Qt.color("#123456"));
        SettingsController.contrastMode = ContrastMode.Light;
        compare(line.priestColor, Qt.color("#b71c1c"));
        SettingsController.contrastMode = ContrastMode.Custom;
        compare(line.priestColor, Qt.color("#123456"));

        verify(line.priestShown);
        SettingsController.setRoleVisible(Role.Priest, false);
        verify(!line.priestShown);
        SettingsController.setRoleVisible(Role.Priest, true);
        verify(line.priestShown);

        verify(!line.sectionCollapsed);
        SettingsController.toggleSection(12, 345);
        verify(line.sectionCollapsed);
        SettingsController.toggleSection(12, 345);
        verify(!line.sectionCollapsed);
        SettingsController.resetAppearance();
    }

    function test_syncStatusByName() {
        const view = createTemporaryObject(syncComponent, testCase);
        verify(view.done);
        SurfaceProbe.syncBookList();
        tryVerify(() => view.seen.length >= 2, 20000);
        tryCompare(view, "done", true, 20000);
        verify(view.seen.indexOf(SyncStatus.DownloadingBooks) >= 0);
        compare(view.seen[view.seen.length - 1], SyncStatus.Done);
        tryCompare(SyncService, "running", false, 20000);
    }

    function test_dayPickShowsItsOutcome() {
        const day = createTemporaryObject(dayComponent, testCase);
        const finished = createTemporaryObject(spyComponent, testCase,
                                               { target: CalendarService.dayPick, signalName: "finished" });
        // 20 March 2024 lies in Lent; 1 June 2024 in the Pentecost season.
        CalendarService.pickDay(new Date(2024, 2, 20));
        verify(day.picking);
        finished.wait(10000);
        verify(!day.picking);
        verify(CalendarService.dayPick.ok);
        compare(CalendarService.dayPick.errorText, "");
        compare(CalendarService.gregorianDate.getDate(), 20);
        verify(day.lent);
        const lentDate = day.copticDate;
        verify(lentDate.length > 0);

        CalendarService.pickDay(new Date(2024, 5, 1));
        finished.wait(10000);
        verify(!day.lent);
        verify(day.copticDate !== lentDate);

        CalendarService.pickDay(new Date(NaN));
        finished.wait(10000);
        verify(!CalendarService.dayPick.ok);
        verify(CalendarService.dayPick.errorText.length > 0);
        compare(CalendarService.gregorianDate.getMonth(), 5);
    }

    function test_transliterationAndClipboardActions() {
        verify(ReaderController.transliteratedText("coptic-t", "ⲡⲟⲥ").length > 0);
        compare(ReaderController.transliteratedText("german-t", "Herr"), "");
        Clipboard.setText("velmora://book/12");
        tryCompare(Clipboard, "text", "velmora://book/12");
    }

    property Component spyComponent: Component {
        SignalSpy {}
    }
}
