#pragma once

#include "reader/lineviewmodel.h"
#include "reader/readerlineview.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

// What the reader hands over when a line is reported: the line's view, the
// book's table key and the screenshot of the reader as PNG bytes (empty: none).
struct IssueReportRequest {
    ReaderLineView view;
    std::optional<QString> bookId;
    QByteArray screenshot;
};

// Where the reader's "Report a Problem" goes. The issue-report dialog belongs to
// the application's frame, a later layer than the reader, so the reader only
// leaves its request here; the frame opens the dialog at requested(), and the
// dialog takes the request.
class IssueReports : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // No default constructor, so that QML takes the registered instance (create()).
    explicit IssueReports(QObject *parent);
    static IssueReports *create(QQmlEngine *, QJSEngine *);

    // Reports the line of a view. A request that was not taken yet is replaced.
    void report(const ReaderLineView &view, const std::optional<QString> &bookId, const QImage &screenshot);

    // The same from QML: the row of the reader's line model, the book's table key
    // (empty: none) and the screenshot as the QImage of an item grab
    // (ItemGrabResult.image); any other value means no screenshot. A row the
    // model does not have reports nothing.
    Q_INVOKABLE void reportLine(LineViewModel *model, int row, const QString &bookId,
                                const QVariant &screenshot);

    // The waiting request, once; none when there is none.
    [[nodiscard]] std::optional<IssueReportRequest> takeRequest();
    [[nodiscard]] bool hasRequest() const { return m_request.has_value(); }

signals:
    void requested();

private:
    std::optional<IssueReportRequest> m_request;
};

// The registered instance, registered now when missing.
[[nodiscard]] IssueReports *issueReports();
