#pragma once

#include <QCoroTask>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class KeyValueStore;

// The installation's own facts, kept in the store "appData": the installation
// identifier ("baseHash") that every request to the content server carries, the
// stored role ("role") and the first-launch flag ("isFirstLaunch").
//
// It sits in core rather than beside the account screens because the content-server
// client, a lower layer, signs every request with the identifier; it needs nothing
// but the key-value store and md5Hex.
class AppDataStore {
public:
    using UuidSource = std::function<QUuid()>;

    // The store must outlive this object. makeUuid gives a random version-4 UUID;
    // tests pass a fixed one.
    explicit AppDataStore(KeyValueStore *store, UuidSource makeUuid = &QUuid::createUuid);

    // The identifier: the MD5 digest of the text of a UUID made once per
    // installation. A stored value that is not 32 lower-case hexadecimal digits
    // is replaced by a new one.
    [[nodiscard]] QString installationBaseHash();

    // The stored role is the MD5 digest of a public word in a file the user owns:
    // anyone can write any of the three digests there. It is a display hint (which
    // books are listed), never a right; nothing security-relevant may rest on
    // isPrivileged(). The server decides what a request may see.
    [[nodiscard]] QString storedRole() const;
    [[nodiscard]] bool isAdmin() const;
    [[nodiscard]] bool isTeam() const;
    [[nodiscard]] bool isPrivileged() const;

    // Makes the identifier when it is missing and logs it for the session.
    QCoro::Task<void> logSessionBaseHash();
    // Erases every key but the identifier.
    void resetAppData();

private:
    KeyValueStore *m_store;
    UuidSource m_makeUuid;
    std::optional<QString> m_cachedBaseHash;
};

// The process-wide instance over the opened store "appData", made on first use.
// Throws AppError while that store has not been opened.
[[nodiscard]] AppDataStore *appDataStore();
