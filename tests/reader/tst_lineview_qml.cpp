#include "core/keyvaluestore.h"
#include "core/services.h"

#include "samplelines.h"

#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Velmora_L10nPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_ReaderPlugin)

// The delegate over the real settings controller, on a store in a temporary
// folder.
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

QUICK_TEST_MAIN_WITH_SETUP(tst_lineview_qml, Setup)
#include "tst_lineview_qml.moc"
