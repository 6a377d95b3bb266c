#include "core/appdatastore.h"

#include "core/apperror.h"
#include "core/hex.h"
#include "core/keyvaluestore.h"
#include "core/logging.h"
#include "core/services.h"

namespace {

const QString storeName = QStringLiteral("appData");
const QString baseHashKey = QStringLiteral("baseHash");
const QString roleKey = QStringLiteral("role");

const QString &userRoleDigest() {
    static const QString digest = md5Hex(QStringLiteral("user"));
    return digest;
}
const QString &teamRoleDigest() {
    static const QString digest = md5Hex(QStringLiteral("team"));
    return digest;
}
const QString &adminRoleDigest() {
    static const QString digest = md5Hex(QStringLiteral("admin"));
    return digest;
}

bool isBaseHash(const QString &text) {
    if (text.size() != 32)
        return false;
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

} // namespace

AppDataStore::AppDataStore(KeyValueStore *store, UuidSource makeUuid)
    : m_store(store), m_makeUuid(std::move(makeUuid)) {
    if (!m_store)
        throw ArgumentError(QStringLiteral("AppDataStore needs an open store"));
}

QString AppDataStore::installationBaseHash() {
    if (m_cachedBaseHash)
        return *m_cachedBaseHash;
    std::optional<QString> baseHash = m_store->getString(baseHashKey);
    // The server refuses every request whose identifier is not one, for ever:
    // a stored value of another form is replaced.
    if (baseHash && !isBaseHash(*baseHash)) {
        qCWarning(lcCore).noquote() << QStringLiteral(
                                           "The stored installation identifier \"%1\" is not 32 lower-case "
                                           "hexadecimal digits; a new one replaces it")
                                           .arg(excerpt(*baseHash));
        baseHash.reset();
    }
    if (!baseHash) {
        // The digest of the 36-character text form, not of the 16 bytes.
        const QString uuidText = m_makeUuid().toString(QUuid::WithoutBraces).toLower();
        baseHash = md5Hex(uuidText);
    }
    m_cachedBaseHash = baseHash;
    m_store->setString(baseHashKey, *baseHash);
    return *baseHash;
}

QString AppDataStore::storedRole() const {
    return m_store->getString(roleKey).value_or(userRoleDigest());
}

bool AppDataStore::isAdmin() const {
    return storedRole() == adminRoleDigest();
}

bool AppDataStore::isTeam() const {
    return storedRole() == teamRoleDigest();
}

bool AppDataStore::isPrivileged() const {
    return isAdmin() || isTeam();
}

QCoro::Task<void> AppDataStore::logSessionBaseHash() {
    (void)installationBaseHash();
    qCDebug(lcCore).noquote() << "Session baseHash initialized: " +
                                     m_store->getString(baseHashKey).value_or(QString());
    co_return;
}

void AppDataStore::resetAppData() {
    // Taken through installationBaseHash(), not from the cache alone: after an
    // earlier reset in this run the cache is empty, and the identifier must
    // survive a second reset as well.
    const QString baseHash = installationBaseHash();
    m_store->clear();
    m_store->setString(baseHashKey, baseHash);
    m_cachedBaseHash.reset();
}

AppDataStore *appDataStore() {
    return Services::global().obtain<AppDataStore>([] {
        KeyValueStore *store = keyValueBox(storeName);
        if (!store)
            throw AppError(QStringLiteral("The store \"appData\" is not open"));
        return std::make_unique<AppDataStore>(store);
    });
}
