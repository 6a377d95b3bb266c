/*
 * Provides the Italian wording of the interface, stored as constant arrays and published through a
 * single table. Code that holds the table can reach the messages, the plural forms and the names
 * of roles, languages and reading types from one place. The arrays are private to this source
 * file, so they can be reordered or renamed without touching other files, as long as the table's
 * initialiser is kept in step.
 */
#include "l10n/catalogtable.h"

namespace catalogs {

namespace {

using enum Message;

// The wording addresses the user informally ("Assicurati", "le tue impostazioni"), where the
// French and Dutch catalogues use the polite form, so new rows should keep that tone. The \n in
// ResetApplicationConfirm sets the question apart from its consequences. FeatureWebAppBody ends in
// "@" and a line break, as it does in the other three languages, so a new translation should keep
// that ending. PasswordRule only tells the user about the 8 characters, the capital and the
// symbol; nothing in this array checks them.
constexpr Text texts[] = {
    {AppTitle, u"Velmora"},
    {Library, u"Biblioteca"},
    {UnexpectedError, u"Si è verificato un errore imprevisto."},
    {CopyLink, u"Copia link"},
    {Success, u"Operazione riuscita"},
    {LinkCopied, u"Link copiato negli appunti"},

    {DownloadAllBooks, u"Scarica tutti i libri"},
    {DownloadComplete, u"Download completato"},
    {ErrorDownloadingBook, u"Errore durante il download del libro"},
    {LoadingStatus, u"Caricamento"},
    {DownloadingBooksStatus, u"Download dei libri..."},
    {DownloadingBibleStatus, u"Download della Bibbia..."},
    {SavingBibleStatus, u"Salvataggio della Bibbia..."},
    {DownloadingSundaysStatus, u"Download delle domeniche..."},
    {DownloadingReadingsStatus, u"Download delle letture..."},
    {DownloadingKatamaresStatus, u"Download dei Katamares..."},
    {DoneCaption, u"Fatto"},

    {EnterFullScreen, u"Schermo intero"},
    {ExitFullScreen, u"Esci da schermo intero"},
    {PickDate, u"Scegli una data"},
    {PreviousMonth, u"Mese precedente"},
    {NextMonth, u"Mese successivo"},
    {CheckForUpdates, u"Controlla aggiornamenti"},
    {DownloadBook, u"Scarica libro"},
    {BookUnavailableOffline, u"Non disponibile offline"},

    {ErrorLoadingBook, u"Errore durante il caricamento del libro. Assicurati di aver scaricato il libro e di "
                       u"essere connesso a Internet."},
    {ReportProblem, u"Segnala un problema"},
    {Sections, u"Sezioni"},
    {ShowHideTopBar, u"Mostra o nascondi la barra superiore"},
    {QuickSettings, u"Impostazioni rapide"},
    {ReadingProgress, u"Avanzamento della lettura"},

    {SettingsTitle, u"Impostazioni"},
    {Reader, u"Lettura"},
    {MoreSettings, u"Altre impostazioni"},
    {FontSizeLabel, u"Dimensione del testo"},
    {Contrast, u"Contrasto"},
    {PresentationModeLabel, u"Modalità presentazione"},
    {RoleVisibilityAndColors, u"Visibilità e colori dei ruoli"},
    {RoleHeader, u"Ruolo"},
    {Visible, u"Visibile"},
    {Color, u"Colore"},
    {RestoreDefaults, u"Ripristina predefiniti"},
    {RestoreDefaultsConfirm, u"Premendo OK verranno rimosse le tue impostazioni di aspetto personalizzate"},
    {Ok, u"OK"},
    {Cancel, u"Annulla"},
    {AtLeastOneRoleVisible, u"Almeno un ruolo deve restare visibile"},
    {SelectColor, u"Seleziona colore"},
    {SelectShade, u"Seleziona tonalità"},
    {LanguageDivider, u"Divisore delle lingue"},
    {LanguageCollapse, u"Comprimi lingue"},
    {LanguageColumns, u"Colonne delle lingue"},
    {Interface, u"Interfaccia"},
    {MainLanguageLabel, u"Lingua principale"},
    {ThemeOverride, u"Forza tema"},
    {Data, u"Dati"},
    {ResetApplication, u"Reimposta applicazione"},
    {ResetApplicationConfirm, u"Vuoi davvero reimpostare l'applicazione?\nVerranno eliminati tutti i "
                              u"contenuti scaricati e reimpostate tutte le impostazioni."},
    {Reset, u"Reimposta"},
    {Version, u"Versione"},
    {DecreaseFontSize, u"Riduci la dimensione del carattere"},
    {IncreaseFontSize, u"Aumenta la dimensione del carattere"},
    {ResetFontSize, u"Ripristina la dimensione del carattere"},
    {LightMode, u"Chiaro"},
    {DarkMode, u"Scuro"},
    {CustomColors, u"Personalizzato"},
    {SystemTheme, u"Sistema"},
    {PresentationOff, u"Disattivato"},
    {PresentationOn, u"Attivato"},
    {MoveEarlier, u"Sposta prima"},
    {MoveLater, u"Sposta dopo"},
    {RemoveLanguage, u"Rimuovi lingua"},
    {AddLanguage, u"Aggiungi lingua"},
    {ColumnLanguage, u"Lingua della colonna"},
    {AppearancePreview, u"Anteprima"},

    {FeatureLanguageTitle, u"Naviga nella tua lingua"},
    {FeatureCrossPlatformTitle, u"Multipiattaforma"},
    {FeatureCrossPlatformBody, u"Usa Velmora su qualsiasi dispositivo!"},
    {FeatureCloudSyncTitle, u"Sincronizzazione cloud"},
    {FeatureCloudSyncBody, u"Sincronizza le tue impostazioni dal cloud su tutti i tuoi dispositivi e ricevi "
                           u"in tempo reale gli aggiornamenti dei contenuti dei libri!"},
    {FeatureMultilingualTitle, u"Supporto multilingue"},
    {FeatureMultilingualBody, u"Oltre all'inglese, al copto e all'arabo, supportiamo anche il tedesco e il "
                              u"francese. Altre lingue in arrivo!"},
    {FeatureTransliterationTitle, u"Traslitterazione"},
    {FeatureTransliterationBody,
     u"Usa la nostra funzione di traslitterazione per aiutarti a pregare in copto o in arabo."},
    {FeatureReportIssueTitle, u"Segnala un errore"},
    {FeatureReportIssueBody,
     u"Segnala facilmente gli errori al nostro team dei contenuti con una pressione prolungata o un clic "
     u"destro su qualsiasi testo. Ricevi aggiornamenti sull'avanzamento via email."},
    {FeatureWebAppTitle, u"Applicazione web"},
    {FeatureWebAppBody, u"Nessuna installazione, nessun problema! Usa l'app web da qualsiasi browser senza "
                        u"installare nulla.\nVisita il nostro sito @\n"},
    {Skip, u"Salta"},
    {Next, u"Avanti"},
    {Back, u"Indietro"},

    {SignInLabel, u"Accedi"},
    {LogInLabel, u"Accedi"},
    {SignUpLabel, u"Registrati"},
    {CreateAccountLabel, u"Crea un account"},
    {DontHaveAnAccount, u"Non hai un account?"},
    {HaveAnAccount, u"Hai già un account?"},
    {Email, u"Email"},
    {Password, u"Password"},
    {ConfirmPassword, u"Conferma password"},
    {ForgotPassword, u"Password dimenticata"},
    {EnterEmail, u"Inserisci l'email"},
    {ResetPassword, u"Reimposta password"},
    {Or, u"OPPURE"},
    {EmailFormat, u"L'email deve avere il formato user@example.com"},
    {PasswordRule, u"La password richiede almeno 8 caratteri, una lettera maiuscola e un simbolo"},
    {NeedsToMatchPassword, u"Deve corrispondere alla password"},
    {SignInError, u"Errore: impossibile accedere"},

    {IssueDescriptionHint, u"Spiega brevemente cosa è successo o cosa non funziona."},
    {AffectedLanguages, u"Lingue interessate"},
    {Submit, u"Invia"},
    {RequiredField, u"*Campo obbligatorio"},
    {Description, u"Descrizione"},
    {InternalDataHeader, u"Dati interni - Non modificare sotto questa riga"},
    {Error, u"Errore"},
    {NoEmailClientsFound, u"Nessun programma di posta trovato."},
    {LibraryReset, u"Non è stato possibile leggere la biblioteca, che è stata reimpostata. I libri verranno "
                   u"scaricati di nuovo."},
    {StartupFailed, u"Non è stato possibile avviare l'applicazione."},
    {ChangesNotSaved, u"Impossibile salvare le modifiche. Il disco potrebbe essere pieno."},
};

// Italian forms this plural by changing the last vowel, so both words are written out in full: "1
// aggiornamento", "5 aggiornamenti". Adding a letter to the singular would not work. The space at
// the start belongs to the string and keeps the number and the word apart.
constexpr PluralForms updateCount{u"", u" aggiornamento", u"", u" aggiornamenti"};

// The two congregation rows carry "(Nord)" and "(Sud)", since the same word twice in one list
// could not be told apart. In the same way priest and priestInaudible share "Sacerdote", and only
// the bracket separates them.
constexpr Choice roleLabels[] = {
    {u"congregationNorth", u"Persone (Nord)"},
    {u"congregationSouth", u"Persone (Sud)"},
    {u"priest", u"Sacerdote"},
    {u"bishop", u"Vescovo"},
    {u"deacon", u"Diacono"},
    {u"comment", u"Commento"},
    // Spelt "Inaudibile", not "Inudibile".
    {u"priestInaudible", u"Sacerdote (Inaudibile)"},
    {u"sectionTitle", u"Titolo Sezione"},
    {u"refrain", u"Ritornello"},
    {u"role", u"Nome Ruolo"},
    {u"background", u"Colore Sfondo"},
    {u"divider", u"Divisore Colonna"},
};

// The short form for the congregation: congregationSouth gives "Persone" here and "Persone (Sud)"
// in roleLabels. The keys are the same in both arrays, so renaming a role key means editing it in
// each.
constexpr Choice roleDisplayNames[] = {
    {u"congregationNorth", u"Persone"},
    {u"congregationSouth", u"Persone"},
};

// Language codes are the keys, and the Italian names need not resemble them: de is "Tedesco" and
// nl is "Olandese". The rows are sorted by code, so a new language goes where its code falls, not
// where its Italian name would.
constexpr Choice languageNames[] = {
    {u"ar", u"Arabo"},
    {u"ar_t", u"Arabo Traslitterato"},
    {u"cop", u"Copto"},
    {u"cop_t", u"Copto Traslitterato"},
    {u"de", u"Tedesco"},
    {u"en", u"Inglese"},
    {u"es", u"Spagnolo"},
    {u"fr", u"Francese"},
    {u"id", u"Indonesiano"},
    {u"it", u"Italiano"},
    {u"nl", u"Olandese"},
    {u"pt", u"Portoghese"},
    {u"th", u"Thai"},
    {u"tr", u"Turco"},
    {u"ur", u"Urdu"},
    {u"zh_Hans", u"Cinese Semplificato"},
    {u"zh_Hant", u"Cinese Tradizionale"},
};

// The order of the rows carries no number of its own; the type is the string on the left. Moving
// "Letture Festive" to the front would leave its key at "5".
constexpr Choice readingTypes[] = {
    {u"1", u"Letture Quotidiane"},   {u"2", u"Letture Domenicali"}, {u"3", u"Letture Quaresimali"},
    {u"4", u"Letture Pentecostali"}, {u"5", u"Letture Festive"},
};

} // namespace

// The updateCount member takes an address, which stays valid because the object it points to lives
// as long as the program. A const at namespace scope has internal linkage unless an earlier
// declaration says extern, so another source file can link to this table only through such a
// declaration. Within namespace catalogs, an iterator called it hides the table.
const Table it{
    .localeName = u"it",
    .texts = texts,
    .unknown = u"Sconosciuto",
    .updateCount = &updateCount,
    .roleLabels = roleLabels,
    .roleDisplayNames = roleDisplayNames,
    .languageNames = languageNames,
    .readingTypes = readingTypes,
    .copticMonths = transliteratedCopticMonths,
};

} // namespace catalogs
