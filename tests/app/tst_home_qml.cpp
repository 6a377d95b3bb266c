#include "app/qmlplugins.h"
#include "hometestbed.h"

#include <QLoggingCategory>
#include <QQuickStyle>
#include <QtQuickTest>

// The home screen under Qt Quick Test, against the fixture server, with a
// network state the tests set.
class HomeSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
            QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false"));
        m_environment = std::make_unique<SyncEnvironment>();
        HomeTestBed::environment = m_environment.get();
        awaitSync(openKeyValueBox(QStringLiteral("preferences")));
        // Registered before the screen asks for the shared one.
        HomeTestBed::monitor =
            Services::global().put(std::make_unique<NetworkMonitor>(NetworkMonitor::Source::reported));
    }
    void cleanupTestCase() {
        HomeTestBed::environment = nullptr;
        m_environment.reset();
    }

private:
    std::unique_ptr<SyncEnvironment> m_environment;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_home_qml, HomeSetup)
#include "tst_home_qml.moc"
