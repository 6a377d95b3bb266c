/*
 * Defines the English interface texts and, beside them, the transliterated Coptic month names that
 * the German and Spanish catalogs also use. Most of the data is private to this translation unit
 * and leaves it through the Table object en. The month list stands outside the unnamed namespace,
 * since other catalogs refer to it by name. Fixed texts are found by Message enumerator and the
 * remaining names by string key. All of it is constant data without any logic.
 */
#include "l10n/catalogtable.h"

namespace catalogs {

namespace {

using enum Message;

// Some rows repeat facts that live elsewhere and have to be changed by hand. The application's
// name stands in AppTitle and again in FeatureCrossPlatformBody, RestoreDefaultsConfirm quotes the
// caption of Ok, and PasswordRule spells out its minimum of 8 characters as plain text.
// FeatureWebAppBody ends in a line break after "Visit us @", so anything appended to it starts on
// a new line. FeatureLanguageTitle is the one tour title without a matching body key.
constexpr Text texts[] = {
    {AppTitle, u"Velmora"},
    {Library, u"Library"},
    {UnexpectedError, u"An unexpected error occurred."},
    {CopyLink, u"Copy Link"},
    {Success, u"Success"},
    {LinkCopied, u"Link copied to clipboard"},

    {DownloadAllBooks, u"Download All Books"},
    {DownloadComplete, u"Download complete"},
    {ErrorDownloadingBook, u"Error Downloading Book"},
    {LoadingStatus, u"Loading"},
    {DownloadingBooksStatus, u"Downloading Books..."},
    {DownloadingBibleStatus, u"Downloading Bible..."},
    {SavingBibleStatus, u"Saving Bible..."},
    {DownloadingSundaysStatus, u"Downloading Sundays..."},
    {DownloadingReadingsStatus, u"Downloading Readings..."},
    {DownloadingKatamaresStatus, u"Downloading Katamares..."},
    {DoneCaption, u"Done"},

    {EnterFullScreen, u"Enter full screen"},
    {ExitFullScreen, u"Exit full screen"},
    {PickDate, u"Choose a date"},
    {PreviousMonth, u"Previous month"},
    {NextMonth, u"Next month"},
    {CheckForUpdates, u"Check for updates"},
    {DownloadBook, u"Download book"},
    {BookUnavailableOffline, u"Not available offline"},

    {ErrorLoadingBook, u"Error loading book. Please make sure you have the book downloaded and you're "
                       u"connected to the internet."},
    {ReportProblem, u"Report a Problem"},
    {Sections, u"Sections"},
    {ShowHideTopBar, u"Show or hide the top bar"},
    {QuickSettings, u"Quick settings"},
    {ReadingProgress, u"Reading progress"},

    {SettingsTitle, u"Settings"},
    {Reader, u"Reader"},
    {MoreSettings, u"More Settings"},
    {FontSizeLabel, u"Font Size"},
    {Contrast, u"Contrast"},
    {PresentationModeLabel, u"Presentation Mode"},
    {RoleVisibilityAndColors, u"Role Visibility & Colors"},
    {RoleHeader, u"Role"},
    {Visible, u"Visible"},
    {Color, u"Color"},
    {RestoreDefaults, u"Restore Defaults"},
    {RestoreDefaultsConfirm, u"Pressing OK will remove your custom appearance settings"},
    {Ok, u"OK"},
    {Cancel, u"Cancel"},
    {AtLeastOneRoleVisible, u"Must have at least one role visible"},
    {SelectColor, u"Select Color"},
    {SelectShade, u"Select Shade"},
    {LanguageDivider, u"Language Divider"},
    {LanguageCollapse, u"Language Collapse"},
    {LanguageColumns, u"Language Columns"},
    {Interface, u"Interface"},
    {MainLanguageLabel, u"Main Language"},
    {ThemeOverride, u"Theme Override"},
    {Data, u"Data"},
    {ResetApplication, u"Reset Application"},
    {ResetApplicationConfirm, u"Are you sure you want to reset the application?\nThis will delete all your "
                              u"downloaded content and reset all your settings."},
    {Reset, u"Reset"},
    {Version, u"Version"},
    {DecreaseFontSize, u"Decrease font size"},
    {IncreaseFontSize, u"Increase font size"},
    {ResetFontSize, u"Reset font size"},
    {LightMode, u"Light"},
    {DarkMode, u"Dark"},
    {CustomColors, u"Custom"},
    {SystemTheme, u"System"},
    {PresentationOff, u"Off"},
    {PresentationOn, u"On"},
    {MoveEarlier, u"Move earlier"},
    {MoveLater, u"Move later"},
    {RemoveLanguage, u"Remove language"},
    {AddLanguage, u"Add language"},
    {ColumnLanguage, u"Column language"},
    {AppearancePreview, u"Preview"},

    {FeatureLanguageTitle, u"Navigate in Your Language"},
    {FeatureCrossPlatformTitle, u"Cross Platform"},
    {FeatureCrossPlatformBody, u"Use Velmora on any device!"},
    {FeatureCloudSyncTitle, u"Cloud Sync"},
    {FeatureCloudSyncBody,
     u"Sync your settings from the cloud across your devices and receive live content updates on books!"},
    {FeatureMultilingualTitle, u"Multilingual Support"},
    {FeatureMultilingualBody, u"In addition to English, Coptic, and Arabic, we have additional language "
                              u"support for German and French. More languages to come!"},
    {FeatureTransliterationTitle, u"Transliteration"},
    {FeatureTransliterationBody, u"Use our transliteration feature to help you pray in Coptic or Arabic."},
    {FeatureReportIssueTitle, u"Report an Issue"},
    {FeatureReportIssueBody, u"Easily report issues for our content team's review with a long press / right "
                             u"click on any text. Receive progress updates via email."},
    {FeatureWebAppTitle, u"Web Application"},
    {FeatureWebAppBody,
     u"No installation, no problem! Use the web app on any browser without any installation. \nVisit us @\n"},
    {Skip, u"Skip"},
    {Next, u"Next"},
    {Back, u"Back"},

    {SignInLabel, u"Sign In"},
    {LogInLabel, u"Log In"},
    {SignUpLabel, u"Sign Up"},
    {CreateAccountLabel, u"Create an account"},
    {DontHaveAnAccount, u"Don't have an account?"},
    {HaveAnAccount, u"Have an account?"},
    {Email, u"Email"},
    {Password, u"Password"},
    {ConfirmPassword, u"Confirm Password"},
    {ForgotPassword, u"Forgot Password"},
    {EnterEmail, u"Enter Email"},
    {ResetPassword, u"Reset Password"},
    {Or, u"OR"},
    {EmailFormat, u"Email must format user@example.com"},
    {PasswordRule, u"Password needs 8+ characters, a capital letter & a symbol"},
    {NeedsToMatchPassword, u"Needs to match password"},
    {SignInError, u"Error: Couldn't Sign You In"},

    {IssueDescriptionHint, u"Briefly explain what happened or what's not working."},
    {AffectedLanguages, u"Affected Languages"},
    {Submit, u"Submit"},
    {RequiredField, u"*Required Field"},
    {Description, u"Description"},
    {InternalDataHeader, u"Internal Data - Do Not Modify Below This Line"},
    {Error, u"Error"},
    {NoEmailClientsFound, u"No email clients found."},
    {LibraryReset, u"The library could not be read and was reset. The books will download again."},
    {StartupFailed, u"The application could not start."},
    {ChangesNotSaved, u"Your changes could not be saved. The disk may be full."},
};

// The leading blank belongs to each form: after the count, " update" gives "1 update" and "
// updates" gives "3 updates". Without it the result would be "3updates". Singular comes before
// plural, and only their position tells them apart.
constexpr PluralForms updateCount{u"", u" update", u"", u" updates"};

// Labels are stored whole and not put together from parts, so priestInaudible has its own row even
// though its text begins like that of priest. A new role needs a row under the same key in every
// catalog, or its label exists in some languages only.
constexpr Choice roleLabels[] = {
    {u"congregationNorth", u"People (North)"},
    {u"congregationSouth", u"People (South)"},
    {u"priest", u"Priest"},
    {u"bishop", u"Bishop"},
    {u"deacon", u"Deacon"},
    {u"comment", u"Comment"},
    {u"priestInaudible", u"Priest (Inaudible)"},
    {u"sectionTitle", u"Section Title"},
    {u"refrain", u"Refrain"},
    {u"role", u"Role Name"},
    {u"background", u"Background Color"},
    {u"divider", u"Column Divider"},
};

// These names leave out the side that roleLabels shows: "People (North)" and "People (South)" both
// become "People". The two rows are needed all the same, because each key is a separate string.
constexpr Choice roleDisplayNames[] = {
    {u"congregationNorth", u"People"},
    {u"congregationSouth", u"People"},
};

// Simplified and Traditional Chinese are told apart by script, so there is no plain "zh" row and a
// search for that key finds nothing. The same goes for regional forms: "en" has a row, "en_US" has
// none.
constexpr Choice languageNames[] = {
    {u"ar", u"Arabic"},
    {u"ar_t", u"Arabic Transliterated"},
    {u"cop", u"Coptic"},
    {u"cop_t", u"Coptic Transliterated"},
    {u"de", u"German"},
    {u"en", u"English"},
    {u"es", u"Spanish"},
    {u"fr", u"French"},
    {u"id", u"Indonesian"},
    {u"it", u"Italian"},
    {u"nl", u"Dutch"},
    {u"pt", u"Portuguese"},
    {u"th", u"Thai"},
    {u"tr", u"Turkish"},
    {u"ur", u"Urdu"},
    {u"zh_Hans", u"Simplified Chinese"},
    {u"zh_Hant", u"Traditional Chinese"},
};

// These keys number the kinds of reading from 1, independently of copticMonths, where "1" means
// Thout. The same string is thus valid in both tables, and a key looked up in the wrong one gives
// a plausible but wrong text.
constexpr Choice readingTypes[] = {
    {u"1", u"Daily Readings"},       {u"2", u"Sunday Readings"}, {u"3", u"Lent Readings"},
    {u"4", u"Pentecostal Readings"}, {u"5", u"Festal Readings"},
};

} // namespace

// A const at namespace scope is private to its file unless an earlier declaration makes it extern;
// the German and Spanish catalogs depend on that. The length is written out, so a fourteenth row
// fails to compile, while a row too few would leave an empty entry at the end. Month "13" sits at
// index 12, and index 13 is already past the end.
const Choice transliteratedCopticMonths[13] = {
    {u"1", u"Thout"},  {u"2", u"Paopi"},    {u"3", u"Hathor"},          {u"4", u"Koiak"},   {u"5", u"Tobi"},
    {u"6", u"Meshir"}, {u"7", u"Paremhat"}, {u"8", u"Parmouti"},        {u"9", u"Pashons"}, {u"10", u"Paoni"},
    {u"11", u"Epip"},  {u"12", u"Mesori"},  {u"13", u"Pi Kogi Enavot"},
};

// The tables above have internal linkage, so en is what hands them on. localeName is the same code
// that languageNames uses as the key for English. The months come from the array just above, not
// from a private table as in the Arabic catalog.
const Table en{
    .localeName = u"en",
    .texts = texts,
    .unknown = u"Unknown",
    .updateCount = &updateCount,
    .roleLabels = roleLabels,
    .roleDisplayNames = roleDisplayNames,
    .languageNames = languageNames,
    .readingTypes = readingTypes,
    .copticMonths = transliteratedCopticMonths,
};

} // namespace catalogs
