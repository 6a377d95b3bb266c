#pragma once

#include "sync/syncrequests.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class KeyValueStore;

// What the sync keeps in the "appData" store across runs, so that no download
// cut short is forgotten:
//  - the request list of every download begun and not yet stored to its last
//    page, written (atomically, as every store write is) before its first page
//    is asked for and removed after its last one is stored. The date cursors
//    come from the rows already stored, so without it the rows of the pages
//    that never came would not be asked for again;
//  - per book, the state of its book row (its `lines` and change time) at which
//    all of its lines, or all the sections or responses they use, last came in
//    a download that finished: the request builders ask for all of them again
//    to heal what looks like a gap only once per state of the book.
// A journal without a store keeps nothing and finds nothing kept.
class DownloadJournal {
public:
    // A download kept for resuming: its request list and status, and the text
    // it is kept under.
    struct Kept {
        QString text;
        SyncRequest request;
        int status = 0;
    };

    explicit DownloadJournal(KeyValueStore *store);
    // The journal in the opened "appData" store (keeps nothing while it is not open).
    [[nodiscard]] static DownloadJournal appData();

    // The text a download is kept under.
    [[nodiscard]] static QString textOf(const SyncRequest &request, int status);

    // The kept downloads in the order they were kept; one that cannot be read
    // (an edited file) is dropped, with a log line.
    [[nodiscard]] QList<Kept> kept();
    [[nodiscard]] bool hasKept() const;
    // False (with a log line) when the store could not be written.
    bool keep(const QString &text);
    void release(const QString &text);
    // The reset: nothing is resumed any more.
    void dropKept();

    // The state of a book row, compared as a text.
    [[nodiscard]] static QString bookState(const std::optional<qint64> &lines, const QString &changedAt);
    // Whether all the rows of that kind ("book_contents", "section", "responses")
    // of the book's lines came at this state of the book.
    [[nodiscard]] bool isComplete(const QString &table, const QString &bookKey, const QString &state) const;
    void recordComplete(const QString &table, const QString &bookKey, const QString &state);

private:
    KeyValueStore *m_store;
};

// The (table, book key) pairs of which a request asks for every row: a book's
// lines item without a filter, a book's group of the sections or responses item
// without a date condition.
[[nodiscard]] QList<std::pair<QString, QString>> completeSetsOf(const SyncRequest &request);
