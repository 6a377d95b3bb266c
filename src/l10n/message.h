#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The keys of the plain interface texts. Each enumerator is the message's key
// with its first letter in capitals: QML reaches enum values only when they begin
// with a capital letter, and "or" could not be a C++ name at all.
// In C++: catalog.text(Message::Library); in QML: L10n.catalog.texts.library.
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
    // Accessible names of the home screen's icon buttons and the sync controls
    EnterFullScreen,
    ExitFullScreen,
    PickDate,
    PreviousMonth,
    NextMonth,
    CheckForUpdates,
    DownloadBook,
    // What a screen reader adds to a book tile that can't open now
    BookUnavailableOffline,
    // Reader
    ErrorLoadingBook,
    ReportProblem,
    // Accessible names of the reader's sections button, of its top bar, of the
    // panel under it and of the bar's reading progress.
    Sections,
    ShowHideTopBar,
    QuickSettings,
    ReadingProgress,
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
    // Accessible names of the settings controls
    DecreaseFontSize,
    IncreaseFontSize,
    ResetFontSize,
    LightMode,
    DarkMode,
    CustomColors,
    SystemTheme,
    PresentationOff,
    PresentationOn,
    MoveEarlier,
    MoveLater,
    RemoveLanguage,
    AddLanguage,
    ColumnLanguage,
    AppearancePreview,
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
    // Start-up and local state
    LibraryReset,
    StartupFailed,
    ChangesNotSaved,
    // The issue-report dialog's title: in every catalog the text of ReportProblem.
    ReportDialogTitle,
};
Q_ENUM_NS(Message)

} // namespace Messages

using Message = Messages::Message;

inline constexpr int messageCount = static_cast<int>(Message::ReportDialogTitle) + 1;
