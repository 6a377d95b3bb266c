/*
 * Checks how the settings are put together from three layers: an environment value wins over the
 * file, the file wins over the built-in defaults, and a timeout that cannot be used gives way to
 * its default.
 */
#include "core/deploymentsettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDeploymentSettings : public QObject {
    Q_OBJECT

private slots:
    void environmentOverridesFileAndFileOverridesDefaults() {
        QTemporaryDir dir;
        const QString conf = dir.filePath("velmora.conf");
        QFile file(conf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[server]\nendpoint=https://file.example/api/index.php\nsigningConstant=fromTheFile12\n"
                   "networkTimeoutMs=1234\nrequestDeadlineMs=5678\n");
        file.close();

        // Starts empty, so the endpoint is the one setting passed in through the environment; the
        // other file values must come through untouched.
        QProcessEnvironment environment;
        environment.insert("VELMORA_ENDPOINT", "http://127.0.0.1:9/api/index.php");
        const DeploymentSettings settings = DeploymentSettings::load(conf, environment);
        QCOMPARE(settings.endpoint, QStringLiteral("http://127.0.0.1:9/api/index.php"));
        QCOMPARE(settings.signingConstant, QStringLiteral("fromTheFile12"));
        QCOMPARE(settings.networkTimeoutMs, 1234);
        QCOMPARE(settings.requestDeadlineMs, 5678);
        // Neither address is in the file or the environment, so these two lines see the defaults.
        QVERIFY(settings.contactAddress.size() >= 16);
        QVERIFY(settings.webAddress.startsWith("https://"));
    }

    void invalidTimeoutsFallBack() {
        QProcessEnvironment environment;
        // "soon" is no number and "0" is a number but no usable deadline; both end at the
        // defaults, one and five minutes.
        environment.insert("VELMORA_NETWORK_TIMEOUT_MS", "soon");
        environment.insert("VELMORA_REQUEST_DEADLINE_MS", "0");
        const DeploymentSettings settings =
            DeploymentSettings::load("/nonexistent/velmora.conf", environment);
        QCOMPARE(settings.networkTimeoutMs, 60000);
        QCOMPARE(settings.requestDeadlineMs, 300000);
        // A usable value differs from the default, which proves the variable is read at all.
        environment.insert("VELMORA_REQUEST_DEADLINE_MS", "90000");
        QCOMPARE(DeploymentSettings::load("/nonexistent/velmora.conf", environment).requestDeadlineMs, 90000);
    }
};

QTEST_GUILESS_MAIN(TestDeploymentSettings)
#include "tst_deploymentsettings.moc"
