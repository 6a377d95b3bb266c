/*
 * Checks the window and clipboard helpers against the platform itself, so changes that the
 * platform confirms later are awaited with the QTRY_ macros. Signal counts run on through a test,
 * which shows both that a change is reported and that it is not reported twice. Services is
 * emptied after each test, so that nothing registered there carries over.
 */
#include "app/clipboard.h"
#include "app/windowcontrol.h"
#include "core/services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

// The platform helpers the screens use, over a real window.
class TestWindowControl : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Services::global().clear(); }

    void fullScreenReportsTheWindowsRealState() {
        QWindow window;
        window.resize(640, 480);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WindowControl *control = windowControl();
        QSignalSpy changes(control, &WindowControl::fullScreenChanged);
        QVERIFY(!control->fullScreen());
        control->setFullScreen(true); // before a window: nothing to ask
        QVERIFY(!control->fullScreen());

        control->attach(&window);
        // Maximised first, so that leaving full screen can be told apart from a plain return to
        // the normal state.
        window.showMaximized();
        QTRY_COMPARE(window.visibility(), QWindow::Maximized);
        control->setFullScreen(true);
        QTRY_VERIFY(control->fullScreen());
        QCOMPARE(window.visibility(), QWindow::FullScreen);
        // Only the real change counts: the request without a window, attach() and the maximising
        // emitted nothing.
        QCOMPARE(changes.count(), 1);
        // Leaving goes back to the maximised window.
        control->setFullScreen(false);
        QTRY_VERIFY(!control->fullScreen());
        QTRY_COMPARE(window.visibility(), QWindow::Maximized);
        QCOMPARE(changes.count(), 2);

        // The window manager's own change is reported too.
        window.showFullScreen();
        QTRY_VERIFY(control->fullScreen());
        window.showNormal();
        QTRY_VERIFY(!control->fullScreen());
        // Entering and leaving twice makes four, two through the control and two through the
        // window itself.
        QCOMPARE(changes.count(), 4);
    }

    void screenIsTheWindowsScreen() {
        WindowControl *control = windowControl();
        QVERIFY(control->screenName().isEmpty());
        QCOMPARE(control->screenPixelRatio(), 1.0);
        QSignalSpy changes(control, &WindowControl::screenChanged);
        {
            // The window is destroyed at the end of this block while still attached; the control
            // has to notice, report a second change and fall back to an empty name.
            QWindow window;
            control->attach(&window);
            QCOMPARE(changes.count(), 1);
            QVERIFY(window.screen());
            QCOMPARE(control->screenName(), window.screen()->name());
            QCOMPARE(control->screenGeometry(), window.screen()->geometry());
            QVERIFY(control->screenGeometry().isValid());
        }
        QCOMPARE(changes.count(), 2);
        QVERIFY(control->screenName().isEmpty());
    }

    void clipboardTakesAndReportsText() {
        Clipboard *board = clipboard();
        QCOMPARE(clipboard(), board);
        QSignalSpy changes(board, &Clipboard::textChanged);
        board->setText("https://example.org/book/12-Holy-Week");
        QTRY_COMPARE(changes.count(), 1);
        QCOMPARE(board->text(), QString("https://example.org/book/12-Holy-Week"));
        QGuiApplication::clipboard()->setText("from elsewhere");
        // Text set past the helper, straight on the system clipboard, is reported like its own.
        QTRY_COMPARE(changes.count(), 2);
        QCOMPARE(board->text(), QString("from elsewhere"));
    }
};

QTEST_MAIN(TestWindowControl)
#include "tst_windowcontrol.moc"
