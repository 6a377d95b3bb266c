#include "app/qmlplugins.h"
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "support/awaitsync.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

// The frame's QML under Qt Quick Test, over stores in a temporary folder: an
// "appData" without "isFirstLaunch", so the first route is the introduction.
class FrameSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        Services::global().put(std::make_unique<KeyValueStores>(m_dir.filePath("config")));
        awaitSync(openKeyValueBox("preferences"));
        awaitSync(openKeyValueBox("appData"));
    }
    // The static module's qmldir lies in the resources, under qrc:/Velmora/App.
    void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
    void cleanupTestCase() { Services::global().clear(); }

private:
    QTemporaryDir m_dir;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_frame, FrameSetup)
#include "tst_frame.moc"
