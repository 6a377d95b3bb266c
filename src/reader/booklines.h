#pragma once

#include "data/bookdata.h"
#include "reader/bookline.h"

#include <QCoroTask>
#include <QList>

class AppDatabase;

// Every stored line of a book as the reader's lines, in line order, each with a
// section object of its own (every field none when its section row is missing)
// and its texts (none when its responses row is missing). A book without an id
// is looked up as book -1. Fails with the database's failure, or with an
// ArgumentError when a stored role number names no role. The database must
// outlive the task.
[[nodiscard]] QCoro::Task<QList<BookLine>> selectBookLines(AppDatabase &database, BookData book);
