#pragma once

#include "core/keyvaluestore.h"
#include "core/services.h"
#include "l10n/localizations.h"
#include "settings/settingscontroller.h"

#include <QTemporaryDir>

#include <memory>

// A settings controller over a fresh "preferences" store in a temporary folder,
// loaded as at a first start, and a catalog scope of its own (English). Made
// anew for each test function; the registry is cleared after it.
class SettingsFixture {
public:
    SettingsFixture()
        : m_store(KeyValueStore::open(QStringLiteral("preferences"),
                                      m_dir.filePath(QStringLiteral("preferences.json")))),
          m_settings(std::make_unique<SettingsController>(m_store.get())),
          m_l10n(std::make_unique<Localizations>(nullptr)) {
        m_settings->load();
    }
    ~SettingsFixture() {
        m_settings.reset();
        m_l10n.reset();
        m_store.reset();
        Services::global().clear();
    }
    SettingsFixture(const SettingsFixture &) = delete;
    SettingsFixture &operator=(const SettingsFixture &) = delete;

    [[nodiscard]] SettingsController *settings() const { return m_settings.get(); }
    [[nodiscard]] Localizations *l10n() const { return m_l10n.get(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<KeyValueStore> m_store;
    std::unique_ptr<SettingsController> m_settings;
    std::unique_ptr<Localizations> m_l10n;
};
