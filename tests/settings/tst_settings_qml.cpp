#include "core/keyvaluestore.h"
#include "core/services.h"

#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Velmora_L10nPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_SettingsPlugin)

// The screens reach the settings through the module's singletons; they need
// the store open, as start-up leaves it.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        Services::global().put(std::make_unique<KeyValueStores>(m_dir.path()))->open("preferences");
    }
    void cleanupTestCase() { Services::global().clear(); }

private:
    QTemporaryDir m_dir;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_settings_qml, Setup)
#include "tst_settings_qml.moc"
