/*
 * Keeps loaded texts matched to entries by index, so a read runs just the loaders it has not yet
 * reached.
 */
#include "core/licenseregistry.h"

void LicenseRegistry::add(QStringList packages, std::function<QString()> loadText) {
    m_entries.append({std::move(packages), std::move(loadText)});
}

QList<std::pair<QStringList, QString>> LicenseRegistry::read() {
    for (qsizetype i = m_loaded.size(); i < m_entries.size(); ++i)
        m_loaded.append({m_entries[i].packages, m_entries[i].loadText()});
    return m_loaded;
}
