/*
 * Exercises the KeepAwake lock against fake D-Bus services that the test process exports itself on
 * a second, named connection. Each test first calls offer() to decide which services exist, then
 * creates a lock and drives it with acquire() and release(). Calls cross the bus, so expected
 * results are awaited with QTRY_COMPARE, and calls that must not happen are looked for after a
 * short wait. The fakes are members shared by the tests, so cleanup() takes them off the bus and
 * clears their counters in between.
 */
#include "reader/keepawake.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
// FakePortal returns this path as its handle and offer() registers m_request under it, so both
// uses must agree for a Close() to be counted.
const QString requestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/1_1/keepawake");

// The desktop portal's inhibit handle: closing it ends the inhibition.
class FakeRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    int closes = 0;

public slots:
    void Close() { ++closes; }
};

class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    int inhibits = 0;
    uint lastFlags = 0;

public slots:
    QDBusObjectPath Inhibit(const QString &, uint flags, const QVariantMap &) {
        ++inhibits;
        lastFlags = flags;
        return QDBusObjectPath(requestPath);
    }
};

// The screen saver's own interface. It can hold its answers back, as a busy
// desktop might, until the test lets them go.
class FakeScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    bool holdAnswers = false;
    QList<QDBusMessage> held;
    QStringList applications;
    QList<uint> released;
    // Raised before use: from 41, the first cookie handed out after a reset is 42, the value the
    // tests look for in released.
    uint nextCookie = 41;

    void reset() {
        holdAnswers = false;
        held.clear();
        applications.clear();
        released.clear();
        nextCookie = 41;
    }

    void answerHeld(QDBusConnection connection) {
        // Taking the list out of held first means that a stored call is answered once, even if
        // answerHeld() runs again. The replies draw on the same counter as direct answers.
        for (const QDBusMessage &call : std::exchange(held, {}))
            connection.send(call.createReply(++nextCookie));
    }

public slots:
    uint Inhibit(const QString &application, const QString &) {
        applications.append(application);
        if (holdAnswers) {
            // A delayed reply stops QtDBus from answering by itself, so the 0 returned below does
            // not reach the caller. The stored message is what answerHeld() needs to address the
            // reply.
            setDelayedReply(true);
            held.append(message());
            return 0;
        }
        return ++nextCookie;
    }
    void UnInhibit(uint cookie) { released.append(cookie); }
};

} // namespace

// The keep-awake lock against fake services on a private session bus (ctest
// runs this under dbus-run-session): the portal first, the screen saver when
// there is no portal, a log line when there is neither; counted across users.
class TestKeepAwake : public QObject {
    Q_OBJECT

    QDBusConnection m_fakes{QString()};
    FakePortal m_portal;
    FakeRequest m_request;
    FakeScreenSaver m_screenSaver;

    void offer(bool portal, bool screenSaver) {
        if (portal) {
            QVERIFY(m_fakes.registerObject("/org/freedesktop/portal/desktop", &m_portal,
                                           QDBusConnection::ExportAllSlots));
            QVERIFY(m_fakes.registerObject(requestPath, &m_request, QDBusConnection::ExportAllSlots));
            // The name is claimed after its objects are registered, so that a client who sees the
            // service also finds the objects behind it.
            QVERIFY(m_fakes.registerService(portalService));
        }
        if (screenSaver) {
            QVERIFY(m_fakes.registerObject("/org/freedesktop/ScreenSaver", &m_screenSaver,
                                           QDBusConnection::ExportAllSlots));
            QVERIFY(m_fakes.registerService(screenSaverService));
        }
    }

private slots:
    void initTestCase() {
        // A failure in initTestCase() keeps Qt Test from running the test functions, so without a
        // bus there is one clear message.
        if (!QDBusConnection::sessionBus().isConnected())
            QFAIL("needs a session bus: run under dbus-run-session");
        m_fakes = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-services"));
        QVERIFY(m_fakes.isConnected());
    }
    void cleanup() {
        // Runs after each test, whichever services it offered; unregistering a name or path that
        // is not there has no effect, so the results are ignored.
        m_fakes.unregisterService(portalService);
        m_fakes.unregisterService(screenSaverService);
        m_fakes.unregisterObject("/org/freedesktop/portal/desktop");
        m_fakes.unregisterObject(requestPath);
        m_fakes.unregisterObject("/org/freedesktop/ScreenSaver");
        m_portal.inhibits = 0;
        m_request.closes = 0;
        m_screenSaver.reset();
    }

    void thePortalFirstAndOneLockForAllReaders() {
        offer(true, true);
        KeepAwake lock;
        lock.acquire();
        // The request is already pending when acquire() returns; the backend is known only once
        // the answer has come back over the bus.
        QVERIFY(lock.isRequesting());
        QTRY_COMPARE(lock.heldBy(), KeepAwake::Backend::portal);
        QCOMPARE(m_portal.lastFlags, 8u);
        lock.acquire();
        // A call that is not made sends no signal to wait for, so a second Inhibit gets 50 ms to
        // show up before the count is checked.
        QTest::qWait(50);
        QCOMPARE(m_portal.inhibits, 1);
        // The second reader closing leaves the first one's screen awake.
        lock.release();
        QTest::qWait(50);
        QCOMPARE(m_request.closes, 0);
        QCOMPARE(lock.heldBy(), KeepAwake::Backend::portal);
        lock.release();
        QTRY_COMPARE(m_request.closes, 1);
        QCOMPARE(lock.heldBy(), KeepAwake::Backend::none);
        QVERIFY(m_screenSaver.applications.isEmpty());
    }

    void theScreenSaverWithoutAPortal() {
        offer(false, true);
        KeepAwake lock;
        lock.acquire();
        QTRY_COMPARE(lock.heldBy(), KeepAwake::Backend::screenSaver);
        QCOMPARE(m_screenSaver.applications, QStringList{QCoreApplication::applicationName()});
        lock.release();
        QTRY_COMPARE(m_screenSaver.released, QList<uint>{42});
    }

    void neitherLeavesALogLine() {
        offer(false, false);
        KeepAwake lock;
        QSignalSpy changed(&lock, &KeepAwake::stateChanged);
        // Expected messages are declared before acquire() can log them. Qt Test fails the test if
        // one of them does not appear, so both lines are required.
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression("^The desktop portal does not keep the screen awake: "));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^The screen may go to sleep while reading: "));
        lock.acquire();
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(lock.heldBy(), KeepAwake::Backend::none);
        QVERIFY(!lock.isRequesting());
        lock.release();
    }

    // The reader closed before the lock was granted: it is given back at once.
    void aLockGrantedAfterItsReaderClosedIsGivenBack() {
        offer(false, true);
        m_screenSaver.holdAnswers = true;
        KeepAwake lock;
        lock.acquire();
        // Waiting until the call has arrived puts the release between request and answer. There is
        // no cookie to give back yet, so the request stays pending.
        QTRY_COMPARE(m_screenSaver.held.size(), 1);
        lock.release();
        QVERIFY(lock.isRequesting());
        m_screenSaver.answerHeld(m_fakes);
        QTRY_COMPARE(m_screenSaver.released, QList<uint>{42});
        QCOMPARE(lock.heldBy(), KeepAwake::Backend::none);
    }
};

QTEST_GUILESS_MAIN(TestKeepAwake)
#include "tst_keepawake.moc"
