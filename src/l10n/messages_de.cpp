/*
 * Supplies the German wording of the interface as read-only tables tied together by the Table
 * object de. Fixed texts have a Message enumerator as key, while names of roles, languages and
 * reading types have a string. Month names are the one part not defined here: de takes
 * transliteratedCopticMonths from the English catalog, so the two have to be linked together.
 * Names such as texts and roleLabels recur in the other catalogs, so each catalog has to stay a
 * translation unit of its own; included into one, their definitions would clash.
 */
#include "l10n/catalogtable.h"

namespace catalogs {

namespace {

using enum Message;

// The using enum above lets the rows name enumerators without a prefix. It also means that a new
// enumerator called Text or Choice would hide the type of that name here and stop the tables from
// compiling. Long texts are split into adjacent literals, which the compiler joins exactly as they
// stand, so the blank at the end of a piece matters: "Halten " and "Sie" give "Halten Sie". Texts
// that speak to the user use the formal Sie, which new rows have to keep up.
constexpr Text texts[] = {
    {AppTitle, u"Velmora"},
    {Library, u"Bibliothek"},
    {UnexpectedError, u"Ein unerwarteter Fehler ist aufgetreten."},
    {CopyLink, u"Link kopieren"},
    {Success, u"Erfolgreich"},
    {LinkCopied, u"Link in die Zwischenablage kopiert"},

    {DownloadAllBooks, u"Alle Bücher herunterladen"},
    {DownloadComplete, u"Download abgeschlossen"},
    {ErrorDownloadingBook, u"Fehler beim Herunterladen des Buches"},
    {LoadingStatus, u"Wird geladen"},
    {DownloadingBooksStatus, u"Bücher werden heruntergeladen..."},
    {DownloadingBibleStatus, u"Bibel wird heruntergeladen..."},
    {SavingBibleStatus, u"Bibel wird gespeichert..."},
    {DownloadingSundaysStatus, u"Sonntage werden heruntergeladen..."},
    {DownloadingReadingsStatus, u"Lesungen werden heruntergeladen..."},
    {DownloadingKatamaresStatus, u"Katamares werden heruntergeladen..."},
    {DoneCaption, u"Fertig"},

    {EnterFullScreen, u"Vollbild"},
    {ExitFullScreen, u"Vollbild beenden"},
    {PickDate, u"Datum wählen"},
    {PreviousMonth, u"Vorheriger Monat"},
    {NextMonth, u"Nächster Monat"},
    {CheckForUpdates, u"Nach Aktualisierungen suchen"},
    {DownloadBook, u"Buch herunterladen"},
    {BookUnavailableOffline, u"Offline nicht verfügbar"},

    {ErrorLoadingBook, u"Fehler beim Laden des Buches. Bitte stellen Sie sicher, dass Sie das Buch "
                       u"heruntergeladen haben und mit dem Internet verbunden sind."},
    {ReportProblem, u"Problem melden"},
    {Sections, u"Abschnitte"},
    {ShowHideTopBar, u"Obere Leiste ein- oder ausblenden"},
    {QuickSettings, u"Schnelleinstellungen"},
    {ReadingProgress, u"Lesefortschritt"},

    {SettingsTitle, u"Einstellungen"},
    {Reader, u"Leseansicht"},
    {MoreSettings, u"Weitere Einstellungen"},
    {FontSizeLabel, u"Schriftgröße"},
    {Contrast, u"Kontrast"},
    {PresentationModeLabel, u"Präsentationsmodus"},
    {RoleVisibilityAndColors, u"Sichtbarkeit und Farben der Rollen"},
    {RoleHeader, u"Rolle"},
    {Visible, u"Sichtbar"},
    {Color, u"Farbe"},
    {RestoreDefaults, u"Standardwerte wiederherstellen"},
    {RestoreDefaultsConfirm, u"Wenn Sie OK drücken, werden Ihre eigenen Darstellungseinstellungen entfernt"},
    {Ok, u"OK"},
    {Cancel, u"Abbrechen"},
    {AtLeastOneRoleVisible, u"Mindestens eine Rolle muss sichtbar sein"},
    {SelectColor, u"Farbe auswählen"},
    {SelectShade, u"Farbton auswählen"},
    {LanguageDivider, u"Trennlinie zwischen Sprachen"},
    {LanguageCollapse, u"Sprachen ausblenden"},
    {LanguageColumns, u"Sprachspalten"},
    {Interface, u"Anzeige"},
    {MainLanguageLabel, u"Hauptsprache"},
    {ThemeOverride, u"Design festlegen"},
    {Data, u"Daten"},
    {ResetApplication, u"Anwendung zurücksetzen"},
    {ResetApplicationConfirm, u"Möchten Sie die Anwendung wirklich zurücksetzen?\nDabei werden alle "
                              u"heruntergeladenen Inhalte gelöscht und alle Einstellungen zurückgesetzt."},
    {Reset, u"Zurücksetzen"},
    {Version, u"Version"},
    {DecreaseFontSize, u"Schrift verkleinern"},
    {IncreaseFontSize, u"Schrift vergrößern"},
    {ResetFontSize, u"Schriftgröße zurücksetzen"},
    {LightMode, u"Hell"},
    {DarkMode, u"Dunkel"},
    {CustomColors, u"Eigene"},
    {SystemTheme, u"System"},
    {PresentationOff, u"Aus"},
    {PresentationOn, u"Ein"},
    {MoveEarlier, u"Nach vorne verschieben"},
    {MoveLater, u"Nach hinten verschieben"},
    {RemoveLanguage, u"Sprache entfernen"},
    {AddLanguage, u"Sprache hinzufügen"},
    {ColumnLanguage, u"Sprache der Spalte"},
    {AppearancePreview, u"Vorschau"},

    {FeatureLanguageTitle, u"Bedienung in Ihrer Sprache"},
    {FeatureCrossPlatformTitle, u"Plattformübergreifend"},
    {FeatureCrossPlatformBody, u"Nutzen Sie Velmora auf jedem Gerät!"},
    {FeatureCloudSyncTitle, u"Cloud-Synchronisierung"},
    {FeatureCloudSyncBody, u"Synchronisieren Sie Ihre Einstellungen über die Cloud auf all Ihren Geräten und "
                           u"erhalten Sie neue Inhalte für die Bücher sofort!"},
    {FeatureMultilingualTitle, u"Mehrsprachigkeit"},
    {FeatureMultilingualBody, u"Neben Englisch, Koptisch und Arabisch unterstützen wir auch Deutsch und "
                              u"Französisch. Weitere Sprachen folgen!"},
    {FeatureTransliterationTitle, u"Transliteration"},
    {FeatureTransliterationBody,
     u"Nutzen Sie unsere Transliteration als Hilfe, um auf Koptisch oder Arabisch zu beten."},
    {FeatureReportIssueTitle, u"Fehler melden"},
    {FeatureReportIssueBody, u"Melden Sie Fehler ganz einfach zur Prüfung durch unser Inhaltsteam: Halten "
                             u"Sie einen beliebigen Text gedrückt oder klicken Sie ihn mit der rechten "
                             u"Maustaste an. Über den Fortschritt informieren wir Sie per E-Mail."},
    {FeatureWebAppTitle, u"Web-Anwendung"},
    {FeatureWebAppBody, u"Keine Installation, kein Problem! Nutzen Sie die Web-App in jedem Browser, ganz "
                        u"ohne Installation.\nBesuchen Sie uns unter\n"},
    {Skip, u"Überspringen"},
    {Next, u"Weiter"},
    {Back, u"Zurück"},

    {SignInLabel, u"Anmelden"},
    {LogInLabel, u"Anmelden"},
    {SignUpLabel, u"Anmelden"},
    {CreateAccountLabel, u"Konto erstellen"},
    {DontHaveAnAccount, u"Noch kein Konto?"},
    {HaveAnAccount, u"Bereits ein Konto?"},
    {Email, u"E-Mail"},
    {Password, u"Passwort"},
    {ConfirmPassword, u"Passwort bestätigen"},
    {ForgotPassword, u"Passwort vergessen"},
    {EnterEmail, u"E-Mail eingeben"},
    {ResetPassword, u"Passwort zurücksetzen"},
    {Or, u"ODER"},
    {EmailFormat, u"Die E-Mail-Adresse muss das Format user@example.com haben"},
    {PasswordRule, u"Das Passwort braucht mindestens 8 Zeichen, einen Großbuchstaben und ein Sonderzeichen"},
    {NeedsToMatchPassword, u"Muss mit dem Passwort übereinstimmen"},
    {SignInError, u"Fehler: Anmeldung nicht möglich"},

    {IssueDescriptionHint, u"Beschreiben Sie kurz, was passiert ist oder was nicht funktioniert."},
    {AffectedLanguages, u"Betroffene Sprachen"},
    {Submit, u"Senden"},
    {RequiredField, u"*Pflichtfeld"},
    {Description, u"Beschreibung"},
    {InternalDataHeader, u"Interne Daten - Unterhalb dieser Zeile nichts ändern"},
    {Error, u"Fehler"},
    {NoEmailClientsFound, u"Kein E-Mail-Programm gefunden."},
    {LibraryReset, u"Die Bibliothek konnte nicht gelesen werden und wurde zurückgesetzt. Die Bücher werden "
                   u"erneut heruntergeladen."},
    {StartupFailed, u"Die Anwendung konnte nicht gestartet werden."},
    {ChangesNotSaved,
     u"Ihre Änderungen konnten nicht gespeichert werden. Der Datenträger ist möglicherweise voll."},
};

// The second and fourth strings are the singular and the plural, so the word follows the number,
// whereas the Arabic catalog fills the first and third. The blank at the front of each word keeps
// it off the number, and trimming it would join the two. All four strings go in by position, so a
// form in the wrong place still compiles.
constexpr PluralForms updateCount{u"", u" aktualisierung", u"", u" aktualisierungen"};

// The Arabic, English and Spanish tables have the same twelve keys in the same order; only the
// second string is translated. The keys must be kept letter for letter, capitals included. Labels
// that share a word are told apart in parentheses, as in Priester and Priester (Still). The rows
// are not sorted by key, so a search can't count on alphabetical order.
constexpr Choice roleLabels[] = {
    {u"congregationNorth", u"Volk (Nord)"},
    {u"congregationSouth", u"Volk (Süd)"},
    {u"priest", u"Priester"},
    {u"bishop", u"Bischof"},
    {u"deacon", u"Diakon"},
    {u"comment", u"Kommentar"},
    {u"priestInaudible", u"Priester (Still)"},
    {u"sectionTitle", u"Abschnittstitel"},
    {u"refrain", u"Refrain"},
    {u"role", u"Rollenname"},
    {u"background", u"Hintergrundfarbe"},
    {u"divider", u"Spaltenteiler"},
};

// North and south fall together into one name, Volk, so the key can't be recovered from the text:
// code that needs the side has to hold on to the key. Roles such as priest have a label in
// roleLabels but no row here, so a search of this table alone finds nothing for them.
constexpr Choice roleDisplayNames[] = {
    {u"congregationNorth", u"Volk"},
    {u"congregationSouth", u"Volk"},
};

// Each language is named in German and not in itself, so fr gives Französisch and not Français.
// The umlauts in these literals rely on the compiler reading the source in the encoding it was
// saved in; otherwise a name such as Türkisch would hold the wrong UTF-16 units. A transliteration
// counts as an entry of its own, with _t after the language's key.
constexpr Choice languageNames[] = {
    {u"ar", u"Arabisch"},
    {u"ar_t", u"Arabisch Transliteriert"},
    {u"cop", u"Koptisch"},
    {u"cop_t", u"Koptisch Transliteriert"},
    {u"de", u"Deutsch"},
    {u"en", u"Englisch"},
    {u"es", u"Spanisch"},
    {u"fr", u"Französisch"},
    {u"id", u"Indonesisch"},
    {u"it", u"Italienisch"},
    {u"nl", u"Niederländisch"},
    {u"pt", u"Portugiesisch"},
    {u"th", u"Thai"},
    {u"tr", u"Türkisch"},
    {u"ur", u"Urdu"},
    {u"zh_Hans", u"Chinesisch (vereinfacht)"},
    {u"zh_Hant", u"Chinesisch (traditionell)"},
};

// The key ties a row to its kind of reading, so a text can be reworded freely while the key must
// stay. The keys are strings: a number 3 has to become "3" before it can match the Lent row, and
// "03" would not match.
constexpr Choice readingTypes[] = {
    {u"1", u"Tägliche Lesungen"}, {u"2", u"Sonntagslesungen"}, {u"3", u"Fastenlesungen"},
    {u"4", u"Pfingstlesungen"},   {u"5", u"Festtagslesungen"},
};

} // namespace

// C++ wants designators in the order in which the fields are declared, so a line moved here can
// stop the build. copticMonths refers to the one list that the English and Spanish catalogs use
// too, which means a new spelling of a month shows in all three languages. To give German its own
// names, define a separate array here and leave the shared one alone.
const Table de{
    .localeName = u"de",
    .texts = texts,
    .unknown = u"Unbekannt",
    .updateCount = &updateCount,
    .roleLabels = roleLabels,
    .roleDisplayNames = roleDisplayNames,
    .languageNames = languageNames,
    .readingTypes = readingTypes,
    .copticMonths = transliteratedCopticMonths,
};

} // namespace catalogs
