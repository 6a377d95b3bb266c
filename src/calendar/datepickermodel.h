#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The date picker of the home screen's date header: one month as a grid of six
// weeks, the day under selection, and the hand-over of the chosen day to the
// calendar service. Qt Quick Controls 6.4 has no date picker; this one is ours,
// and every rule of it is here: the range 2010-01-01 to 2030-01-01, the week's
// first day and the names in the interface language. The day travels as a
// calendar date (year, month, day), never as a JavaScript Date, whose time zone
// could move it to another day.
//
// The 42 rows are the cells of the grid, a week per seven rows from the week's
// first day; showing another month or language changes their data, never the
// number of rows.
class DatePickerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY shownMonthChanged)
    Q_PROPERTY(bool canShowPrevious READ canShowPrevious NOTIFY shownMonthChanged)
    Q_PROPERTY(bool canShowNext READ canShowNext NOTIFY shownMonthChanged)
    // The narrow weekday names in the grid's column order.
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames NOTIFY localeChanged)
    // The day under selection, written out for the dialog's headline.
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectionChanged)
    // Its cell, or -1 while another month is shown.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectionChanged)
    Q_PROPERTY(int selectedYear READ selectedYear NOTIFY selectionChanged)
    Q_PROPERTY(int selectedMonth READ selectedMonth NOTIFY selectionChanged)
    Q_PROPERTY(int selectedDay READ selectedDay NOTIFY selectionChanged)

public:
    enum Roles {
        DayTextRole = Qt::UserRole + 1,
        // The whole date, weekday included, for screen readers.
        AccessibleNameRole,
        // The cell holds a day of the shown month; the others stay blank.
        InMonthRole,
        // The day lies within the range.
        SelectableRole,
        SelectedRole,
        TodayRole,
    };
    Q_ENUM(Roles)

    static constexpr int cellCount = 42;
    [[nodiscard]] static QDate firstDate() { return {2010, 1, 1}; }
    [[nodiscard]] static QDate lastDate() { return {2030, 1, 1}; }

    explicit DatePickerModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] QString monthTitle() const;
    [[nodiscard]] bool canShowPrevious() const;
    [[nodiscard]] bool canShowNext() const;
    [[nodiscard]] QStringList weekdayNames() const;
    [[nodiscard]] QString selectedText() const;
    [[nodiscard]] int selectedRow() const;
    [[nodiscard]] QDate selectedDate() const { return m_selected; }
    [[nodiscard]] int selectedYear() const { return m_selected.year(); }
    [[nodiscard]] int selectedMonth() const { return m_selected.month(); }
    [[nodiscard]] int selectedDay() const { return m_selected.day(); }
    // The first day of the shown month.
    [[nodiscard]] QDate shownMonth() const { return m_shownMonth; }
    [[nodiscard]] QDate dateAt(int row) const;

    // The picker opens: the calendar's current day is selected (moved into the
    // range when it lies outside) and its month shown.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void showPreviousMonth();
    Q_INVOKABLE void showNextMonth();
    // Selects the day of a cell of the shown month within the range.
    Q_INVOKABLE void select(int row);
    // Moves the selection by a number of days, kept within the range; the shown
    // month follows it.
    Q_INVOKABLE void moveSelection(int days);
    // A key on the grid: the arrows move by a day (mirrored when the grid runs
    // from right to left) or a week, Page Up and Page Down show the month before
    // or after. False for any other key.
    Q_INVOKABLE bool handleKey(int key, bool rightToLeft);
    // The user took the selected day.
    Q_INVOKABLE void accept();
    // Makes the day the calendar's current day. A day outside the range, or no
    // day at all, is refused (false) and changes nothing.
    Q_INVOKABLE bool pick(int year, int month, int day);

signals:
    void shownMonthChanged();
    void selectionChanged();
    void localeChanged();

private:
    void setShownMonth(QDate firstOfMonth);
    void setSelected(QDate date);
    void cellsChanged(const QList<int> &roles);
    [[nodiscard]] QDate gridStart() const;
    [[nodiscard]] QString localeName() const;

    QDate m_shownMonth;
    QDate m_selected;
};
