/*
 * Provides the Dutch wording of the interface as constant data and binds it to the locale name nl.
 * It is built like the French, Indonesian and Italian catalogues, with enumerator keys for
 * messages and string keys for the rest, all joined in the table at the end. It differs in one
 * respect: it brings its own list of Coptic month names, where the other three refer to a shared
 * one. A change to that shared list therefore does not reach Dutch.
 */
#include "l10n/catalogtable.h"

namespace catalogs {

namespace {

using enum Message;

// The user is addressed politely with "u" and "uw", which new rows should keep. The button is
// spelt "Ok", not "OK" as in the other three catalogues, and RestoreDefaultsConfirm quotes it in
// that spelling, so the two rows change together. Accented letters stand directly in the literals,
// as in "kopiëren" and "één", so the file must be saved in the encoding the compiler expects, or
// the text comes out garbled.
constexpr Text texts[] = {
    {AppTitle, u"Velmora"},
    {Library, u"Bibliotheek"},
    {UnexpectedError, u"Er is een onverwachte fout opgetreden."},
    {CopyLink, u"Link kopiëren"},
    {Success, u"Gelukt"},
    {LinkCopied, u"Link naar het klembord gekopieerd"},

    {DownloadAllBooks, u"Alle boeken downloaden"},
    {DownloadComplete, u"Download voltooid"},
    {ErrorDownloadingBook, u"Fout bij het downloaden van het boek"},
    {LoadingStatus, u"Laden"},
    {DownloadingBooksStatus, u"Boeken downloaden..."},
    {DownloadingBibleStatus, u"Bijbel downloaden..."},
    {SavingBibleStatus, u"Bijbel opslaan..."},
    {DownloadingSundaysStatus, u"Zondagen downloaden..."},
    {DownloadingReadingsStatus, u"Lezingen downloaden..."},
    {DownloadingKatamaresStatus, u"Katameros downloaden..."},
    {DoneCaption, u"Klaar"},

    {EnterFullScreen, u"Volledig scherm"},
    {ExitFullScreen, u"Volledig scherm verlaten"},
    {PickDate, u"Kies een datum"},
    {PreviousMonth, u"Vorige maand"},
    {NextMonth, u"Volgende maand"},
    {CheckForUpdates, u"Controleren op updates"},
    {DownloadBook, u"Boek downloaden"},
    {BookUnavailableOffline, u"Offline niet beschikbaar"},

    {ErrorLoadingBook, u"Fout bij het laden van het boek. Controleer of u het boek hebt gedownload en of u "
                       u"met internet bent verbonden."},
    {ReportProblem, u"Een probleem melden"},
    {Sections, u"Secties"},
    {ShowHideTopBar, u"Bovenste balk tonen of verbergen"},
    {QuickSettings, u"Snelle instellingen"},
    {ReadingProgress, u"Leesvoortgang"},

    {SettingsTitle, u"Instellingen"},
    {Reader, u"Lezen"},
    {MoreSettings, u"Meer instellingen"},
    {FontSizeLabel, u"Lettergrootte"},
    {Contrast, u"Contrast"},
    {PresentationModeLabel, u"Presentatiemodus"},
    {RoleVisibilityAndColors, u"Zichtbaarheid en kleuren van rollen"},
    {RoleHeader, u"Rol"},
    {Visible, u"Zichtbaar"},
    {Color, u"Kleur"},
    {RestoreDefaults, u"Standaardwaarden herstellen"},
    {RestoreDefaultsConfirm, u"Als u op Ok drukt, worden uw eigen weergave-instellingen verwijderd"},
    {Ok, u"Ok"},
    {Cancel, u"Annuleren"},
    {AtLeastOneRoleVisible, u"Er moet ten minste één rol zichtbaar zijn"},
    {SelectColor, u"Kleur kiezen"},
    {SelectShade, u"Tint kiezen"},
    {LanguageDivider, u"Scheidingslijn tussen talen"},
    {LanguageCollapse, u"Talen samenvouwen"},
    {LanguageColumns, u"Taalkolommen"},
    {Interface, u"Interface"},
    {MainLanguageLabel, u"Hoofdtaal"},
    {ThemeOverride, u"Thema kiezen"},
    {Data, u"Gegevens"},
    {ResetApplication, u"Applicatie resetten"},
    {ResetApplicationConfirm, u"Weet u zeker dat u de applicatie wilt resetten?\nHiermee wordt alle "
                              u"gedownloade inhoud verwijderd en worden al uw instellingen teruggezet."},
    {Reset, u"Resetten"},
    {Version, u"Versie"},
    {DecreaseFontSize, u"Lettergrootte verkleinen"},
    {IncreaseFontSize, u"Lettergrootte vergroten"},
    {ResetFontSize, u"Lettergrootte herstellen"},
    {LightMode, u"Licht"},
    {DarkMode, u"Donker"},
    {CustomColors, u"Aangepast"},
    {SystemTheme, u"Systeem"},
    {PresentationOff, u"Uit"},
    {PresentationOn, u"Aan"},
    {MoveEarlier, u"Naar voren"},
    {MoveLater, u"Naar achteren"},
    {RemoveLanguage, u"Taal verwijderen"},
    {AddLanguage, u"Taal toevoegen"},
    {ColumnLanguage, u"Taal van de kolom"},
    {AppearancePreview, u"Voorbeeld"},

    {FeatureLanguageTitle, u"Navigeer in uw eigen taal"},
    {FeatureCrossPlatformTitle, u"Op elk platform"},
    {FeatureCrossPlatformBody, u"Gebruik Velmora op elk apparaat!"},
    {FeatureCloudSyncTitle, u"Cloudsynchronisatie"},
    {FeatureCloudSyncBody,
     u"Synchroniseer uw instellingen via de cloud op al uw apparaten en ontvang direct de nieuwste inhoud!"},
    {FeatureMultilingualTitle, u"Meertalig"},
    {FeatureMultilingualBody,
     u"Naast Engels, Koptisch en Arabisch ondersteunen we ook Duits en Frans. Er volgen nog meer talen!"},
    {FeatureTransliterationTitle, u"Transliteratie"},
    {FeatureTransliterationBody,
     u"Gebruik onze transliteratie als hulp om in het Koptisch of Arabisch te bidden."},
    {FeatureReportIssueTitle, u"Een fout melden"},
    {FeatureReportIssueBody,
     u"Meld fouten eenvoudig ter beoordeling aan ons inhoudsteam door lang op een tekst te drukken of er met "
     u"de rechtermuisknop op te klikken. U ontvangt per e-mail bericht over de voortgang."},
    {FeatureWebAppTitle, u"Webapplicatie"},
    {FeatureWebAppBody, u"Geen installatie, geen probleem! Gebruik de webapp in elke browser, zonder iets te "
                        u"installeren.\nBezoek ons @\n"},
    {Skip, u"Overslaan"},
    {Next, u"Volgende"},
    {Back, u"Terug"},

    {SignInLabel, u"Aanmelden"},
    {LogInLabel, u"Log In"},
    {SignUpLabel, u"Aanmelden"},
    {CreateAccountLabel, u"Maak een account aan"},
    {DontHaveAnAccount, u"Nog geen account?"},
    {HaveAnAccount, u"Hebt u al een account?"},
    {Email, u"E-mail"},
    {Password, u"Wachtwoord"},
    {ConfirmPassword, u"Wachtwoord bevestigen"},
    {ForgotPassword, u"Wachtwoord vergeten"},
    {EnterEmail, u"Voer uw e-mailadres in"},
    {ResetPassword, u"Wachtwoord opnieuw instellen"},
    {Or, u"OF"},
    {EmailFormat, u"Het e-mailadres moet de vorm user@example.com hebben"},
    {PasswordRule, u"Het wachtwoord moet minstens 8 tekens, een hoofdletter en een symbool bevatten"},
    {NeedsToMatchPassword, u"Moet overeenkomen met het wachtwoord"},
    {SignInError, u"Fout: aanmelden is niet gelukt"},

    {IssueDescriptionHint, u"Leg kort uit wat er is gebeurd of wat niet werkt."},
    {AffectedLanguages, u"Talen die door het probleem aangetast worden"},
    {Submit, u"Verzenden"},
    {RequiredField, u"*Verplicht veld"},
    {Description, u"Beschrijving"},
    {InternalDataHeader, u"Interne gegevens - Niets wijzigen onder deze regel"},
    {Error, u"Fout"},
    {NoEmailClientsFound, u"Geen e-mailprogramma gevonden."},
    {LibraryReset,
     u"De bibliotheek kon niet worden gelezen en is opnieuw ingesteld. De boeken worden opnieuw gedownload."},
    {StartupFailed, u"De applicatie kon niet worden gestart."},
    {ChangesNotSaved, u"Uw wijzigingen konden niet worden opgeslagen. De schijf is mogelijk vol."},
};

// Only the second and fourth strings have text: "1 update" and "5 updates" once a number is put in
// front. The order has to match the member order of PluralForms, since the values are given
// without names.
constexpr PluralForms updateCount{u"", u" update", u"", u" updates"};

// priestInaudible is worded as "in stilte", so the label speaks of silent prayer and not of
// something that cannot be heard. Labels that name one thing are written as a single word, as
// Dutch compounds are: "Rolnaam", "Kolomscheider".
constexpr Choice roleLabels[] = {
    {u"congregationNorth", u"Gelovigen (Noord)"},
    {u"congregationSouth", u"Gelovigen (Zuid)"},
    {u"priest", u"Priester"},
    {u"bishop", u"Bisschop"},
    {u"deacon", u"Diaken"},
    {u"comment", u"Commentaar"},
    {u"priestInaudible", u"Priester (in stilte)"},
    {u"sectionTitle", u"Sectietitel"},
    {u"refrain", u"Refrein"},
    {u"role", u"Rolnaam"},
    {u"background", u"Achtergrondkleur"},
    {u"divider", u"Kolomscheider"},
};

// Gives both congregation keys the plain word "Gelovigen". The sides "(Noord)" and "(Zuid)" appear
// only in roleLabels, where the two rows need to be distinguished.
constexpr Choice roleDisplayNames[] = {
    {u"congregationNorth", u"Gelovigen"},
    {u"congregationSouth", u"Gelovigen"},
};

// Holds the same 17 codes in the same order as the other catalogues, so a language added here
// needs a row in each of them as well. A transliterated form is a row of its own: cop is
// "Koptisch" and cop_t is "Koptisch Getranslitereerd".
constexpr Choice languageNames[] = {
    {u"ar", u"Arabisch"},
    {u"ar_t", u"Arabisch Getranslitereerd"},
    {u"cop", u"Koptisch"},
    {u"cop_t", u"Koptisch Getranslitereerd"},
    {u"de", u"Duits"},
    {u"en", u"Engels"},
    {u"es", u"Spaans"},
    {u"fr", u"Frans"},
    {u"id", u"Indonesisch"},
    {u"it", u"Italiaans"},
    {u"nl", u"Nederlands"},
    {u"pt", u"Portugees"},
    {u"th", u"Thai"},
    {u"tr", u"Turks"},
    {u"ur", u"Urdu"},
    {u"zh_Hans", u"Vereenvoudigd Chinees"},
    {u"zh_Hant", u"Traditioneel Chinees"},
};

// Type "4" is named after the fifty days, "Vijftig Dagen", where the other three catalogues speak
// of Pentecost. The key is what ties the languages together, so the wording may differ as long as
// the number stays the same.
constexpr Choice readingTypes[] = {
    {u"1", u"Lezingen van de dagen"},        {u"2", u"Lezingen van de zondagen"},
    {u"3", u"Lezingen van de Grote Vasten"}, {u"4", u"Lezingen van de Vijftig Dagen"},
    {u"5", u"Lezingen van de Feesten"},
};

// The Coptic year has thirteen months, the last a short one of five or six days, so the keys run
// to "13" and a loop that stops at 12 would miss "El-Nasie". The rows are in numeric order, which
// is not string order: sorted as text, "10" would come before "2". The spelling follows Dutch
// sound rules, with "oe" for the vowel in "Toebah".
constexpr Choice copticMonths[] = {
    {u"1", u"Toet"},    {u"2", u"Babah"},    {u"3", u"Hatoer"},    {u"4", u"Kiyahk"},  {u"5", u"Toebah"},
    {u"6", u"Amshier"}, {u"7", u"Baramhat"}, {u"8", u"Baramoda"},  {u"9", u"Bashans"}, {u"10", u"Baoena"},
    {u"11", u"Abieb"},  {u"12", u"Misra"},   {u"13", u"El-Nasie"},
};

} // namespace

// The name copticMonths on the right is the array defined above, not the shared
// transliteratedCopticMonths that the other three tables use. The localeName value is the same
// code that languageNames uses for Dutch, so looking up "nl" there gives "Nederlands". Members are
// set by name, but still have to appear in the order Table declares them.
const Table nl{
    .localeName = u"nl",
    .texts = texts,
    .unknown = u"Onbekend",
    .updateCount = &updateCount,
    .roleLabels = roleLabels,
    .roleDisplayNames = roleDisplayNames,
    .languageNames = languageNames,
    .readingTypes = readingTypes,
    .copticMonths = copticMonths,
};

} // namespace catalogs
