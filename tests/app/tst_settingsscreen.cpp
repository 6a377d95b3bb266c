#include "app/qmlplugins.h"
#include "core/keyvaluestore.h"
#include "support/syncenvironment.h"

#include <QQuickStyle>
#include <QtQuickTest>

#include <optional>

// The settings screen in the frame, over the real services: the stores and
// app.db in a temporary folder, and a fixture content server on loopback.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        // The style the program runs with.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_sync.emplace();
        awaitSync(openKeyValueBox(QStringLiteral("preferences")));
        keyValueBox(QStringLiteral("appData"))->setBool(QStringLiteral("isFirstLaunch"), false);
    }
    void cleanupTestCase() { m_sync.reset(); }

private:
    std::optional<SyncEnvironment> m_sync;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_settingsscreen, Setup)
#include "tst_settingsscreen.moc"
