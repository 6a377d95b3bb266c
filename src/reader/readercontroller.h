#pragma once

#include "reader/transliterator.h"

#include <QCache>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <utility>

class QJSEngine;
class QQmlEngine;

// The reader's state that outlives one open book, shared by the line model, the
// line views and the reader's bars. One instance for the whole application, in
// the service registry and owned by it: QML gets it with C++ ownership, so an
// engine going away never deletes it. Nothing resets its fields when another
// book is opened.
class ReaderController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool quickSettingsVisible READ quickSettingsVisible WRITE setQuickSettingsVisible NOTIFY
                   quickSettingsVisibleChanged)
    Q_PROPERTY(bool topBarVisible READ topBarVisible WRITE setTopBarVisible NOTIFY topBarVisibleChanged)
    // A book id, or null when no book has been opened.
    Q_PROPERTY(QVariant currentBookId READ currentBookIdValue WRITE setCurrentBookIdValue NOTIFY
                   currentBookIdChanged)
    Q_PROPERTY(double readingProgressValue READ readingProgressValue WRITE setReadingProgressValue NOTIFY
                   readingProgressValueChanged)
    Q_PROPERTY(QList<Transliterator> transliterators READ transliterators WRITE setTransliterators NOTIFY
                   transliteratorsChanged)

public:
    // Starts with the transliterators of "arabic-t" and then "coptic-t". There is
    // no default constructor on purpose: QML would make a second instance of its
    // own with one, owned and deleted by the engine, instead of calling create().
    explicit ReaderController(QObject *parent);

    [[nodiscard]] static ReaderController *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    [[nodiscard]] bool quickSettingsVisible() const { return m_quickSettingsVisible; }
    void setQuickSettingsVisible(bool visible);

    [[nodiscard]] bool topBarVisible() const { return m_topBarVisible; }
    void setTopBarVisible(bool visible);

    [[nodiscard]] std::optional<qint64> currentBookId() const { return m_currentBookId; }
    void setCurrentBookId(std::optional<qint64> bookId);

    [[nodiscard]] double readingProgressValue() const { return m_readingProgressValue; }
    void setReadingProgressValue(double value);

    [[nodiscard]] const QList<Transliterator> &transliterators() const { return m_transliterators; }
    void setTransliterators(const QList<Transliterator> &transliterators);

    // The first transliterator of that column, or the empty one when there is none.
    [[nodiscard]] Transliterator transliteratorFor(const QString &column) const;

    // The text of a transliterated column made from its source text: empty when no
    // transliterator serves the column, otherwise what it makes of the text, kept
    // in a small cache because every redraw asks again. QML calls it as an
    // action (the result is its outcome); a line's shown text comes from the
    // line-view model's roles.
    Q_INVOKABLE [[nodiscard]] QString transliteratedText(const QString &column, const QString &text);

signals:
    void quickSettingsVisibleChanged();
    void topBarVisibleChanged();
    void currentBookIdChanged();
    void readingProgressValueChanged();
    void transliteratorsChanged();

private:
    [[nodiscard]] QVariant currentBookIdValue() const;
    void setCurrentBookIdValue(const QVariant &value);

    bool m_quickSettingsVisible = false;
    bool m_topBarVisible = true;
    std::optional<qint64> m_currentBookId;
    double m_readingProgressValue = 0.0;
    QList<Transliterator> m_transliterators;
    QCache<std::pair<QString, QString>, QString> m_transliterated;
};

// The registered controller; the first call, on the UI thread, registers it.
[[nodiscard]] ReaderController *readerController();
