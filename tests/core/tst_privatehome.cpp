#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

// The test programs' private home: the folders the application falls back to
// (app.db in the documents folder, the stores in the config folder) lie in it,
// not in the user's own.
class TestPrivateHome : public QObject {
    Q_OBJECT

private slots:
    void fallbackFoldersLieInThePrivateHome_data() {
        QTest::addColumn<int>("location");
        QTest::newRow("documents") << int(QStandardPaths::DocumentsLocation);
        QTest::newRow("config") << int(QStandardPaths::AppConfigLocation);
        QTest::newRow("data") << int(QStandardPaths::AppDataLocation);
    }
    void fallbackFoldersLieInThePrivateHome() {
        QFETCH(int, location);
        const QString home = QDir::homePath();
        QVERIFY2(home.startsWith(QDir::tempPath() + "/velmora-test-home-"), qPrintable(home));
        const QString folder =
            QStandardPaths::writableLocation(static_cast<QStandardPaths::StandardLocation>(location));
        QVERIFY2(folder.startsWith(home + u'/'), qPrintable(folder));
    }
};

QTEST_GUILESS_MAIN(TestPrivateHome)
#include "tst_privatehome.moc"
