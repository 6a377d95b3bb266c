#pragma once

#include "calendar/calendarday.h"
#include "core/actionstatus.h"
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
    // Worked out again from the current fields, for the date header.
    Q_PROPERTY(SeasonType::Season seasonOf READ seasonOf NOTIFY changed)
    Q_PROPERTY(bool isSunday READ isSunday NOTIFY changed)
    Q_PROPERTY(CopticDate easterDate READ easterDate NOTIFY changed)
    Q_PROPERTY(QDateTime gregorianDateTime READ gregorianDateTime NOTIFY changed)
    // The Coptic date in the interface locale's catalog; follows the day and the locale.
    Q_PROPERTY(QString copticDateText READ copticDateTextNow NOTIFY copticDateTextChanged)
    // The day pick's outcome (pickDay).
    Q_PROPERTY(ActionStatus *dayPick READ dayPick CONSTANT)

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
    [[nodiscard]] Season seasonOf() const { return m_day.seasonOf(); }
    [[nodiscard]] bool isSunday() const { return m_day.isSunday(); }
    [[nodiscard]] CopticDate easterDate() const { return m_day.easterDate(); }
    [[nodiscard]] QDateTime gregorianDateTime() const { return m_day.gregorianDateTime(); }
    // The Coptic date in that catalog's locale. Empty for a null catalog.
    [[nodiscard]] QString copticDateText(AppLocalizations *catalog) const;
    [[nodiscard]] QString copticDateTextNow() const;

    // The date picker's action: the picked date becomes the current day
    // (computeCalendarDay); dayPick reports when its lectionary day is known, or
    // the failure.
    Q_INVOKABLE void pickDay(QDate date);
    [[nodiscard]] ActionStatus *dayPick() const { return m_dayPick; }

signals:
    void changed();
    void copticDateTextChanged();

private:
    // request: the number of the request, from m_latestRequest.
    QCoro::Task<void> computeDay(QDateTime dateTime, bool withReadingDay, quint64 request);
    void setDay(const CalendarDay &day);

    ActionStatus *m_dayPick;
    CalendarDay m_day;
    quint64 m_latestRequest = 0;
};

// The application's one CalendarService, registered on first use.
[[nodiscard]] CalendarService *calendarService();
