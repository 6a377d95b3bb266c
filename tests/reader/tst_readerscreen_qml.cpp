#include "core/keyvaluestore.h"
#include "core/services.h"
#include "data/appdatabase.h"
#include "support/psalmsbook.h"

#include "readerscreentest.h"

#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Velmora_CorePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_L10nPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_ReaderPlugin)

// The reader screen under Qt Quick Test, in the Material style the application
// uses, over stores and a small library in a temporary folder.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Services &services = Services::global();
        auto *stores = services.put(std::make_unique<KeyValueStores>(m_dir.filePath("config")));
        stores->open("preferences");
        stores->open("appData");
        auto *database = services.put(std::make_unique<AppDatabase>(m_dir.filePath("app.db")));
        fillFixture(*database, psalmsBook());
    }
    void cleanupTestCase() { Services::global().clear(); }

private:
    QTemporaryDir m_dir;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_readerscreen_qml, Setup)
#include "tst_readerscreen_qml.moc"
