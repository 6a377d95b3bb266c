#pragma once

#include "calendar/calendarday.h"
#include "l10n/applocalizations.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The application's current calendar day: today at start-up, or the day the
// user picked. Every field is null until the first computation; each later one
// replaces the whole day at once and emits changed().
class CalendarService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QDate gregorianDate READ gregorianDate NOTIFY changed)
    Q_PROPERTY(CopticDate copticDate READ copticDate NOTIFY changed)
    Q_PROPERTY(CopticDate nativity READ nativity NOTIFY changed)
    Q_PROPERTY(CopticDate easter READ easter NOTIFY changed)
    Q_PROPERTY(CopticDate earlyLentStart READ earlyLentStart NOTIFY changed)
    Q_PROPERTY(CopticDate earlyLentEnd READ earlyLentEnd NOTIFY changed)
    Q_PROPERTY(CopticDate lentStart READ lentStart NOTIFY changed)
    Q_PROPERTY(CopticDate pentecostEnd READ pentecostEnd NOTIFY changed)
    Q_PROPERTY(SeasonType::Season season READ season NOTIFY changed)
    Q_PROPERTY(int dayId READ dayId NOTIFY changed)
    // An int, or null when the day has no lectionary day.
    Q_PROPERTY(QVariant readingDayId READ readingDayIdValue NOTIFY changed)

public:
    // Not default-constructible: Qt 6.4's QML would build its own instance with
    // the default constructor rather than ask create() for the registered one.
    explicit CalendarService(QObject *parent);

    // The registered instance for QML, owned by the service registry.
    static CalendarService *create(QQmlEngine *, QJSEngine *);

    // Start-up's step: counts the lectionary days and, when the count is known,
    // computes the day of now. A database failure is logged, not thrown: the
    // day's dates are still computed, without a lectionary day.
    QCoro::Task<void> initCalendarService(QDateTime now = QDateTime::currentDateTime());

    // Makes the local date of dateTime the current day; completes once its
    // lectionary day is known. When several computations overlap, the most
    // recently requested day is the one that stays. A database failure is logged
    // and leaves readingDayId null.
    QCoro::Task<void> computeCalendarDay(QDateTime dateTime);

    [[nodiscard]] const CalendarDay &day() const { return m_day; }
    [[nodiscard]] QDate gregorianDate() const { return m_day.gregorianDate; }
    [[nodiscard]] CopticDate copticDate() const { return m_day.copticDate; }
    [[nodiscard]] CopticDate nativity() const { return m_day.nativity; }
    [[nodiscard]] CopticDate easter() const { return m_day.easter; }
    [[nodiscard]] CopticDate earlyLentStart() const { return m_day.earlyLentStart; }
    [[nodiscard]] CopticDate earlyLentEnd() const { return m_day.earlyLentEnd; }
    [[nodiscard]] CopticDate lentStart() const { return m_day.lentStart; }
    [[nodiscard]] CopticDate pentecostEnd() const { return m_day.pentecostEnd; }
    [[nodiscard]] Season season() const { return m_day.season; }
    [[nodiscard]] int dayId() const { return m_day.dayId; }
    [[nodiscard]] std::optional<int> readingDayId() const { return m_day.readingDayId; }
    [[nodiscard]] QVariant readingDayIdValue() const;

    // Worked out again from the current fields.
    Q_INVOKABLE [[nodiscard]] SeasonType::Season seasonOf() const { return m_day.seasonOf(); }
    Q_INVOKABLE [[nodiscard]] bool isSunday() const { return m_day.isSunday(); }
    Q_INVOKABLE [[nodiscard]] CopticDate easterDate() const { return m_day.easterDate(); }
    Q_INVOKABLE [[nodiscard]] QDateTime gregorianDateTime() const { return m_day.gregorianDateTime(); }
    // The Coptic date in that catalog's locale (a binding that passes L10n.catalog
    // is evaluated again when the locale changes). Empty for a null catalog.
    Q_INVOKABLE [[nodiscard]] QString copticDateText(AppLocalizations *catalog) const;

signals:
    void changed();

private:
    // request: the number of the request, from m_latestRequest.
    QCoro::Task<void> computeDay(QDateTime dateTime, bool withReadingDay, quint64 request);
    void setDay(const CalendarDay &day);

    CalendarDay m_day;
    quint64 m_latestRequest = 0;
};

// The application's one CalendarService, registered on first use.
[[nodiscard]] CalendarService *calendarService();
