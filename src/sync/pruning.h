#pragma once

#include "data/response.h"
#include "data/sectiondata.h"

#include <QCoroTask>
#include <QList>

class AppDatabase;

// Removing what no longer belongs once a run of downloads is over: lines beyond
// their book's length, then sections and responses that no line refers to.
// Failures reach the caller.

// Responses deleted in one statement at most.
inline constexpr int responsesPerDelete = 900;

// Deletes, book by book (each its own statement), the lines above the book's
// `lines`, except those changed after the book row; gives how many went.
QCoro::Task<qint64> pruneOrphanedLines(AppDatabase &database);
// Deletes the sections that no line names and gives them.
QCoro::Task<QList<SectionData>> pruneSections(AppDatabase &database);
// Deletes the responses that no line uses, in statements of at most 900, all in
// one transaction, and gives them.
QCoro::Task<QList<Response>> pruneResponses(AppDatabase &database);
