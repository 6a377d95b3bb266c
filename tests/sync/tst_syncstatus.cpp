/*
 * Pins each sync status to its number and its text form in a data-driven test, and checks that the
 * QML enum mirrors the C++ one. The data function fills the rows that the function of the same
 * stem then runs through.
 */
#include "support/qmlenummirror.h"
#include "sync/syncservice.h"

#include <QTest>

// The status's number is what the home screen's message is picked by; its
// text form is what the log lines show.
class TestSyncStatus : public QObject {
    Q_OBJECT

private slots:
    void formsRoundTrip_data() {
        QTest::addColumn<SyncStatus>("status");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        const QList<std::tuple<SyncStatus, int, QString>> rows{
            {SyncStatus::loading, 0, "SyncStatus.loading"},
            {SyncStatus::downloadingBooks, 1, "SyncStatus.downloadingBooks"},
            {SyncStatus::downloadingBible, 2, "SyncStatus.downloadingBible"},
            {SyncStatus::savingBible, 3, "SyncStatus.savingBible"},
            {SyncStatus::downloadingSundays, 4, "SyncStatus.downloadingSundays"},
            {SyncStatus::downloadingReadings, 5, "SyncStatus.downloadingReadings"},
            {SyncStatus::downloadingKatamares, 6, "SyncStatus.downloadingKatamares"},
            {SyncStatus::done, 7, "SyncStatus.done"},
        };
        // QCOMPARE returns on a mismatch, so no row is added when the table and the enum differ in
        // size.
        QCOMPARE(rows.size(), enumValueCount<SyncStatus>());
        for (const auto &[status, number, text] : rows)
            QTest::newRow(qPrintable(text)) << status << number << text;
    }
    void formsRoundTrip() {
        QFETCH(SyncStatus, status);
        QFETCH(int, number);
        QFETCH(QString, text);
        // Checked in both directions, 7 to done and done to 7, so reordering the enum fails here.
        QCOMPARE(static_cast<SyncStatus>(number), status);
        QCOMPARE(int(status), number);
        QCOMPARE(syncStatusText(status), text);
    }

    void qmlNamesMirrorTheEnum() { checkQmlMirror<SyncStatus>(QmlSyncStatus::staticMetaObject); }
};

// Runs on QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSyncStatus)
#include "tst_syncstatus.moc"
