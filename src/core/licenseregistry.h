#pragma once

#include <QList>
#include <QString>

#include <functional>

// The licences of the components we ship (the toolkit's licence list). An
// entry's text is loaded only when the list is first read.
class LicenseRegistry {
public:
    struct Entry {
        QStringList packages;
        std::function<QString()> loadText;
    };

    void add(QStringList packages, std::function<QString()> loadText);
    [[nodiscard]] const QList<Entry> &entries() const { return m_entries; }
    // The packages and texts of all entries, loading each text on first read.
    [[nodiscard]] QList<std::pair<QStringList, QString>> read();

private:
    QList<Entry> m_entries;
    QList<std::pair<QStringList, QString>> m_loaded;
};
