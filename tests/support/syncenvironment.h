#pragma once

#include "core/keyvaluestore.h"
#include "core/services.h"
#include "data/appdatabase.h"
#include "fixtures/fixturecontentserver.h"
#include "support/awaitsync.h"
#include "sync/apiclient.h"
#include "sync/syncservice.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// What a sync needs, registered in the service registry as start-up would: the
// "appData" store (the installation identifier), a client of a fixture server
// on loopback, app.db in a temporary folder (or the given file) and the sync
// service over it. Everything is torn down again, once the worker is idle.
class SyncEnvironment {
public:
    explicit SyncEnvironment(SampleContent content = SampleContent::load(), QString databasePath = {}) {
        Services &services = Services::global();
        services.clear();
        services.put(std::make_unique<KeyValueStores>(m_dir.filePath("config")));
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

    // The worker has finished its jobs and its closing steps.
    bool waitIdle() {
        return QTest::qWaitFor([this] { return !m_service->running(); }, 30000);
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
