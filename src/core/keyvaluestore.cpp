#include "core/keyvaluestore.h"

#include "core/apperror.h"
#include "core/logging.h"
#include "core/services.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QJsonObject readOrSetAside(const QString &filePath) {
    QFile file(filePath);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCore) << "Cannot read store file" << filePath << file.errorString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.trimmed().isEmpty())
        return {};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error == QJsonParseError::NoError && document.isObject())
        return document.object();

    const QString aside = filePath + QStringLiteral(".corrupt-") +
                          QDateTime::currentDateTimeUtc().toString("yyyyMMddTHHmmsszzz");
    if (QFile::rename(filePath, aside))
        qCWarning(lcCore) << "Store file" << filePath << "could not be parsed; kept as" << aside;
    else
        qCWarning(lcCore) << "Store file" << filePath << "could not be parsed nor set aside";
    return {};
}

} // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::open(const QString &name, const QString &filePath) {
    QJsonObject values = readOrSetAside(filePath);
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(name, filePath, std::move(values)));
    if (!QFileInfo::exists(filePath)) {
        QDir().mkpath(QFileInfo(filePath).absolutePath());
        if (!store->write())
            throw AppError(QStringLiteral("Cannot create the store file %1").arg(filePath));
    }
    return store;
}

KeyValueStore::KeyValueStore(QString name, QString filePath, QJsonObject values)
    : m_name(std::move(name)), m_filePath(std::move(filePath)), m_values(std::move(values)) {}

std::optional<bool> KeyValueStore::getBool(const QString &key) const {
    const QJsonValue value = m_values.value(key);
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::optional<qint64> KeyValueStore::getInt(const QString &key) const {
    const QJsonValue value = m_values.value(key);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Only whole numbers a double holds exactly count as integers.
    if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > 9007199254740992.0)
        return std::nullopt;
    return static_cast<qint64>(number);
}

std::optional<double> KeyValueStore::getDouble(const QString &key) const {
    const QJsonValue value = m_values.value(key);
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

std::optional<QString> KeyValueStore::getString(const QString &key) const {
    const QJsonValue value = m_values.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<QStringList> KeyValueStore::getStringList(const QString &key) const {
    const QJsonValue value = m_values.value(key);
    if (!value.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isString())
            return std::nullopt;
        list.append(item.toString());
    }
    return list;
}

bool KeyValueStore::setBool(const QString &key, bool value) {
    return setValue(key, value);
}
bool KeyValueStore::setInt(const QString &key, qint64 value) {
    return setValue(key, static_cast<double>(value));
}
bool KeyValueStore::setDouble(const QString &key, double value) {
    return setValue(key, value);
}
bool KeyValueStore::setString(const QString &key, const QString &value) {
    return setValue(key, value);
}
bool KeyValueStore::setStringList(const QString &key, const QStringList &value) {
    return setValue(key, QJsonArray::fromStringList(value));
}

bool KeyValueStore::remove(const QString &key) {
    if (!m_values.contains(key))
        return true;
    m_values.remove(key);
    return save();
}

bool KeyValueStore::clear() {
    m_values = QJsonObject();
    return save();
}

bool KeyValueStore::setValue(const QString &key, const QJsonValue &value) {
    if (m_values.value(key) == value && m_values.contains(key))
        return true;
    m_values.insert(key, value);
    return save();
}

KeyValueStore::Batch::~Batch() {
    if (--m_store.m_batchDepth == 0 && m_store.m_pending)
        m_store.save();
}

bool KeyValueStore::save() {
    if (m_batchDepth > 0) {
        m_pending = true;
        return true;
    }
    m_pending = false;
    return write();
}

bool KeyValueStore::write() const {
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcCore) << "Cannot write store" << m_name << file.errorString();
        return false;
    }
    file.setPermissions(ownerOnly);
    file.write(QJsonDocument(m_values).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        qCWarning(lcCore) << "Cannot write store" << m_name << file.errorString();
        return false;
    }
    QFile::setPermissions(m_filePath, ownerOnly);
    return true;
}

KeyValueStores::KeyValueStores(QString directory) : m_directory(std::move(directory)) {
    if (m_directory.isEmpty())
        m_directory = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

KeyValueStore *KeyValueStores::box(const QString &name) const {
    auto it = m_stores.find(name);
    return it == m_stores.end() ? nullptr : it->second.get();
}

KeyValueStore *KeyValueStores::open(const QString &name) {
    if (KeyValueStore *existing = box(name))
        return existing;
    if (m_directory.isEmpty())
        throw AppError(QStringLiteral("Unable to get application configuration directory"));
    auto store = KeyValueStore::open(name, QDir(m_directory).filePath(name + QStringLiteral(".json")));
    KeyValueStore *raw = store.get();
    m_stores.emplace(name, std::move(store));
    return raw;
}

QCoro::Task<KeyValueStore *> openKeyValueBox(QString name) {
    auto *stores = Services::global().put(std::make_unique<KeyValueStores>());
    co_return stores->open(name);
}

KeyValueStore *keyValueBox(const QString &name) {
    auto *stores = Services::global().find<KeyValueStores>();
    return stores ? stores->box(name) : nullptr;
}
