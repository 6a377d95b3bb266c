/*
 * Holds the current calendar day and recomputes it asynchronously, at start-up or for a picked
 * date. Both ways end in computeDay(), which fills in the dates, may await the database for the
 * reading day and passes the result to setDay(). Each request takes a number from m_latestRequest,
 * and a result is stored only while its number is still the latest. The service may be destroyed
 * during a wait, so the coroutines hold a QPointer to it and check it afterwards.
 */
#include "calendar/calendarservice.h"

#include "calendar/copticdatetext.h"
#include "calendar/lectionaryday.h"
#include "core/apperror.h"
#include "core/logging.h"
#include "core/qmlmodule.h"
#include "core/services.h"
#include "data/appdatabase.h"
#include "data/lectionaryqueries.h"
#include "l10n/localizations.h"

#include <QCoroFuture>
#include <QPointer>
#include <QQmlEngine>

CalendarService::CalendarService(QObject *parent) : QObject(parent), m_dayPick(new ActionStatus(this)) {
    // The text depends on both the day and the language, so a change of either announces it.
    connect(this, &CalendarService::changed, this, &CalendarService::copticDateTextChanged);
    connect(localizations(), &Localizations::catalogChanged, this, &CalendarService::copticDateTextChanged);
}

CalendarService *CalendarService::create(QQmlEngine *, QJSEngine *) {
    return qmlSingleton(calendarService());
}

QVariant CalendarService::readingDayIdValue() const {
    // Reaches QML as null, whereas an empty QVariant would be undefined.
    if (!m_day.readingDayId)
        return QVariant::fromValue(nullptr);
    return *m_day.readingDayId;
}

QString CalendarService::copticDateText(AppLocalizations *catalog) const {
    if (!catalog)
        return {};
    // The leading :: is needed because this member hides the free function of the same name.
    return ::copticDateText(m_day.copticDate, *catalog);
}

QString CalendarService::copticDateTextNow() const {
    return copticDateText(localizations()->catalog());
}

void CalendarService::pickDay(QDate date) {
    if (!date.isValid()) {
        // The co_return makes the lambda a coroutine, so the exception ends up in the tracked task
        // instead of leaving pickDay().
        m_dayPick->track([]() -> QCoro::Task<void> {
            throw ArgumentError(QStringLiteral("No date was picked"));
            co_return;
        }());
        return;
    }
    m_dayPick->track(computeCalendarDay(date.startOfDay()));
}

QCoro::Task<void> CalendarService::initCalendarService(QDateTime now) {
    QPointer<CalendarService> self(this);
    // Requested now, not once the count is in: a day picked meanwhile is later.
    const quint64 request = ++m_latestRequest;
    std::optional<qint64> count;
    bool counted = false;
    try {
        QPointer<AppDatabase> database = Services::global().find<AppDatabase>();
        if (!database)
            throw AppError(QStringLiteral("The database service is not available"));
        count = co_await countInternalDays(*database);
        counted = true;
    } catch (const AppError &error) {
        // A broken app.db must not keep the program from its window, where the
        // user can still reset it.
        qCWarning(lcCalendar).noquote()
            << QStringLiteral("Cannot count the lectionary days: ") + error.message();
    }
    if (!self)
        co_return;
    // A failed count still gives a day, only without its reading day; a count that came back empty
    // leaves the current day untouched.
    if (!counted) {
        co_await computeDay(now, false, request);
        co_return;
    }
    if (count)
        co_await computeDay(now, true, request);
}

// Not a coroutine itself, so the number is taken at the call. If start-up holds 1 and a pick then
// takes 2, the start-up result finds 1 != 2 and is dropped.
QCoro::Task<void> CalendarService::computeCalendarDay(QDateTime dateTime) {
    return computeDay(std::move(dateTime), true, ++m_latestRequest);
}

QCoro::Task<void> CalendarService::computeDay(QDateTime dateTime, bool withReadingDay, quint64 request) {
    QPointer<CalendarService> self(this);
    // The date is taken in local time, since a UTC time near midnight can fall on a neighbouring
    // local day.
    CalendarDay day = CalendarDay::ofDate(dateTime.toLocalTime().date());
    computeLectionaryDates(day);
    if (withReadingDay) {
        try {
            day.readingDayId = co_await computeReadingDayId(day, Services::global().find<AppDatabase>());
        } catch (const AppError &error) {
            qCWarning(lcCalendar).noquote()
                << QStringLiteral("Cannot look up the lectionary day: ") + error.message();
            day.readingDayId = std::nullopt;
        }
        if (!self)
            co_return;
    }
    // A computation that was overtaken by a later request leaves that one's day.
    if (request != m_latestRequest)
        co_return;
    setDay(day);
}

void CalendarService::setDay(const CalendarDay &day) {
    // An equal day, reading day included, emits nothing, so bindings are not evaluated again for
    // no change.
    if (day == m_day)
        return;
    m_day = day;
    emit changed();
}

CalendarService *calendarService() {
    return Services::global().obtain<CalendarService>(
        [] { return std::make_unique<CalendarService>(nullptr); });
}
