#include "core/keyvaluestore.h"

#include "core/apperror.h"
#include "core/jsonnumber.h"
#include "core/logging.h"
#include "core/services.h"
#include "core/setaside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// U+FEFF in UTF-8. Qt's JSON reader drops it from the start of every text it
// reads, so a text that begins with it would come back shorter; written as the
// escape \uFEFF it is read back as it was. The three bytes can only be that
// character, and JSON has characters beyond ASCII only inside its texts.
const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray escapedByteOrderMark = QByteArrayLiteral("\\uFEFF");

QByteArray withEscapedByteOrderMarks(QByteArray json) {
    return json.replace(byteOrderMark, escapedByteOrderMark);
}

QJsonObject readOrSetAside(const QString &filePath) {
    QFile file(filePath);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCore) << "Cannot read store file" << filePath << file.errorString();
        return {};
    }
    QByteArray bytes = file.readAll();
    file.close();
    if (bytes.trimmed().isEmpty())
        return {};
    // A mark at the very start belongs to the file, not to a text; files that an
    // older version wrote may hold unescaped ones inside their texts.
    if (bytes.startsWith(byteOrderMark))
        bytes.remove(0, byteOrderMark.size());
    QJsonParseError parseError;
    const QJsonDocument document =
        QJsonDocument::fromJson(withEscapedByteOrderMarks(std::move(bytes)), &parseError);
    if (parseError.error == QJsonParseError::NoError && document.isObject())
        return document.object();

    const QString aside = setAside(filePath);
    if (!aside.isEmpty())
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
    return wholeNumberOf(m_values.value(key));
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

std::optional<QVariantList> KeyValueStore::getList(const QString &key) const {
    const QJsonValue value = m_values.value(key);
    if (!value.isArray())
        return std::nullopt;
    return value.toArray().toVariantList();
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

bool KeyValueStore::write() {
    QSaveFile file(m_filePath);
    const auto fail = [&](int error) {
        // QSaveFile often knows no more than "Unknown error"; the system's reason
        // (no space left, file too large) is the useful one.
        const QString reason = error != 0 ? qt_error_string(error) : file.errorString();
        file.cancelWriting();
        qCWarning(lcCore).noquote() << QStringLiteral("Cannot write the store %1 (%2): %3; the file was "
                                                      "left as it was")
                                           .arg(m_name, m_filePath, reason);
        if (m_onWriteFailure)
            m_onWriteFailure(reason);
        return false;
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fail(errno);
    file.setPermissions(ownerOnly);
    const QByteArray bytes =
        withEscapedByteOrderMarks(QJsonDocument(m_values).toJson(QJsonDocument::Indented));
    // Qt 6.4's commit() reports success although a buffered write failed, and
    // would put a short or empty file in place of the old one: the write is
    // checked here, before anything replaces the file.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(errno);
    errno = 0;
    if (!file.commit())
        return fail(errno);
    QFile::setPermissions(m_filePath, ownerOnly);
    return true;
}

KeyValueStores::KeyValueStores(QString directory, QObject *parent)
    : QObject(parent), m_directory(std::move(directory)) {
    if (m_directory.isEmpty())
        m_directory = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

KeyValueStores::~KeyValueStores() = default;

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
    store->setWriteFailureHandler([this, name](const QString &reason) { emit writeFailed(name, reason); });
    KeyValueStore *raw = store.get();
    m_stores.emplace(name, std::move(store));
    return raw;
}

QCoro::Task<KeyValueStore *> openKeyValueBox(QString name) {
    auto *stores =
        Services::global().obtain<KeyValueStores>([] { return std::make_unique<KeyValueStores>(); });
    co_return stores->open(name);
}

KeyValueStore *keyValueBox(const QString &name) {
    auto *stores = Services::global().find<KeyValueStores>();
    return stores ? stores->box(name) : nullptr;
}
