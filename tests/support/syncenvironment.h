#pragma once

#include "core/keyvaluestore.h"
#include "core/services.h"
#include "data/appdatabase.h"
#include "fixtures/fixturecontentserver.h"
#include "support/awaitsync.h"
#include "sync/apiclient.h"
#include "sync/syncservice.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// What a sync needs, registered in the service registry as start-up would: the
// "appData" store (the installation identifier, the kept downloads), a client
// of a fixture server on loopback, app.db in a temporary folder (or the given
// file) and the sync service over it. Everything is torn down again, once the
// worker is idle. A later run of the application is another environment over
// the same database file and configuration folder.
class SyncEnvironment {
public:
    explicit SyncEnvironment(SampleContent content = SampleContent::load(), QString databasePath = {},
                             QString configFolder = {}) {
        Services &services = Services::global();
        services.clear();
        services.put(std::make_unique<KeyValueStores>(configFolder.isEmpty() ? m_dir.filePath("config")
                                                                             : configFolder));
        awaitSync(openKeyValueBox(QStringLiteral("appData")));
        m_server.content() = std::move(content);
        if (m_server.start() == 0)
            qFatal("the fixture server cannot listen");
        auto *client = services.put(std::make_unique<ApiClient>());
        configureApiClient(*client, settings());
        m_database = services.put(std::make_unique<AppDatabase>(
            databasePath.isEmpty() ? m_dir.filePath(QStringLiteral("app.db")) : databasePath));
        m_service = syncService();
    }
    ~SyncEnvironment() {
        waitIdle();
        Services::global().clear();
    }
    SyncEnvironment(const SyncEnvironment &) = delete;
    SyncEnvironment &operator=(const SyncEnvironment &) = delete;

    [[nodiscard]] FixtureContentServer &server() { return m_server; }
    [[nodiscard]] AppDatabase &database() { return *m_database; }
    [[nodiscard]] SyncService &service() { return *m_service; }
    [[nodiscard]] QString folder() const { return m_dir.path(); }

    [[nodiscard]] DeploymentSettings settings() const {
        DeploymentSettings settings;
        settings.endpoint = m_server.endpoint().toString();
        settings.signingConstant = QString::fromLatin1(fixtureSigningConstant);
        settings.contactAddress = QString::fromLatin1(fixtureContactAddress);
        settings.networkTimeoutMs = 20000;
        return settings;
    }

    // The worker has finished its jobs and its closing steps. Waits in an event
    // loop that wakes at each event (QTest::qWaitFor sleeps between its looks,
    // which every database round trip of the closing steps would pay for).
    bool waitIdle() {
        if (!m_service->running())
            return true;
        QEventLoop loop;
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        QObject::connect(m_service, &SyncService::runningChanged, &loop, [this, &loop] {
            if (!m_service->running())
                loop.quit();
        });
        loop.exec();
        return !m_service->running();
    }

    // The "s" texts of the posts that asked for rows (not counts), in order.
    [[nodiscard]] QStringList rowPosts() const { return postsOf(false); }
    [[nodiscard]] QStringList countPosts() const { return postsOf(true); }

    // The request list inside a payload text.
    static QString requestOf(const QString &syncText) {
        return syncText.mid(syncText.indexOf(QLatin1String("\"request\":")));
    }
    static int pageOf(const QString &syncText) {
        const qsizetype at = syncText.indexOf(QLatin1String("\"page\":")) + 7;
        return syncText.mid(at, syncText.indexOf(u',', at) - at).toInt();
    }
    static bool isCount(const QString &syncText) {
        return syncText.contains(QLatin1String("\"count\":true"));
    }

private:
    QStringList postsOf(bool count) const {
        QStringList posts;
        for (const QString &text : m_server.syncTexts()) {
            if (isCount(text) == count)
                posts += text;
        }
        return posts;
    }

    QTemporaryDir m_dir;
    FixtureContentServer m_server;
    AppDatabase *m_database = nullptr;
    SyncService *m_service = nullptr;
};
