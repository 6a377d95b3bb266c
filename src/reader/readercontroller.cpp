/*
 * Holds the reader's shared state behind setters that signal only real changes, and makes
 * transliterated text on demand. readerController() obtains the one instance from the service
 * registry, and create() hands that same instance to QML. A text request first finds the column's
 * transliterator, then looks in the cache, and transliterates only on a miss. Replacing the
 * transliterators empties that cache.
 */
#include "reader/readercontroller.h"

#include "core/logging.h"
#include "core/qmlmodule.h"
#include "core/services.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Enough for the lines of a long section in both transliterated columns.
constexpr qsizetype transliteratedCacheSize = 2048;

} // namespace

// Entries are inserted at QCache's default cost of 1, so the size given here is a number of texts.
ReaderController::ReaderController(QObject *parent)
    : QObject(parent), m_transliterators{Transliterator::arabic(), Transliterator::coptic()},
      m_transliterated(transliteratedCacheSize) {}

ReaderController *readerController() {
    return Services::global().obtain<ReaderController>([] {
        // A QObject belongs to the thread that makes it, and the screens use this one.
        Q_ASSERT(!QCoreApplication::instance() ||
                 QThread::currentThread() == QCoreApplication::instance()->thread());
        return std::make_unique<ReaderController>(nullptr);
    });
}

ReaderController *ReaderController::create(QQmlEngine *, QJSEngine *) {
    return qmlSingleton(readerController());
}

void ReaderController::setQuickSettingsVisible(bool visible) {
    if (m_quickSettingsVisible == visible)
        return;
    m_quickSettingsVisible = visible;
    emit quickSettingsVisibleChanged();
}

void ReaderController::setTopBarVisible(bool visible) {
    if (m_topBarVisible == visible)
        return;
    m_topBarVisible = visible;
    emit topBarVisibleChanged();
}

void ReaderController::setCurrentBookId(std::optional<qint64> bookId) {
    // Two empty ids compare equal, and an id of 0 differs from none.
    if (m_currentBookId == bookId)
        return;
    m_currentBookId = bookId;
    emit currentBookIdChanged();
}

QVariant ReaderController::currentBookIdValue() const {
    return m_currentBookId ? QVariant(*m_currentBookId) : QVariant();
}

void ReaderController::setCurrentBookIdValue(const QVariant &value) {
    bool isNumber = false;
    // Text that reads as a number is accepted, so "12" becomes book 12. Null becomes none without
    // a log line, anything else is logged first.
    const qint64 bookId = value.toLongLong(&isNumber);
    if (!value.isNull() && !isNumber)
        qCDebug(lcReader) << "Not a book id, taken as none:" << value;
    setCurrentBookId(value.isNull() || !isNumber ? std::nullopt : std::optional<qint64>(bookId));
}

void ReaderController::setReadingProgressValue(double value) {
    if (m_readingProgressValue == value)
        return;
    m_readingProgressValue = value;
    emit readingProgressValueChanged();
}

void ReaderController::setTransliterators(const QList<Transliterator> &transliterators) {
    if (m_transliterators == transliterators)
        return;
    m_transliterators = transliterators;
    // The cache key holds the column and the text but not the transliterator, so old results would
    // otherwise still be found. Clearing comes before the signal because handlers may ask for
    // texts at once.
    m_transliterated.clear();
    emit transliteratorsChanged();
}

Transliterator ReaderController::transliteratorFor(const QString &column) const {
    for (const Transliterator &transliterator : m_transliterators) {
        if (transliterator.column() == column)
            return transliterator;
    }
    return {};
}

QString ReaderController::transliteratedText(const QString &column, const QString &text) {
    const Transliterator transliterator = transliteratorFor(column);
    // An empty column name marks the fallback of transliteratorFor(). Returning here keeps columns
    // without a transliterator out of the cache.
    if (transliterator.column().isEmpty())
        return {};
    std::pair<QString, QString> key{column, text};
    // The cache owns the string and may evict it on a later insert, so the caller gets a copy.
    if (const QString *known = m_transliterated.object(key))
        return *known;
    QString result = transliterator.transliterate(text);
    // The cache takes ownership of the new string and drops the least recently used entries when
    // full.
    m_transliterated.insert(std::move(key), new QString(result));
    return result;
}
