#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The state of the home screen's date header: the date line of the current
// calendar day and the name of its reading type, in the interface language.
// Both follow the calendar service (a new day, a picked day) and the catalog
// (a new interface language); the header itself holds no day of its own.
class DateHeaderState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY changed)
    Q_PROPERTY(QString readingTypeName READ readingTypeName NOTIFY changed)

public:
    explicit DateHeaderState(QObject *parent = nullptr);

    // The Gregorian day written out, a line break, the Coptic date text.
    [[nodiscard]] const QString &dateLine() const { return m_dateLine; }
    // The reading type of the season worked out again from the day's fields.
    [[nodiscard]] const QString &readingTypeName() const { return m_readingTypeName; }

signals:
    void changed();

private:
    void update();

    QString m_dateLine;
    QString m_readingTypeName;
};
