#include "app/qmlplugins.h"
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "data/appdatabase.h"
#include "support/awaitsync.h"
#include "support/psalmsbook.h"

#include <QTemporaryDir>
#include <QtQuickTest>

// The frame's QML under Qt Quick Test, over stores and a library in a temporary
// folder: an "appData" without "isFirstLaunch", so the first route is the
// introduction.
class FrameSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        Services::global().put(std::make_unique<KeyValueStores>(m_dir.filePath("config")));
        awaitSync(openKeyValueBox("preferences"));
        awaitSync(openKeyValueBox("appData"));
        // The reader's routes open their books from here: book 12 only.
        auto *database = Services::global().put(std::make_unique<AppDatabase>(m_dir.filePath("app.db")));
        fillFixture(*database, psalmsBook());
    }
    void cleanupTestCase() { Services::global().clear(); }

private:
    QTemporaryDir m_dir;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_frame, FrameSetup)
#include "tst_frame.moc"
