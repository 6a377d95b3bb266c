#pragma once

#include "app/issuereport.h"
#include "l10n/message.h"
#include "reader/issuereports.h"
#include "reader/lineviewmodel.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SettingsController;

// The languages a report may name: those shown as columns, in their order, each
// with its name in the interface language and whether it is chosen.
class IssueLanguageModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("IssueReportController.languages")

public:
    enum Roles {
        CodeRole = Qt::UserRole + 1,
        NameRole,
        SelectedRole,
    };
    Q_ENUM(Roles)

    IssueLanguageModel(QList<LanguageDescriptor> languages, QObject *parent);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The chosen ones, in column order.
    [[nodiscard]] QList<LanguageDescriptor> selected() const;
    // Replaces the selection; rows out of range are ignored.
    void setSelected(int row, bool selected);

private:
    QList<LanguageDescriptor> m_languages;
    QList<bool> m_selected;
};

// The state of the issue-report dialog for one line: the description, the
// chosen languages, the messages under the fields, and the hand-over of the
// finished message to the mail program.
class IssueReportController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(IssueLanguageModel *languages READ languages CONSTANT)
    // The reported line as one row for the reader's line delegate.
    Q_PROPERTY(LineViewModel *preview READ preview CONSTANT)
    // Empty while the field is valid or not yet checked.
    Q_PROPERTY(QString descriptionError READ descriptionError NOTIFY errorsChanged)
    Q_PROPERTY(QString languagesError READ languagesError NOTIFY errorsChanged)

public:
    // For the dialog made in QML: over the registered settings controller, with
    // the request the reader left (IssueReports), which it takes.
    explicit IssueReportController(QObject *parent = nullptr);
    // Over the given settings controller, without a request yet.
    IssueReportController(SettingsController *settings, QObject *parent);

    // The line reported, its book's table key and the screenshot.
    void setRequest(IssueReportRequest request);

    [[nodiscard]] const QString &description() const { return m_description; }
    void setDescription(const QString &description);
    [[nodiscard]] IssueLanguageModel *languages() const { return m_languages; }
    [[nodiscard]] LineViewModel *preview() const { return m_preview; }
    [[nodiscard]] QString descriptionError() const;
    [[nodiscard]] QString languagesError() const;

    // Chooses or drops a language and checks the language field at once.
    Q_INVOKABLE void setLanguageSelected(int row, bool selected);

    // Checks both fields; when they are valid, builds the message, puts the
    // screenshot in the private folder and hands the message to the mail program.
    // Ends with accepted() (the dialog closes) or failed() (it stays open).
    Q_INVOKABLE void submitIssueReport();

signals:
    void descriptionChanged();
    void errorsChanged();
    void accepted();
    // The title and text of the notice to show.
    void failed(const QString &title, const QString &message);

private:
    QCoro::Task<void> send(IssueReport report);

    SettingsController *m_settings;
    IssueLanguageModel *m_languages;
    LineViewModel *m_preview;
    QString m_description;
    bool m_descriptionInvalid = false;
    bool m_languagesInvalid = false;
    std::optional<IssueReportRequest> m_request;
};
