#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <QCoroTask>

#include <functional>
#include <map>
#include <memory>
#include <optional>

// A named store of typed values (bool, integer, double, text, list of texts),
// one JSON object per file, written through with QSaveFile on every change.
// A value of another type than the one asked for reads as absent. Texts come
// back exactly as they were stored, a leading U+FEFF included.
class KeyValueStore {
public:
    // Opens the store in the given file, creating the file when it is missing.
    // A file that cannot be parsed is renamed aside ("<file>.corrupt-<time>") with
    // a log line and the store starts empty. Throws AppError only when the file
    // cannot be created at all.
    static std::unique_ptr<KeyValueStore> open(const QString &name, const QString &filePath);

    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] const QString &filePath() const { return m_filePath; }

    [[nodiscard]] bool contains(const QString &key) const { return m_values.contains(key); }
    [[nodiscard]] QStringList keys() const { return m_values.keys(); }

    [[nodiscard]] std::optional<bool> getBool(const QString &key) const;
    [[nodiscard]] std::optional<qint64> getInt(const QString &key) const;
    [[nodiscard]] std::optional<double> getDouble(const QString &key) const;
    [[nodiscard]] std::optional<QString> getString(const QString &key) const;
    [[nodiscard]] std::optional<QStringList> getStringList(const QString &key) const;
    // Any stored list, item by item, whatever each item's type (texts as QString,
    // numbers as double, objects as QVariantMap ...).
    [[nodiscard]] std::optional<QVariantList> getList(const QString &key) const;

    // Each setter writes the file before it returns; false (with a warning and a
    // call of the write-failure handler) when the file could not be written, in
    // which case the file keeps its previous content. The value stays set in
    // memory either way.
    bool setBool(const QString &key, bool value);
    bool setInt(const QString &key, qint64 value);
    bool setDouble(const QString &key, double value);
    bool setString(const QString &key, const QString &value);
    bool setStringList(const QString &key, const QStringList &value);
    bool remove(const QString &key);
    bool clear();

    // Holds back the writes of a run of changes (such as a load that writes its
    // defaults back) and writes the file once, when the last batch ends.
    class Batch {
    public:
        explicit Batch(KeyValueStore &store) : m_store(store) { ++m_store.m_batchDepth; }
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        KeyValueStore &m_store;
    };

    // Called after every failed write, with the reason.
    void setWriteFailureHandler(std::function<void(const QString &reason)> handler) {
        m_onWriteFailure = std::move(handler);
    }

private:
    KeyValueStore(QString name, QString filePath, QJsonObject values);
    bool setValue(const QString &key, const QJsonValue &value);
    bool save();
    bool write();

    QString m_name;
    QString m_filePath;
    QJsonObject m_values;
    int m_batchDepth = 0;
    bool m_pending = false;
    std::function<void(const QString &)> m_onWriteFailure;
};

// The open stores of the process, by name, in the configuration folder.
class KeyValueStores : public QObject {
    Q_OBJECT

public:
    // directory empty: the application's configuration folder.
    explicit KeyValueStores(QString directory = {}, QObject *parent = nullptr);
    ~KeyValueStores() override;

    [[nodiscard]] const QString &directory() const { return m_directory; }
    // The open store of that name, or nullptr when it has not been opened.
    [[nodiscard]] KeyValueStore *box(const QString &name) const;
    // Opens (or returns the already open) store of that name.
    KeyValueStore *open(const QString &name);

signals:
    // A store could not write its file (a full disk, a folder gone): what was
    // changed since its last good write lives only in memory.
    void writeFailed(const QString &store, const QString &reason);

private:
    QString m_directory;
    std::map<QString, std::unique_ptr<KeyValueStore>> m_stores;
};

// Opens the named store in the registry's KeyValueStores (registered on first use)
// and completes when its contents are loaded.
QCoro::Task<KeyValueStore *> openKeyValueBox(QString name);
// The already opened store of that name, or nullptr.
[[nodiscard]] KeyValueStore *keyValueBox(const QString &name);
