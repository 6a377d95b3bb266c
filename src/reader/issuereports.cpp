/*
 * Holds at most one problem report between the reader, which files it, and the dialog, which
 * collects it. reportLine checks and converts what QML passes, then report encodes the image,
 * stores the request and emits the signal.
 */
#include "reader/issuereports.h"

#include "core/logging.h"
#include "core/qmlmodule.h"
#include "core/services.h"
#include "reader/lineviewmodel.h"

#include <QBuffer>

IssueReports::IssueReports(QObject *parent) : QObject(parent) {}

IssueReports *IssueReports::create(QQmlEngine *, QJSEngine *) {
    return qmlSingleton(issueReports());
}

void IssueReports::report(const ReaderLineView &view, const std::optional<QString> &bookId,
                          const QImage &screenshot) {
    QByteArray png;
    if (!screenshot.isNull()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!screenshot.save(&buffer, "PNG")) {
            qCDebug(lcReader) << "The screenshot could not be encoded; the report goes without it";
            // A failed save may leave some bytes behind; an empty array is what means "no
            // screenshot".
            png.clear();
        }
    }
    // Stored before the signal, so a directly connected slot can already take it.
    m_request = IssueReportRequest{view, bookId, png};
    emit requested();
}

void IssueReports::reportLine(LineViewModel *model, int row, const QString &bookId,
                              const QVariant &screenshot) {
    if (!model || row < 0 || row >= model->count())
        return;
    const QImage image =
        screenshot.metaType() == QMetaType::fromType<QImage>() ? screenshot.value<QImage>() : QImage();
    report(model->viewAt(row), bookId.isEmpty() ? std::nullopt : std::optional(bookId), image);
}

std::optional<IssueReportRequest> IssueReports::takeRequest() {
    // The exchange empties the member; a plain move would leave hasRequest() true.
    return std::exchange(m_request, std::nullopt);
}

IssueReports *issueReports() {
    return Services::global().obtain<IssueReports>([] { return std::make_unique<IssueReports>(nullptr); });
}
