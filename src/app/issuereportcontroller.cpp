/*
 * Runs the issue-report dialog from the reader's request to the hand-over of the mail. The
 * request, the description and the ticked languages gather in the controller; submitting checks
 * them and passes a copy to the coroutine send, which builds the message, awaits the mail composer
 * and ends with one of two signals. The controller stores only whether a field is invalid and
 * looks up the error text on each read, so a change of interface language needs no more than a
 * notification.
 */
#include "app/issuereportcontroller.h"

#include "app/mailcomposer.h"
#include "app/screenshotfolder.h"
#include "core/deploymentsettings.h"
#include "l10n/localizations.h"
#include "reader/readercontroller.h"
#include "settings/fontregistry.h"
#include "settings/settingscontroller.h"

#include <QPointer>

// m_selected runs parallel to m_languages, one flag per row. Its size is read from the member, as
// the parameter has been moved from by then, so m_languages must stay declared before m_selected.
IssueLanguageModel::IssueLanguageModel(QList<LanguageDescriptor> languages, QObject *parent)
    : QAbstractListModel(parent), m_languages(std::move(languages)), m_selected(m_languages.size(), false) {
    connect(localizations(), &Localizations::catalogChanged, this, [this] {
        // Without rows the last index would be row -1, which is not a valid range to announce.
        if (!m_languages.isEmpty())
            emit dataChanged(index(0), index(rowCount() - 1), {NameRole});
    });
}

int IssueLanguageModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_languages.size());
}

QVariant IssueLanguageModel::data(const QModelIndex &index, int role) const {
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    switch (role) {
    case CodeRole:
        return m_languages.at(index.row()).iso();
    case Qt::DisplayRole:
    case NameRole:
        return localizationsOf().languageName(m_languages.at(index.row()).iso());
    case SelectedRole:
        return m_selected.at(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> IssueLanguageModel::roleNames() const {
    return {{CodeRole, "code"}, {NameRole, "name"}, {SelectedRole, "selected"}};
}

QList<LanguageDescriptor> IssueLanguageModel::selected() const {
    QList<LanguageDescriptor> chosen;
    for (qsizetype i = 0; i < m_languages.size(); ++i) {
        if (m_selected.at(i))
            chosen.append(m_languages.at(i));
    }
    return chosen;
}

// An unchanged value emits nothing, so a view that writes back what it has just read causes no
// further signal.
void IssueLanguageModel::setSelected(int row, bool selected) {
    if (row < 0 || row >= m_selected.size() || m_selected.at(row) == selected)
        return;
    m_selected[row] = selected;
    emit dataChanged(index(row), index(row), {SelectedRole});
}

// Taking the request is optional: without one the preview gets no views, and send falls back to an
// empty line and no screenshot.
IssueReportController::IssueReportController(QObject *parent) : IssueReportController(nullptr, parent) {
    if (auto request = issueReports()->takeRequest())
        setRequest(std::move(*request));
}

// m_settings comes first because the language model and the preview are built from it. The
// languages are read once, here; the model has no way to replace them later.
IssueReportController::IssueReportController(SettingsController *settings, QObject *parent)
    : QObject(parent), m_settings(settings ? settings : settingsController()),
      m_languages(new IssueLanguageModel(m_settings->languages(), this)),
      m_preview(new LineViewModel(m_settings, readerController(), localizations(), fontRegistry(), this)) {
    connect(localizations(), &Localizations::catalogChanged, this, &IssueReportController::errorsChanged);
}

// The preview must get its view before the move, which may leave request.view empty.
void IssueReportController::setRequest(IssueReportRequest request) {
    m_preview->setViews({request.view});
    m_request = std::move(request);
}

void IssueReportController::setDescription(const QString &description) {
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged();
}

QString IssueReportController::descriptionError() const {
    return m_descriptionInvalid ? localizationsOf().text(Message::RequiredField) : QString();
}

QString IssueReportController::languagesError() const {
    return m_languagesInvalid ? localizationsOf().text(Message::RequiredField) : QString();
}

// The check runs on every call, so dropping the last chosen language shows the error at once, even
// before the first submit, and choosing one clears it.
void IssueReportController::setLanguageSelected(int row, bool selected) {
    m_languages->setSelected(row, selected);
    const bool invalid = m_languages->selected().isEmpty();
    if (invalid != m_languagesInvalid) {
        m_languagesInvalid = invalid;
        emit errorsChanged();
    }
}

void IssueReportController::submitIssueReport() {
    const bool descriptionInvalid = m_description.isEmpty();
    const bool languagesInvalid = m_languages->selected().isEmpty();
    // Both flags are stored before the single signal, so a reader of either error text sees the
    // result of the same check.
    if (descriptionInvalid != m_descriptionInvalid || languagesInvalid != m_languagesInvalid) {
        m_descriptionInvalid = descriptionInvalid;
        m_languagesInvalid = languagesInvalid;
        emit errorsChanged();
    }
    if (descriptionInvalid || languagesInvalid)
        return;
    // The callback is empty because send reports its outcome through accepted() and failed().
    QCoro::connect(send({.description = m_description,
                         .languages = m_languages->selected(),
                         .bookId = m_request ? m_request->bookId : std::nullopt}),
                   this, [] {});
}

// The report is taken by value so that it lives in the coroutine's frame while the mail program is
// awaited.
QCoro::Task<void> IssueReportController::send(IssueReport report) {
    QPointer<IssueReportController> self(this);
    const BookLine line = m_request ? m_request->view.line : initBookLine(std::nullopt, std::nullopt, {});
    const QByteArray screenshot = m_request ? m_request->screenshot : QByteArray();
    MailMessage message{
        .recipients = {DeploymentSettings::current().contactAddress},
        .subject = issueSubject(report.description),
        .body = issueBody(report, line, localizationsOf(), QDate::currentDate(), platformInfoText()),
        .attachments = {},
    };
    QString failure;
    // Storing the screenshot is inside the try as well, so an exception from it ends in failed()
    // just like one from the composer.
    try {
        if (!screenshot.isEmpty())
            message.attachments.append(storeScreenshot(screenshot));
        co_await mailComposer()->compose(std::move(message));
    } catch (const std::exception &error) {
        failure = errorText(error);
    }
    // The dialog may have been destroyed during the wait. No member may be used and no signal
    // emitted after the co_await until this check has passed.
    if (!self)
        co_return;
    if (failure.isEmpty()) {
        emit accepted();
        co_return;
    }
    const AppLocalizations &catalog = localizationsOf();
    // The test relies on the code that MailComposerError puts before its detail: "not_available:
    // xdg-email is not installed" selects the notice about missing mail programs, "failed: ..."
    // the general one.
    emit failed(catalog.text(Message::Error),
                catalog.text(failure.contains(QStringLiteral("not_available")) ? Message::NoEmailClientsFound
                                                                               : Message::UnexpectedError));
}
