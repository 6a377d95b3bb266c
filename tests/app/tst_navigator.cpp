/*
 * Tests how long a notice stays visible, read from snackBarTimeLeft(), which is -1 while no
 * countdown runs. The countdown needs both a notice and a started navigator: a notice given
 * earlier is kept, start() begins its time and stop() ends it. A further notice replaces the text
 * and starts the time anew.
 */
#include "app/navigator.h"

#include <QSignalSpy>
#include <QTest>

class TestNavigator : public QObject {
    Q_OBJECT

private slots:
    void aNoticeShownWhileAnotherShowsGetsTheWholeTime_data() {
        QTest::addColumn<QString>("second");
        QTest::newRow("another notice") << QStringLiteral("Download complete");
        // An equal text must restart the time too, so it cannot be skipped as "no change".
        QTest::newRow("the same notice again") << QStringLiteral("Error Downloading Book");
    }
    void aNoticeShownWhileAnotherShowsGetsTheWholeTime() {
        QFETCH(QString, second);
        constexpr int duration = 20000;
        Navigator navigator(nullptr);
        navigator.setSnackBarDuration(duration);
        navigator.start("/");
        navigator.showSnackBar("Error Downloading Book");
        // Some of the first notice's time has gone by.
        QTRY_VERIFY(navigator.snackBarTimeLeft() < duration - 300);
        navigator.showSnackBar(second);
        QVERIFY(navigator.snackBarTimeLeft() > duration - 300);
        QCOMPARE(navigator.snackBarText(), second);
        QVERIFY(navigator.snackBarVisible());
    }

    void aNoticeHidesWhenItsTimeIsUp() {
        Navigator navigator(nullptr);
        navigator.setSnackBarDuration(50);
        navigator.start("/");
        QSignalSpy changes(&navigator, &Navigator::snackBarChanged);
        navigator.showSnackBar("Done");
        QVERIFY(navigator.snackBarVisible());
        QTRY_VERIFY(!navigator.snackBarVisible());
        // One change for showing and one for hiding.
        QCOMPARE(changes.count(), 2);
        QCOMPARE(navigator.snackBarTimeLeft(), -1);
    }

    // Its time starts when it can be seen.
    void aNoticeGivenBeforeTheFrameWaitsForIt() {
        Navigator navigator(nullptr);
        navigator.showSnackBar("The library was reset");
        QVERIFY(navigator.snackBarVisible());
        QCOMPARE(navigator.snackBarTimeLeft(), -1);
        navigator.start("/");
        QVERIFY(navigator.snackBarTimeLeft() > 0);
        navigator.stop();
        QCOMPARE(navigator.snackBarTimeLeft(), -1);
    }
};

QTEST_GUILESS_MAIN(TestNavigator)
#include "tst_navigator.moc"
