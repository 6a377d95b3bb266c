/*
 * Starts a private dbus-daemon, offers a settings portal of the test's own on it and checks what
 * the colour scheme object makes of the portal's answer, of its change signal and of its absence.
 * The address the daemon prints is kept for the whole run, and tests open separate connections to
 * it for the portal's side and for the object under test. Tests that offer a portal withdraw its
 * name and path at the end, because the connection stays open and would go on owning the name.
 */
#include "app/systemcolorscheme.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// A desktop portal of our own, on a private bus: it answers Read for the colour
// scheme and can announce a change.
class FakePortal : public QObject {
    Q_OBJECT
public:
    // Read looks this up at the time of the call. Setting it announces nothing: a test emits
    // SettingChanged itself.
    uint scheme = 0;
};

class FakePortalSettings : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // The portal becomes the adaptor's parent: Qt finds an object's adaptors among its children,
    // and the portal deletes it, so the tests create it with a bare new.
    explicit FakePortalSettings(FakePortal *portal) : QDBusAbstractAdaptor(portal), m_portal(portal) {}

public slots:
    QDBusVariant Read(const QString &group, const QString &key) {
        if (group != "org.freedesktop.appearance" || key != "color-scheme")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QString("unexpected"))));
        // The number is wrapped twice, a variant within a variant, while SettingChanged carries it
        // in a single one. A client has to cope with both depths.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(m_portal->scheme)));
    }

signals:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    FakePortal *m_portal;
};

class TestSystemColorScheme : public QObject {
    Q_OBJECT

private:
    QProcess m_daemon;
    QString m_address;
    int m_connections = 0;

    // connectToBus returns the existing connection when a name is used again, so the counter makes
    // client1, client2 and so on to keep the portal and its client apart.
    QDBusConnection connection() {
        return QDBusConnection::connectToBus(m_address, QString("client%1").arg(++m_connections));
    }

private slots:
    void initTestCase() {
        // Without forking, the daemon stays the child of m_daemon, so that terminate() reaches it.
        // The address goes to standard output, descriptor 1, where readLine picks it up.
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        QVERIFY2(m_daemon.waitForStarted(), "dbus-daemon is needed for this test");
        QVERIFY(m_daemon.waitForReadyRead(5000));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
    }
    void cleanupTestCase() {
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    void followsThePortal_data() {
        QTest::addColumn<uint>("scheme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("prefer dark") << 1u << true;
        QTest::newRow("prefer light") << 2u << false;
        QTest::newRow("no preference: the light palette") << 0u << false;
        QTest::newRow("unknown value: the light palette") << 7u << false;
    }
    void followsThePortal() {
        QFETCH(uint, scheme);
        QFETCH(bool, dark);
        QDBusConnection service = connection();
        FakePortal portal;
        portal.scheme = scheme;
        new FakePortalSettings(&portal);
        QVERIFY(service.registerObject("/org/freedesktop/portal/desktop", &portal));
        QVERIFY(service.registerService("org.freedesktop.portal.Desktop"));

        SystemColorScheme system(connection());
        // The spy starts after the constructor, so the single count below also needs the answer to
        // arrive through the event loop and not during construction.
        QSignalSpy answered(&system, &SystemColorScheme::portalAnswered);
        const auto expected = scheme == 1   ? SystemColorScheme::PortalPreference::dark
                              : scheme == 2 ? SystemColorScheme::PortalPreference::light
                                            : SystemColorScheme::PortalPreference::none;
        // Judged once the portal's answer is in, not before it could arrive.
        QTRY_COMPARE(answered.count(), 1);
        QCOMPARE(system.portalPreference(), expected);
        QCOMPARE(system.dark(), dark);

        service.unregisterService("org.freedesktop.portal.Desktop");
        service.unregisterObject("/org/freedesktop/portal/desktop");
    }

    void followsTheChangeSignal() {
        QDBusConnection service = connection();
        FakePortal portal;
        portal.scheme = 2;
        auto *adaptor = new FakePortalSettings(&portal);
        QVERIFY(service.registerObject("/org/freedesktop/portal/desktop", &portal));
        QVERIFY(service.registerService("org.freedesktop.portal.Desktop"));

        SystemColorScheme system(connection());
        QTRY_COMPARE(system.portalPreference(), SystemColorScheme::PortalPreference::light);
        // Created once the first answer is in, so that the counts below hold later changes alone:
        // 1 for light to dark, 2 after the way back.
        QSignalSpy changes(&system, &SystemColorScheme::darkChanged);
        emit adaptor->SettingChanged("org.freedesktop.appearance", "accent-color", QDBusVariant(1u));
        emit adaptor->SettingChanged("org.freedesktop.appearance", "color-scheme", QDBusVariant(1u));
        QTRY_VERIFY(system.dark());
        QCOMPARE(changes.count(), 1);
        emit adaptor->SettingChanged("org.freedesktop.appearance", "color-scheme", QDBusVariant(2u));
        QTRY_VERIFY(!system.dark());
        QCOMPARE(changes.count(), 2);

        service.unregisterService("org.freedesktop.portal.Desktop");
        service.unregisterObject("/org/freedesktop/portal/desktop");
    }

    void withoutAPortalThePaletteDecides() {
        SystemColorScheme system(connection());
        QSignalSpy answered(&system, &SystemColorScheme::portalAnswered);
        // The bus answers that no portal is there.
        QTRY_COMPARE(answered.count(), 1);
        QCOMPARE(system.portalPreference(), SystemColorScheme::PortalPreference::none);
        QVERIFY(!system.dark());

        const QPalette before = QGuiApplication::palette();
        QPalette darkPalette = before;
        darkPalette.setColor(QPalette::Window, QColor("#202020"));
        QGuiApplication::setPalette(darkPalette);
        // Read without waiting: with no portal preference, a palette change has to show in dark()
        // at once.
        QVERIFY(system.dark());
        // The palette belongs to the whole application, so later tests would otherwise start dark.
        QGuiApplication::setPalette(before);
    }

    void withoutABusItIsLight() {
        SystemColorScheme system(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "nobus"));
        QCOMPARE(system.portalPreference(), SystemColorScheme::PortalPreference::none);
        QVERIFY(!system.dark());
    }
};

QTEST_MAIN(TestSystemColorScheme)
#include "tst_systemcolorscheme.moc"
