#include "app/qmlplugins.h"
#include "core/keyvaluestore.h"
#include "support/syncenvironment.h"
#include "surfaceprobe.h"

#include <QtQuickTest>

#include <optional>

// The screens' QML surface probed from QML over the real services: app.db in
// a temporary folder, the stores, and a fixture content server on loopback.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        m_sync.emplace();
        awaitSync(openKeyValueBox(QStringLiteral("preferences")));
    }
    void cleanupTestCase() { m_sync.reset(); }

private:
    std::optional<SyncEnvironment> m_sync;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qmlsurface, Setup)
#include "tst_qmlsurface.moc"
