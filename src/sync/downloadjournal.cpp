/*
 * Keeps two string lists in a key-value store: downloads to resume, each a JSON text of a request
 * and its status, and the book sets recorded as complete in a given state. A kept text is its own
 * identity: keep() adds it once, kept() returns it beside the parsed request, and release()
 * removes it by the same text. completeSetsOf() works out from a request alone which table and
 * book pairs it asks for whole, in the form recordComplete() takes. Without a store, lookups find
 * nothing and changes do nothing.
 */
#include "sync/downloadjournal.h"

#include "core/keyvaluestore.h"
#include "core/logging.h"
#include "data/table.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString keptKey = QStringLiteral("pendingDownloads");
const QString completeKey = QStringLiteral("completeBookDownloads");

// One compact JSON text per triple, so that isComplete() can compare whole strings: table section,
// key b1 and state "31 t" give ["section","b1","31 t"].
QString completeEntry(const QString &table, const QString &bookKey, const QString &state) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{table, bookKey, state}).toJson(QJsonDocument::Compact));
}

// The entry's table and book key, or an empty pair for one that is not an entry.
std::pair<QString, QString> setOfEntry(const QString &entry) {
    const QJsonArray parts = QJsonDocument::fromJson(entry.toUtf8()).array();
    if (parts.size() != 3)
        return {};
    return {parts[0].toString(), parts[1].toString()};
}

// The per-book groups below a filter node: a group holding a condition that
// names a book's lines ("table"); complete when that condition is its only one.
void collectBookGroups(const OrderedJson &node, const QString &table,
                       QList<std::pair<QString, QString>> &sets) {
    if (const auto *items = node.asArray()) {
        for (const OrderedJson &item : *items)
            collectBookGroups(item, table, sets);
        return;
    }
    const OrderedJson *conditions = node.member(u"filter");
    if (!conditions || !conditions->asArray())
        return;
    for (const OrderedJson &condition : *conditions->asArray()) {
        const OrderedJson *book = condition.member(u"table");
        if (book && book->asString()) {
            // A group holding only {"table": "b1"} yields the pair of the table and b1. With a
            // second condition beside it the group asks for just part of the book, so nothing is
            // added, and the search goes no deeper either way.
            if (conditions->asArray()->size() == 1)
                sets.append({table, *book->asString()});
            return;
        }
    }
    // No condition here names a book, so this is an outer group whose conditions may be groups
    // themselves.
    collectBookGroups(*conditions, table, sets);
}

} // namespace

DownloadJournal::DownloadJournal(KeyValueStore *store) : m_store(store) {}

DownloadJournal DownloadJournal::appData() {
    return DownloadJournal(keyValueBox(QStringLiteral("appData")));
}

QString DownloadJournal::textOf(const SyncRequest &request, int status) {
    OrderedJson kept = OrderedJson::object();
    kept.insert(QStringLiteral("status"), status).insert(QStringLiteral("request"), request);
    return kept.toJson();
}

QList<DownloadJournal::Kept> DownloadJournal::kept() {
    QList<Kept> downloads;
    if (!m_store)
        return downloads;
    // The loop runs over its own copy of the list, so release() may rewrite the stored one
    // meanwhile.
    for (const QString &text : m_store->getStringList(keptKey).value_or(QStringList())) {
        const std::optional<OrderedJson> kept = OrderedJson::fromJson(text);
        const OrderedJson *status = kept ? kept->member(u"status") : nullptr;
        const OrderedJson *request = kept ? kept->member(u"request") : nullptr;
        if (!status || !request || !request->asArray() || !status->asInteger()) {
            // Left in place, it would hold the prunes off for good.
            qCWarning(lcSync).noquote() << "A kept download that cannot be read is dropped";
            release(text);
            continue;
        }
        downloads.append({text, *request->asArray(), int(*status->asInteger())});
    }
    return downloads;
}

bool DownloadJournal::hasKept() const {
    return m_store && !m_store->getStringList(keptKey).value_or(QStringList()).isEmpty();
}

bool DownloadJournal::keep(const QString &text) {
    if (!m_store)
        return false;
    QStringList texts = m_store->getStringList(keptKey).value_or(QStringList());
    // A text already in the list counts as kept, without another write.
    if (texts.contains(text))
        return true;
    texts.append(text);
    if (m_store->setStringList(keptKey, texts))
        return true;
    qCWarning(lcSync) << "A download could not be kept for resuming: the store cannot be written";
    return false;
}

void DownloadJournal::release(const QString &text) {
    if (!m_store)
        return;
    QStringList texts = m_store->getStringList(keptKey).value_or(QStringList());
    if (texts.removeAll(text) == 0)
        return;
    // The last release removes the key itself instead of storing an empty list.
    if (texts.isEmpty())
        m_store->remove(keptKey);
    else
        m_store->setStringList(keptKey, texts);
}

void DownloadJournal::dropKept() {
    if (m_store && m_store->contains(keptKey))
        m_store->remove(keptKey);
}

// 31 lines changed at "t" give "31 t"; an unknown count gives "- t", which stays distinct from "0
// t" for a book without lines.
QString DownloadJournal::bookState(const std::optional<qint64> &lines, const QString &changedAt) {
    return (lines ? QString::number(*lines) : QStringLiteral("-")) + u' ' + changedAt;
}

// The state must match exactly: a different line count or change time makes the set count as
// incomplete.
bool DownloadJournal::isComplete(const QString &table, const QString &bookKey, const QString &state) const {
    return m_store && m_store->getStringList(completeKey)
                          .value_or(QStringList())
                          .contains(completeEntry(table, bookKey, state));
}

void DownloadJournal::recordComplete(const QString &table, const QString &bookKey, const QString &state) {
    if (!m_store)
        return;
    QStringList entries = m_store->getStringList(completeKey).value_or(QStringList());
    const QString entry = completeEntry(table, bookKey, state);
    if (entries.contains(entry))
        return;
    // A table and book pair has one state at a time, so its older entry goes before the new one is
    // added.
    entries.removeIf(
        [set = std::pair(table, bookKey)](const QString &other) { return setOfEntry(other) == set; });
    entries.append(entry);
    m_store->setStringList(completeKey, entries);
}

QList<std::pair<QString, QString>> completeSetsOf(const SyncRequest &request) {
    QList<std::pair<QString, QString>> sets;
    for (const OrderedJson &item : request) {
        const OrderedJson *object = item.member(u"object");
        if (!object || !object->asString())
            continue;
        const QString name = *object->asString();
        const OrderedJson *filter = item.member(u"filter");
        // A name that is no table is taken as a book key, and its lines are whole only when no
        // filter narrows them.
        if (!tableKindNamed(name)) {
            if (!filter)
                sets.append({QStringLiteral("book_contents"), name});
        } else if ((name == QLatin1String("section") || name == QLatin1String("responses")) && filter) {
            collectBookGroups(*filter, name, sets);
        }
    }
    return sets;
}
