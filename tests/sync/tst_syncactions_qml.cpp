#include "support/syncenvironment.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(Velmora_CorePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_SyncPlugin)

// The sync service's actions as the screens call them from QML, against the
// fixture server with the small sample.
class SyncActionsSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() { m_environment = std::make_unique<SyncEnvironment>(); }
    void cleanupTestCase() { m_environment.reset(); }

private:
    std::unique_ptr<SyncEnvironment> m_environment;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_syncactions_qml, SyncActionsSetup)
#include "tst_syncactions_qml.moc"
