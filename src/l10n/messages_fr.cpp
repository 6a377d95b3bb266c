/*
 * Holds the French wording of the interface and ties it into one constant table. The arrays in the
 * unnamed namespace pair a key, either a Message enumerator or a short string, with French text.
 * The table at the end is the one object defined outside that namespace, so other code reaches the
 * arrays through it. The arrays have to come first, since the table's initialiser names them.
 */
#include "l10n/catalogtable.h"

namespace catalogs {

namespace {

using enum Message;

constexpr Text texts[] = {
    {AppTitle, u"Velmora"},
    {Library, u"Bibliothèque"},
    {UnexpectedError, u"Une erreur inattendue s'est produite."},
    {CopyLink, u"Copier le lien"},
    {Success, u"Succès"},
    {LinkCopied, u"Lien copié dans le presse-papiers"},

    {DownloadAllBooks, u"Télécharger tous les livres"},
    {DownloadComplete, u"Téléchargement terminé"},
    {ErrorDownloadingBook, u"Erreur lors du téléchargement du livre"},
    {LoadingStatus, u"Chargement"},
    {DownloadingBooksStatus, u"Téléchargement des livres..."},
    {DownloadingBibleStatus, u"Téléchargement de la Bible..."},
    {SavingBibleStatus, u"Enregistrement de la Bible..."},
    {DownloadingSundaysStatus, u"Téléchargement des dimanches..."},
    {DownloadingReadingsStatus, u"Téléchargement des lectures..."},
    {DownloadingKatamaresStatus, u"Téléchargement des Katamares..."},
    {DoneCaption, u"Terminé"},

    {EnterFullScreen, u"Plein écran"},
    {ExitFullScreen, u"Quitter le plein écran"},
    {PickDate, u"Choisir une date"},
    {PreviousMonth, u"Mois précédent"},
    {NextMonth, u"Mois suivant"},
    {CheckForUpdates, u"Rechercher des mises à jour"},
    {DownloadBook, u"Télécharger le livre"},
    {BookUnavailableOffline, u"Non disponible hors ligne"},

    {ErrorLoadingBook, u"Erreur lors du chargement du livre. Veuillez vérifier que le livre est téléchargé "
                       u"et que vous êtes connecté à Internet."},
    {ReportProblem, u"Signaler un problème"},
    {Sections, u"Sections"},
    {ShowHideTopBar, u"Afficher ou masquer la barre supérieure"},
    {QuickSettings, u"Réglages rapides"},
    {ReadingProgress, u"Progression de la lecture"},

    {SettingsTitle, u"Paramètres"},
    {Reader, u"Lecture"},
    {MoreSettings, u"Plus de paramètres"},
    {FontSizeLabel, u"Taille du texte"},
    {Contrast, u"Contraste"},
    {PresentationModeLabel, u"Mode présentation"},
    {RoleVisibilityAndColors, u"Visibilité et couleurs des rôles"},
    {RoleHeader, u"Rôle"},
    {Visible, u"Visible"},
    {Color, u"Couleur"},
    {RestoreDefaults, u"Rétablir les valeurs par défaut"},
    {RestoreDefaultsConfirm, u"Appuyer sur OK supprimera vos réglages d'apparence personnalisés"},
    {Ok, u"OK"},
    {Cancel, u"Annuler"},
    {AtLeastOneRoleVisible, u"Au moins un rôle doit rester visible"},
    {SelectColor, u"Choisir une couleur"},
    {SelectShade, u"Choisir une nuance"},
    {LanguageDivider, u"Séparateur de langues"},
    {LanguageCollapse, u"Réduire les langues"},
    {LanguageColumns, u"Colonnes de langues"},
    {Interface, u"Interface"},
    {MainLanguageLabel, u"Langue principale"},
    {ThemeOverride, u"Choix du thème"},
    {Data, u"Données"},
    {ResetApplication, u"Réinitialiser l'application"},
    {ResetApplicationConfirm, u"Voulez-vous vraiment réinitialiser l'application\u00A0?\nTout le contenu "
                              u"téléchargé sera supprimé et tous vos paramètres seront réinitialisés."},
    {Reset, u"Réinitialiser"},
    {Version, u"Version"},
    {DecreaseFontSize, u"Réduire la taille du texte"},
    {IncreaseFontSize, u"Agrandir la taille du texte"},
    {ResetFontSize, u"Rétablir la taille du texte"},
    {LightMode, u"Clair"},
    {DarkMode, u"Sombre"},
    {CustomColors, u"Personnalisé"},
    {SystemTheme, u"Système"},
    {PresentationOff, u"Désactivé"},
    {PresentationOn, u"Activé"},
    {MoveEarlier, u"Déplacer avant"},
    {MoveLater, u"Déplacer après"},
    {RemoveLanguage, u"Retirer la langue"},
    {AddLanguage, u"Ajouter une langue"},
    {ColumnLanguage, u"Langue de la colonne"},
    {AppearancePreview, u"Aperçu"},

    {FeatureLanguageTitle, u"Naviguez dans votre langue"},
    {FeatureCrossPlatformTitle, u"Multiplateforme"},
    {FeatureCrossPlatformBody, u"Utilisez Velmora sur tous vos appareils\u00A0!"},
    {FeatureCloudSyncTitle, u"Synchronisation dans le cloud"},
    {FeatureCloudSyncBody, u"Synchronisez vos paramètres depuis le cloud sur tous vos appareils et recevez "
                           u"en direct les mises à jour du contenu des livres\u00A0!"},
    {FeatureMultilingualTitle, u"Prise en charge multilingue"},
    {FeatureMultilingualBody, u"En plus de l'anglais, du copte et de l'arabe, nous prenons aussi en charge "
                              u"l'allemand et le français. D'autres langues suivront\u00A0!"},
    {FeatureTransliterationTitle, u"Translittération"},
    {FeatureTransliterationBody,
     u"Utilisez notre fonction de translittération pour vous aider à prier en copte ou en arabe."},
    {FeatureReportIssueTitle, u"Signaler une erreur"},
    {FeatureReportIssueBody,
     u"Signalez facilement une erreur à notre équipe de contenu par un appui long ou un clic droit sur "
     u"n'importe quel texte. Vous serez informé de son traitement par e-mail."},
    {FeatureWebAppTitle, u"Application web"},
    {FeatureWebAppBody, u"Pas d'installation, pas de problème\u00A0! Utilisez l'application web dans "
                        u"n'importe quel navigateur, sans rien installer.\nVisitez-nous sur @\n"},
    {Skip, u"Passer"},
    {Next, u"Suivant"},
    {Back, u"Retour"},

    {SignInLabel, u"Se connecter"},
    {LogInLabel, u"Se connecter"},
    {SignUpLabel, u"S'inscrire"},
    {CreateAccountLabel, u"Créer un compte"},
    {DontHaveAnAccount, u"Vous n'avez pas de compte\u00A0?"},
    {HaveAnAccount, u"Vous avez déjà un compte\u00A0?"},
    {Email, u"E-mail"},
    {Password, u"Mot de passe"},
    {ConfirmPassword, u"Confirmer le mot de passe"},
    {ForgotPassword, u"Mot de passe oublié"},
    {EnterEmail, u"Saisissez votre e-mail"},
    {ResetPassword, u"Réinitialiser le mot de passe"},
    {Or, u"OU"},
    {EmailFormat, u"L'e-mail doit être au format user@example.com"},
    {PasswordRule, u"Le mot de passe doit contenir au moins 8 caractères, une majuscule et un symbole"},
    {NeedsToMatchPassword, u"Doit correspondre au mot de passe"},
    {SignInError, u"Erreur\u00A0: impossible de vous connecter"},

    {IssueDescriptionHint, u"Expliquez brièvement ce qui s'est passé ou ce qui ne fonctionne pas."},
    {AffectedLanguages, u"Langues concernées"},
    {Submit, u"Envoyer"},
    {RequiredField, u"*Champ obligatoire"},
    {Description, u"Description"},
    {InternalDataHeader, u"Données internes - Ne rien modifier sous cette ligne"},
    {Error, u"Erreur"},
    {NoEmailClientsFound, u"Aucun logiciel de messagerie trouvé."},
    {LibraryReset, u"La bibliothèque n'a pas pu être lue et a été réinitialisée. Les livres seront de "
                   u"nouveau téléchargés."},
    {StartupFailed, u"L'application n'a pas pu démarrer."},
    {ChangesNotSaved, u"Vos modifications n'ont pas pu être enregistrées. Le disque est peut-être plein."},
};

// Position alone tells the four strings apart, so swapping two still compiles. The leading space
// lets a number stand directly in front: 1 with the second string reads "1 mise à jour", 5 with
// the fourth "5 mises à jour". The plural s falls inside the phrase, so whole phrases are stored,
// not a stem and an ending.
constexpr PluralForms updateCount{u"", u" mise à jour", u"", u" mises à jour"};

// The left-hand strings are identifiers and stay untranslated. Nord and Sud keep the two
// congregation rows distinct in one list. Not every key is a speaker: role, background and divider
// label the role name, the background colour and the column separator.
constexpr Choice roleLabels[] = {
    {u"congregationNorth", u"Assemblée (Nord)"},
    {u"congregationSouth", u"Assemblée (Sud)"},
    {u"priest", u"Prêtre"},
    {u"bishop", u"Évêque"},
    {u"deacon", u"Diacre"},
    {u"comment", u"Commentaire"},
    {u"priestInaudible", u"Prêtre (Inaudible)"},
    {u"sectionTitle", u"Titre de la section"},
    // "S'abstenir" would mean "to abstain".
    {u"refrain", u"Refrain"},
    {u"role", u"Nom de Rôle"},
    {u"background", u"Couleur de Fond"},
    {u"divider", u"Séparateur de Colonne"},
};

// Drops the side that roleLabels shows: congregationNorth is "Assemblée (Nord)" there and plain
// "Assemblée" here. Only these two of the twelve role keys have a row. Rewording the congregation
// means changing four rows, two in each array.
constexpr Choice roleDisplayNames[] = {
    {u"congregationNorth", u"Assemblée"},
    {u"congregationSouth", u"Assemblée"},
};

// Rows follow the language code, not the French name: "Allemand" (de) comes after "Copte
// Translittéré" (cop_t), so this order is not alphabetical to a French reader. The _t suffix marks
// a transliterated form, which only ar and cop have.
constexpr Choice languageNames[] = {
    {u"ar", u"Arabe"},
    {u"ar_t", u"Arabe Translittéré"},
    {u"cop", u"Copte"},
    {u"cop_t", u"Copte Translittéré"},
    {u"de", u"Allemand"},
    {u"en", u"Anglais"},
    {u"es", u"Espagnol"},
    {u"fr", u"Français"},
    {u"id", u"Indonésien"},
    {u"it", u"Italien"},
    {u"nl", u"Hollandais"},
    {u"pt", u"Portugais"},
    {u"th", u"Thaï"},
    {u"tr", u"Turc"},
    {u"ur", u"Ourdou"},
    {u"zh_Hans", u"Chinois Simplifié"},
    {u"zh_Hant", u"Chinois Traditionnel"},
};

// The keys are digits held as text, so a numeric type must become a string before it can match: 3
// turns into "3", which is "Lectures du Carême".
constexpr Choice readingTypes[] = {
    {u"1", u"Lectures Quotidiennes"},    {u"2", u"Lectures du Dimanche"}, {u"3", u"Lectures du Carême"},
    {u"4", u"Lectures de la Pentecôte"}, {u"5", u"Lectures Festives"},
};

} // namespace

// Designated initialisers must follow the order in which Table declares its members, so a new line
// cannot go just anywhere. The month names come from transliteratedCopticMonths, which is not
// defined in this file. An edit to it reaches the other tables that name it too.
const Table fr{
    .localeName = u"fr",
    .texts = texts,
    .unknown = u"Inconnu",
    .updateCount = &updateCount,
    .roleLabels = roleLabels,
    .roleDisplayNames = roleDisplayNames,
    .languageNames = languageNames,
    .readingTypes = readingTypes,
    .copticMonths = transliteratedCopticMonths,
};

} // namespace catalogs
