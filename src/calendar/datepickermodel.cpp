/*
 * Shows one month as a fixed grid of cells and keeps a selected day until accept or pick hands a
 * date to the calendar service. The shown month and the selected day are the whole state: a cell's
 * date and texts are worked out from them and the catalog's locale when asked for. Changes go
 * through setShownMonth and setSelected, which clamp to the picker's range, do nothing when the
 * value stays the same, and otherwise emit the signals and refresh the cells.
 */
#include "calendar/datepickermodel.h"

#include "calendar/calendarservice.h"
#include "core/logging.h"
#include "l10n/localeformat.h"
#include "l10n/localizations.h"

#include <algorithm>

namespace {

QDate firstOfMonth(QDate date) {
    return QDate(date.year(), date.month(), 1);
}

// An invalid date, such as the service's day before its first computation, becomes today before
// the clamp, so the selection is a real day within the range.
QDate clampedIntoRange(QDate date) {
    if (!date.isValid())
        date = QDate::currentDate();
    return std::clamp(date, DatePickerModel::firstDate(), DatePickerModel::lastDate());
}

} // namespace

DatePickerModel::DatePickerModel(QObject *parent) : QAbstractListModel(parent) {
    connect(localizations(), &Localizations::catalogChanged, this, [this] {
        // Titles and names are written in the locale, and selectedRow is counted from the locale's
        // first weekday, so it can change although the selected day does not.
        emit localeChanged();
        emit shownMonthChanged();
        emit selectionChanged();
        // The week may begin on another day in the new language.
        cellsChanged({DayTextRole, AccessibleNameRole, InMonthRole, SelectableRole, SelectedRole, TodayRole});
    });
    reset();
}

int DatePickerModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : cellCount;
}

QVariant DatePickerModel::data(const QModelIndex &index, int role) const {
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const QDate date = dateAt(index.row());
    // Comparing month numbers is enough: the grid begins at most six days before the month and
    // ends within the next one, so the same month of another year cannot appear.
    const bool inMonth = date.month() == m_shownMonth.month();
    switch (role) {
    case DayTextRole:
        return inMonth ? formatDate(localeName(), date, u"d") : QString();
    case AccessibleNameRole:
        return inMonth ? formatDate(localeName(), date, u"yMMMMEEEEd") : QString();
    case InMonthRole:
        return inMonth;
    case SelectableRole:
        // The range ends on the first of a month: with January 2030 shown, only the cell of the
        // 1st is selectable.
        return inMonth && date >= firstDate() && date <= lastDate();
    case SelectedRole:
        return inMonth && date == m_selected;
    case TodayRole:
        return date == QDate::currentDate();
    default:
        return {};
    }
}

QHash<int, QByteArray> DatePickerModel::roleNames() const {
    return {{DayTextRole, "dayText"},   {AccessibleNameRole, "accessibleName"},
            {InMonthRole, "inMonth"},   {SelectableRole, "selectable"},
            {SelectedRole, "selected"}, {TodayRole, "today"}};
}

QString DatePickerModel::localeName() const {
    return localizationsOf().localeName();
}

// Steps back from the 1st to the nearest first day of the week, 0 to 6 days. May 2024 begins on a
// Wednesday (3); with weeks from Sunday (7) the step is (3 - 7 + 7) % 7 = 3, giving April 28.
// Adding 7 keeps the remainder from going negative.
QDate DatePickerModel::gridStart() const {
    const int first = firstDayOfWeek(localeName());
    return m_shownMonth.addDays(-((m_shownMonth.dayOfWeek() - first + 7) % 7));
}

QDate DatePickerModel::dateAt(int row) const {
    return gridStart().addDays(row);
}

QString DatePickerModel::monthTitle() const {
    return formatDate(localeName(), m_shownMonth, u"yMMMM");
}

bool DatePickerModel::canShowPrevious() const {
    return m_shownMonth > firstOfMonth(firstDate());
}

bool DatePickerModel::canShowNext() const {
    return m_shownMonth < firstOfMonth(lastDate());
}

QStringList DatePickerModel::weekdayNames() const {
    QStringList names;
    // Any week will do: 2024-01-01 is a Monday.
    const QDate monday(2024, 1, 1);
    const int first = firstDayOfWeek(localeName());
    // With Sunday (7) first, column 0 is Monday plus 6 days, a Sunday, and column 1 wraps round to
    // Monday.
    for (int column = 0; column < 7; ++column)
        names += formatDate(localeName(), monday.addDays((first - 1 + column) % 7), u"EEEEE");
    return names;
}

QString DatePickerModel::selectedText() const {
    return formatDate(localeName(), m_selected, u"yMMMEd");
}

int DatePickerModel::selectedRow() const {
    if (firstOfMonth(m_selected) != m_shownMonth)
        return -1;
    return int(gridStart().daysTo(m_selected));
}

void DatePickerModel::cellsChanged(const QList<int> &roles) {
    emit dataChanged(index(0), index(cellCount - 1), roles);
}

void DatePickerModel::setShownMonth(QDate month) {
    // Reduced to the first of the month, because gridStart counts from that day and selectedRow
    // compares against it.
    month = std::clamp(firstOfMonth(month), firstOfMonth(firstDate()), firstOfMonth(lastDate()));
    if (month == m_shownMonth)
        return;
    m_shownMonth = month;
    emit shownMonthChanged();
    // The selected cell may have come into view or left it.
    emit selectionChanged();
    cellsChanged({DayTextRole, AccessibleNameRole, InMonthRole, SelectableRole, SelectedRole, TodayRole});
}

void DatePickerModel::setSelected(QDate date) {
    date = clampedIntoRange(date);
    if (date == m_selected)
        return;
    m_selected = date;
    emit selectionChanged();
    // Sent for the whole grid, which covers both the cell that loses the selection and the one
    // that gains it.
    cellsChanged({SelectedRole});
}

void DatePickerModel::reset() {
    const QDate current = clampedIntoRange(calendarService()->gregorianDate());
    setSelected(current);
    setShownMonth(current);
}

void DatePickerModel::showPreviousMonth() {
    setShownMonth(m_shownMonth.addMonths(-1));
}

void DatePickerModel::showNextMonth() {
    setShownMonth(m_shownMonth.addMonths(1));
}

void DatePickerModel::select(int row) {
    if (row < 0 || row >= cellCount)
        return;
    const QDate date = dateAt(row);
    if (date.month() != m_shownMonth.month() || date < firstDate() || date > lastDate())
        return;
    setSelected(date);
}

void DatePickerModel::moveSelection(int days) {
    // The month is taken from m_selected after the clamp: a week on from 2029-12-28 stops at
    // 2030-01-01, and January 2030 is shown.
    setSelected(m_selected.addDays(days));
    setShownMonth(m_selected);
}

bool DatePickerModel::handleKey(int key, bool rightToLeft) {
    switch (key) {
    case Qt::Key_Left:
        moveSelection(rightToLeft ? 1 : -1);
        return true;
    case Qt::Key_Right:
        moveSelection(rightToLeft ? -1 : 1);
        return true;
    case Qt::Key_Up:
        moveSelection(-7);
        return true;
    case Qt::Key_Down:
        moveSelection(7);
        return true;
    case Qt::Key_PageUp:
        // Paging leaves the selection where it was, so the next arrow key moves from the selected
        // day and brings its month back.
        showPreviousMonth();
        return true;
    case Qt::Key_PageDown:
        showNextMonth();
        return true;
    default:
        return false;
    }
}

void DatePickerModel::accept() {
    pick(m_selected.year(), m_selected.month(), m_selected.day());
}

bool DatePickerModel::pick(int year, int month, int day) {
    const QDate date(year, month, day);
    if (!date.isValid() || date < firstDate() || date > lastDate()) {
        qCDebug(lcCalendar) << "No day picked outside the picker's range:" << year << month << day;
        return false;
    }
    // True means only that the day was handed over; the outcome is reported by the service's
    // dayPick.
    calendarService()->pickDay(date);
    return true;
}
