#pragma once

#include "settings/bookinfo.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The download button on the tile of a book that has local lines: pressing it
// downloads all of the book's lines, sections and responses again. While its
// download runs the button spins; afterwards its icon area is empty, unless the
// download failed: then the icon stays, so that a failure does not look like
// success.
class BookDownloadButtonState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The book, a BookInfo (the tile model's book role).
    Q_PROPERTY(QVariant book READ book WRITE setBook NOTIFY bookChanged)
    Q_PROPERTY(bool showIcon READ showIcon NOTIFY changed)
    Q_PROPERTY(bool downloading READ downloading NOTIFY changed)

public:
    explicit BookDownloadButtonState(QObject *parent = nullptr);

    [[nodiscard]] QVariant book() const { return QVariant::fromValue(m_book); }
    void setBook(const QVariant &book);
    [[nodiscard]] bool showIcon() const { return m_showIcon; }
    [[nodiscard]] bool downloading() const { return m_downloading; }

    // downloadThisBook; a press during a download queues another one, and the
    // button then follows the later one.
    Q_INVOKABLE void press();
    QCoro::Task<void> downloadThisBook();

signals:
    void bookChanged();
    void changed();

private:
    void set(bool showIcon, bool downloading);

    BookInfo m_book;
    bool m_showIcon = true;
    bool m_downloading = false;
    quint64 m_run = 0;
};
