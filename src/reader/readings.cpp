/*
 * Expands a loaded book into the views the reader shows, replacing a line that carries a request
 * with passages read from the database. bookLineViews walks the lines and hands a request to
 * loadDayReadings, which settles the day and the ranges and has loadBiblePassage read each range.
 * The queries are awaited one after another, so the views come out in line order. Each coroutine
 * guards the database with a QPointer, because it may be destroyed while the coroutine is
 * suspended.
 */
#include "reader/readings.h"

#include "core/apperror.h"
#include "core/logging.h"
#include "data/appdatabase.h"
#include "data/contentqueries.h"
#include "data/lectionaryqueries.h"

#include <QCoroFuture>
#include <QPointer>

#include <limits>

namespace {

const QString kata = QStringLiteral("kata");
const QString importBible = QStringLiteral("import_bible");
const QString todayDate = QStringLiteral("today");
// The reading type whose "today" takes the fixed day of the Coptic date.
constexpr qint64 fixedDayReadingType = 7;

// A bound of a lectionary passage as a range value: like the ranges of
// requests, a missing one counts as 0 and one beyond 32 bits is no number.
qint32 rangeValue(std::optional<qint64> value, const char *name) {
    const qint64 number = value.value_or(0);
    if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        throw ArgumentError(QStringLiteral("Reading passage: %1 %2 is not a number")
                                .arg(QString::fromLatin1(name))
                                .arg(number));
    return qint32(number);
}

// The offset turns a lectionary book number into the section id that loadBiblePassage looks up:
// BookID 3 gives 650. A null BookID counts as 0 before the offset is added, so it gives 647, not
// 0.
BibleRange rangeOf(const ReadingPassageRow &row) {
    return BibleRange{
        .bibleBookId = rangeValue(row.bookID.value_or(0) + lectionaryBookSectionOffset, "BookID"),
        .startChapter = rangeValue(row.startChapter, "StartChapter"),
        .endChapter = rangeValue(row.endChapter, "EndChapter"),
        .startVerse = rangeValue(row.startVerse, "StartVerse"),
        .endVerse = rangeValue(row.endVerse, "EndVerse"),
    };
}

// The whole text must be a decimal number. "12a", an empty text and "today" all give none instead
// of an error; the caller handles "today" itself.
std::optional<qint64> dayNumber(const std::optional<QString> &date) {
    if (!date)
        return std::nullopt;
    bool ok = false;
    const qint64 number = date->toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

// The title's texts: the Bible book's name and the range in each column, with
// the numbers of that column's locale.
Response titleTexts(const SectionData &section, const BibleRange &range) {
    const auto text = [&range](const std::optional<QString> &name, const char *code) {
        return std::optional<QString>(bibleReferenceText(name, range, QString::fromLatin1(code)));
    };
    return Response({
        .english = text(section.english(), "en"),
        .arabic = text(section.arabic(), "ar_eg"),
        .coptic = text(section.coptic(), "cop"),
        .german = text(section.german(), "de"),
        .french = text(section.french(), "fr"),
        .dutch = text(section.dutch(), "nl"),
        .spanish = text(section.spanish(), "es"),
        .italian = text(section.italian(), "it"),
        .turkish = text(section.turkish(), "tr"),
        .simplifiedChinese = text(section.simplifiedChinese(), "zh_Hans"),
        .traditionalChinese = text(section.traditionalChinese(), "zh_Hant"),
        .portuguese = text(section.portuguese(), "pt"),
        .urdu = text(section.urdu(), "ur"),
        .indonesian = text(section.indonesian(), "id"),
        .thai = text(section.thai(), "th"),
    });
}

Response verseTexts(const BibleVerseRow &row) {
    return Response({
        .responseId = row.responseId,
        .english = row.english,
        .arabic = row.arabic,
        .coptic = row.coptic,
        .german = row.german,
        .french = row.french,
        .dutch = row.dutch,
        .spanish = row.spanish,
        .italian = row.italian,
        .turkish = row.turkish,
        .simplifiedChinese = row.simplifiedChinese,
        .traditionalChinese = row.traditionalChinese,
        .portuguese = row.portuguese,
        .urdu = row.urdu,
        .indonesian = row.indonesian,
        .thai = row.thai,
        .bibleReference = row.bibleReference,
        .updatedAt = row.updatedAt,
    });
}

} // namespace

QCoro::Task<QList<ReaderLineView>> bookLineViews(AppDatabase &database, CalendarDay today,
                                                 QList<BookLine> lines) {
    // The reference alone would dangle if the database were destroyed during a suspension. The
    // pointer becomes null instead, so access after a co_await has to go through stillOpen(guard),
    // not through the parameter.
    QPointer<AppDatabase> guard(&database);
    QList<ReaderLineView> views;
    // Leaves an eighth more room than there are lines, for the headings: 800 lines reserve 900
    // views. This is only a starting capacity, since passages can add many more.
    views.reserve(lines.size() + lines.size() / 8);
    // A separate flag is needed because none is also a possible section id: a first line without a
    // section would otherwise equal the initial value and get no heading.
    bool haveSection = false;
    std::optional<qint64> sectionId;
    for (const BookLine &line : lines) {
        const std::optional<qint64> lineSectionId =
            line.section() ? line.section()->id() : std::optional<qint64>();
        // Compares with the last heading only, so a section that comes back gets a new one: ids 5,
        // 5, 7, 5 give headings before the first, third and fourth line.
        if (!haveSection || lineSectionId != sectionId) {
            haveSection = true;
            sectionId = lineSectionId;
            views.append(initLineView(initBookLine(line.response(), Role::sectionTitle,
                                                   {.lineId = line.lineId(),
                                                    .section = line.section(),
                                                    .readerController = line.readerController()}),
                                      true));
        }
        const std::optional<QString> reference =
            line.response() ? line.response()->bibleReference() : std::optional<QString>();
        // An empty text has to count as no request here; passed on, it would fail as invalid JSON
        // and take the whole book with it.
        if (!reference || reference->isEmpty()) {
            views.append(initLineView(line, false));
            continue;
        }
        const ReadingRequest request = readingRequestFromReference(*reference);
        const QList<ReaderLineView> readings =
            co_await loadDayReadings(stillOpen(guard), today, request, line);
        // The carrying line itself is not added, so a request that gives no readings leaves
        // nothing in its place. A heading already added for its section stays.
        views.append(readings);
    }
    co_return views;
}

// The request and the line are taken by value, so they live in the coroutine across its
// suspensions. The request is also a working copy, whose season and range are filled in below.
QCoro::Task<QList<ReaderLineView>> loadDayReadings(AppDatabase &database, CalendarDay today,
                                                   ReadingRequest request, BookLine line) {
    QPointer<AppDatabase> guard(&database);
    QList<ReaderLineView> views;
    // An unset type equals neither name, so it ends with an empty list just as an unknown one
    // does.
    if (request.type == kata) {
        std::optional<qint64> day = dayNumber(request.date);
        if (request.date == todayDate) {
            // Tested before readingDayId is looked at, so a day without a lectionary number can
            // still serve this reading type.
            if (request.readingType == fixedDayReadingType) {
                day = today.dayId;
            } else {
                if (!today.readingDayId)
                    throw ArgumentError(
                        QStringLiteral("Reading request for today: the day has no lectionary day"));
                day = *today.readingDayId;
            }
            // Replaces whatever kataType was stored, for the fixed day too. A request for "today"
            // can therefore leave it out, while one with a day number must bring its own.
            request.kataType = today.season;
        }
        // Comes before the check for missing fields, so a "kata" with an unusable date gives
        // nothing even when its other fields are absent.
        if (!day)
            co_return views;
        if (!request.kataType || !request.readingTime || !request.readingType)
            throw ArgumentError(
                QStringLiteral("Reading request \"kata\" without kataType, readingTime or readingType"));
        const QList<ReadingPassageRow> rows = co_await selectReadingPassages(
            stillOpen(guard), *day, qint64(*request.kataType), *request.readingTime, *request.readingType);
        // Passages are appended in the order of the rows. A bound that rangeOf refuses ends the
        // task, and the passages gathered before it are lost.
        for (const ReadingPassageRow &row : rows) {
            request.bibleRange = rangeOf(row);
            const QList<ReaderLineView> passage =
                co_await loadBiblePassage(stillOpen(guard), line, *request.bibleRange);
            views.append(passage);
        }
    } else if (request.type == importBible) {
        if (!request.bibleRange)
            throw ArgumentError(QStringLiteral("Reading request \"import_bible\" without its range"));
        views = co_await loadBiblePassage(stillOpen(guard), line, *request.bibleRange);
    }
    co_return views;
}

QCoro::Task<QList<ReaderLineView>> loadBiblePassage(AppDatabase &database, BookLine line, BibleRange range) {
    QPointer<AppDatabase> guard(&database);
    // The verses are read outside the try block: a failure here fails the passage, whereas one in
    // the title lookup below costs only the title.
    const QList<BibleVerseRow> verses = co_await selectBibleRange(
        database, range.bibleBookId, range.startChapter, range.endChapter, range.startVerse, range.endVerse);
    QList<ReaderLineView> views;
    views.reserve(verses.size() + 1);
    try {
        // The range's book id is itself a section id, so the same number that selects the verses
        // also finds the book's names.
        const std::optional<SectionData> found =
            co_await findSectionById(stillOpen(guard), range.bibleBookId);
        const SectionData section = found.value_or(SectionData());
        qCDebug(lcReader).noquote() << QStringLiteral("Loading reading from book ") +
                                           bibleReferenceText(section.english(), range, QStringLiteral("en"));
        // Added before the verses and without regard to their number, so a range that matches no
        // verse still shows its title.
        views.append(initLineView(
            initBookLine(titleTexts(section, range), Role::comment,
                         {.section = line.section(), .readerController = line.readerController()}),
            false));
    } catch (const std::exception &error) {
        qCDebug(lcReader).noquote() << QStringLiteral("Error loading section title: ") + errorText(error);
    }
    // A verse's own bibleReference is copied into its texts but not followed: these views are made
    // directly and do not pass through bookLineViews again.
    for (const BibleVerseRow &row : verses) {
        views.append(initLineView(initBookLine(verseTexts(row), line.role(),
                                               {.chapter = row.chapter,
                                                .verse = row.verse,
                                                .section = line.section(),
                                                .readerController = line.readerController()}),
                                  false));
    }
    co_return views;
}
