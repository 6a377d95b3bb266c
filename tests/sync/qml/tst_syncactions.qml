import QtQuick
import QtTest
import Velmora.Core
import Velmora.Sync

// QML starts each action and sees it end, with its outcome, by binding to its
// status; it never waits on the service itself.
TestCase {
    id: testCase
    name: "SyncActions"

    // A tile's own download, as its button keeps it.
    property ActionStatus bookDownload: null
    readonly property bool bookDownloading: bookDownload ? bookDownload.running : false

    SignalSpy {
        id: checked
        target: SyncService.updateCheck
        signalName: "finished"
    }

    function test_actionsEndWithTheirOutcome() {
        SyncService.startSyncUpdateCheck();
        verify(SyncService.updateCheck.running);
        checked.wait(10000);
        verify(SyncService.updateCheck.ok);
        compare(SyncService.updateCheck.errorText, "");
        verify(SyncService.updateCount > 0);

        SyncService.startUpdateDownload();
        tryVerify(() => !SyncService.updateDownload.running, 10000);
        verify(SyncService.updateDownload.ok);
        tryVerify(() => !SyncService.running, 10000);
        compare(SyncService.updateCount, 0);

        bookDownload = SyncService.startBookDownload("morning_praise");
        verify(bookDownloading);
        tryVerify(() => !bookDownloading, 10000);
        verify(bookDownload.ok);

        SyncService.startDownloadAll();
        tryVerify(() => !SyncService.downloadAll.running, 10000);
        verify(SyncService.downloadAll.ok);

        // The server refuses a book it does not have: the reason reaches QML.
        bookDownload = SyncService.startDownloadBooks(["no_such_book"], false);
        tryVerify(() => !bookDownloading, 10000);
        verify(!bookDownload.ok);
        compare(bookDownload.errorText, "The content server answered with status 400");
        tryVerify(() => !SyncService.running, 10000);
        SyncService.clearDownloadQueue();
        compare(SyncService.updateCount, 0);
        compare(SyncService.progress, 0);
    }
}
