#pragma once

#include "calendar/calendarday.h"
#include "reader/bookline.h"
#include "reader/readerlineview.h"
#include "reader/readingrequest.h"

#include <QCoroTask>
#include <QList>

class AppDatabase;

// The Bible's books are the sections of the Bible's book of lines; the
// lectionary numbers them from 1, and section 648 holds the first.
inline constexpr qint64 lectionaryBookSectionOffset = 647;

// A book's line views in line order: a heading before the first line and
// before each line whose section id differs from the last heading's, then the
// line itself, except that a line whose texts carry a reading request gives the
// views of the passages it asks for instead. `today` is the current calendar
// day, whose numbers and season a request for "today" takes. One malformed
// request fails the whole book (ArgumentError), as does a database failure.
// The database must outlive the task or the task fails with AppError.
[[nodiscard]] QCoro::Task<QList<ReaderLineView>> bookLineViews(AppDatabase &database, CalendarDay today,
                                                               QList<BookLine> lines);

// The passages of one request, each a title and its verses; `line` is the line
// that carried the request. A "kata" request reads the lectionary rows of its
// day and kind; an "import_bible" one its own range; any other type, and a
// "kata" whose date is neither "today" nor a number, gives nothing. Throws
// ArgumentError for a "kata" without kataType, readingTime or readingType, an
// "import_bible" without its range, and a "today" whose day number is null.
[[nodiscard]] QCoro::Task<QList<ReaderLineView>> loadDayReadings(AppDatabase &database, CalendarDay today,
                                                                 ReadingRequest request, BookLine line);

// One passage: a title line naming the book and the range in every language
// column (role comment, the carrying line's section; a missing section gives a
// title without names, and a failure while making it is logged and leaves it
// out), then the verses in line order with the carrying line's role and section.
[[nodiscard]] QCoro::Task<QList<ReaderLineView>> loadBiblePassage(AppDatabase &database, BookLine line,
                                                                  BibleRange range);
