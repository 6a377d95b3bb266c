#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The keys of the plain interface texts. Each enumerator is the message's key
// with its first letter in capitals: QML reaches enum values only when they begin
// with a capital letter, and "or" could not be a C++ name at all.
// In C++: catalog.text(Message::Library); in QML: L10n.catalog.text(Message.Library).
namespace Messages {
Q_NAMESPACE
QML_NAMED_ELEMENT(Message)

enum class Message : int {
    // Application and home screen
    AppTitle,
    Library,
    UnexpectedError,
    CopyLink,
    Success,
    LinkCopied,
    // Downloads and sync
    DownloadAllBooks,
    DownloadComplete,
    ErrorDownloadingBook,
    LoadingStatus,
    DownloadingBooksStatus,
    DownloadingBibleStatus,
    SavingBibleStatus,
    DownloadingSundaysStatus,
    DownloadingReadingsStatus,
    DownloadingKatamaresStatus,
    DoneCaption,
    // Reader
    ErrorLoadingBook,
    ReportProblem,
    // Settings
    SettingsTitle,
    Reader,
    MoreSettings,
    FontSizeLabel,
    Contrast,
    PresentationModeLabel,
    RoleVisibilityAndColors,
    RoleHeader,
    Visible,
    Color,
    RestoreDefaults,
    RestoreDefaultsConfirm,
    Ok,
    Cancel,
    AtLeastOneRoleVisible,
    SelectColor,
    SelectShade,
    LanguageDivider,
    LanguageCollapse,
    LanguageColumns,
    Interface,
    MainLanguageLabel,
    ThemeOverride,
    Data,
    ResetApplication,
    ResetApplicationConfirm,
    Reset,
    Version,
    // Introduction tour
    FeatureLanguageTitle,
    FeatureCrossPlatformTitle,
    FeatureCrossPlatformBody,
    FeatureCloudSyncTitle,
    FeatureCloudSyncBody,
    FeatureMultilingualTitle,
    FeatureMultilingualBody,
    FeatureTransliterationTitle,
    FeatureTransliterationBody,
    FeatureReportIssueTitle,
    FeatureReportIssueBody,
    FeatureWebAppTitle,
    FeatureWebAppBody,
    Skip,
    Next,
    Back,
    // Account screens
    SignInLabel,
    LogInLabel,
    SignUpLabel,
    CreateAccountLabel,
    DontHaveAnAccount,
    HaveAnAccount,
    Email,
    Password,
    ConfirmPassword,
    ForgotPassword,
    EnterEmail,
    ResetPassword,
    Or,
    EmailFormat,
    PasswordRule,
    NeedsToMatchPassword,
    SignInError,
    // Issue reports
    IssueDescriptionHint,
    AffectedLanguages,
    Submit,
    RequiredField,
    Description,
    InternalDataHeader,
    Error,
    NoEmailClientsFound,
    // The issue-report dialog's title: in every catalog the text of ReportProblem.
    ReportDialogTitle,
};
Q_ENUM_NS(Message)

} // namespace Messages

using Message = Messages::Message;

inline constexpr int messageCount = static_cast<int>(Message::ReportDialogTitle) + 1;
