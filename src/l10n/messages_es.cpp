/*
 * Provides the Spanish wording of the interface: constant tables in an unnamed namespace, and the
 * Table object es that refers to them. A fixed text is identified by its Message enumerator; a
 * role, language or reading type is identified by a string key that is the same in each of the
 * catalogs. The Coptic months are the transliterated list defined with the English texts, so this
 * catalog does not link without that one. There is no state to set up and nothing to call in
 * order.
 */
#include "l10n/catalogtable.h"

namespace catalogs {

namespace {

using enum Message;

constexpr Text texts[] = {
    {AppTitle, u"Velmora"},
    {Library, u"Biblioteca"},
    {UnexpectedError, u"Se produjo un error inesperado."},
    {CopyLink, u"Copiar enlace"},
    {Success, u"Éxito"},
    {LinkCopied, u"Enlace copiado al portapapeles"},

    {DownloadAllBooks, u"Descargar todos los libros"},
    {DownloadComplete, u"Descarga completada"},
    {ErrorDownloadingBook, u"Error al descargar el libro"},
    {LoadingStatus, u"Cargando"},
    {DownloadingBooksStatus, u"Descargando libros..."},
    {DownloadingBibleStatus, u"Descargando la Biblia..."},
    {SavingBibleStatus, u"Guardando la Biblia..."},
    {DownloadingSundaysStatus, u"Descargando domingos..."},
    {DownloadingReadingsStatus, u"Descargando lecturas..."},
    {DownloadingKatamaresStatus, u"Descargando Katamares..."},
    {DoneCaption, u"Listo"},

    {EnterFullScreen, u"Pantalla completa"},
    {ExitFullScreen, u"Salir de pantalla completa"},
    {PickDate, u"Elegir una fecha"},
    {PreviousMonth, u"Mes anterior"},
    {NextMonth, u"Mes siguiente"},
    {CheckForUpdates, u"Buscar actualizaciones"},
    {DownloadBook, u"Descargar libro"},
    {BookUnavailableOffline, u"No disponible sin conexión"},

    {ErrorLoadingBook,
     u"Error al cargar el libro. Asegúrese de haber descargado el libro y de estar conectado a Internet."},
    {ReportProblem, u"Informar de un problema"},
    {Sections, u"Secciones"},
    {ShowHideTopBar, u"Mostrar u ocultar la barra superior"},
    {QuickSettings, u"Ajustes rápidos"},
    {ReadingProgress, u"Progreso de lectura"},

    {SettingsTitle, u"Configuración"},
    {Reader, u"Lector"},
    {MoreSettings, u"Más ajustes"},
    {FontSizeLabel, u"Tamaño de letra"},
    {Contrast, u"Contraste"},
    {PresentationModeLabel, u"Modo presentación"},
    {RoleVisibilityAndColors, u"Visibilidad y colores de los roles"},
    {RoleHeader, u"Rol"},
    {Visible, u"Visible"},
    {Color, u"Color"},
    {RestoreDefaults, u"Restablecer valores predeterminados"},
    {RestoreDefaultsConfirm, u"Al pulsar Aceptar se eliminarán sus ajustes de apariencia personalizados"},
    {Ok, u"Aceptar"},
    {Cancel, u"Cancelar"},
    {AtLeastOneRoleVisible, u"Debe haber al menos un rol visible"},
    {SelectColor, u"Seleccionar color"},
    {SelectShade, u"Seleccionar tono"},
    {LanguageDivider, u"Separador de idiomas"},
    {LanguageCollapse, u"Contraer idiomas"},
    {LanguageColumns, u"Columnas de idiomas"},
    {Interface, u"Interfaz"},
    {MainLanguageLabel, u"Idioma principal"},
    {ThemeOverride, u"Forzar tema"},
    {Data, u"Datos"},
    {ResetApplication, u"Restablecer la aplicación"},
    {ResetApplicationConfirm, u"¿Está seguro de que desea restablecer la aplicación?\nSe eliminará todo el "
                              u"contenido descargado y se restablecerán todos sus ajustes."},
    {Reset, u"Restablecer"},
    {Version, u"Versión"},
    {DecreaseFontSize, u"Reducir el tamaño de letra"},
    {IncreaseFontSize, u"Aumentar el tamaño de letra"},
    {ResetFontSize, u"Restablecer el tamaño de letra"},
    {LightMode, u"Claro"},
    {DarkMode, u"Oscuro"},
    {CustomColors, u"Personalizado"},
    {SystemTheme, u"Sistema"},
    {PresentationOff, u"Desactivado"},
    {PresentationOn, u"Activado"},
    {MoveEarlier, u"Mover antes"},
    {MoveLater, u"Mover después"},
    {RemoveLanguage, u"Quitar idioma"},
    {AddLanguage, u"Añadir idioma"},
    {ColumnLanguage, u"Idioma de la columna"},
    {AppearancePreview, u"Vista previa"},

    {FeatureLanguageTitle, u"Navegue en su idioma"},
    {FeatureCrossPlatformTitle, u"Multiplataforma"},
    {FeatureCrossPlatformBody, u"¡Use Velmora en cualquier dispositivo!"},
    {FeatureCloudSyncTitle, u"Sincronización en la nube"},
    // This catalog ends the two tour texts without a stop.
    {FeatureCloudSyncBody, u"Sincronice sus ajustes desde la nube en todos sus dispositivos y reciba al "
                           u"instante las actualizaciones del contenido de los libros"},
    {FeatureMultilingualTitle, u"Soporte multilingüe"},
    {FeatureMultilingualBody,
     u"Además de inglés, copto y árabe, ofrecemos también alemán y francés. ¡Pronto habrá más idiomas!"},
    {FeatureTransliterationTitle, u"Transliteración"},
    {FeatureTransliterationBody,
     u"Use nuestra función de transliteración para ayudarle a orar en copto o en árabe"},
    {FeatureReportIssueTitle, u"Informar de un error"},
    {FeatureReportIssueBody,
     u"Informe fácilmente de errores para que nuestro equipo de contenido los revise: mantenga pulsado o "
     u"haga clic derecho sobre cualquier texto. Reciba por correo electrónico noticias del avance."},
    {FeatureWebAppTitle, u"Aplicación web"},
    {FeatureWebAppBody, u"Sin instalación, ¡sin problemas! Use la aplicación web en cualquier navegador sin "
                        u"instalar nada.\nVisítenos en @\n"},
    {Skip, u"Omitir"},
    {Next, u"Siguiente"},
    {Back, u"Atrás"},

    {SignInLabel, u"Iniciar Sesión"},
    {LogInLabel, u"Iniciar Sesión"},
    {SignUpLabel, u"Registrarse"},
    {CreateAccountLabel, u"Crear una cuenta"},
    {DontHaveAnAccount, u"¿No tiene una cuenta?"},
    {HaveAnAccount, u"¿Ya tiene una cuenta?"},
    {Email, u"Correo electrónico"},
    {Password, u"Contraseña"},
    {ConfirmPassword, u"Confirmar contraseña"},
    {ForgotPassword, u"¿Olvidó su contraseña?"},
    {EnterEmail, u"Introduzca su correo electrónico"},
    {ResetPassword, u"Restablecer contraseña"},
    {Or, u"O"},
    {EmailFormat, u"El correo electrónico debe tener el formato user@example.com"},
    {PasswordRule, u"La contraseña necesita 8 o más caracteres, una mayúscula y un símbolo"},
    {NeedsToMatchPassword, u"Debe coincidir con la contraseña"},
    {SignInError, u"Error: no se pudo iniciar sesión"},

    {IssueDescriptionHint, u"Explique brevemente qué ocurrió o qué no funciona."},
    {AffectedLanguages, u"Idiomas afectados"},
    {Submit, u"Enviar"},
    {RequiredField, u"*Campo obligatorio"},
    {Description, u"Descripción"},
    {InternalDataHeader, u"Datos internos - No modificar debajo de esta línea"},
    {Error, u"Error"},
    {NoEmailClientsFound, u"No se encontró ningún cliente de correo electrónico."},
    {LibraryReset,
     u"No se pudo leer la biblioteca y se ha restablecido. Los libros se descargarán de nuevo."},
    {StartupFailed, u"No se pudo iniciar la aplicación."},
    {ChangesNotSaved, u"No se pudieron guardar los cambios. Es posible que el disco esté lleno."},
};

// Spanish puts the noun after the number, so the words stand in the second and fourth places: a
// count of 1 gives "1 actualización" and a count of 5 gives "5 actualizaciones". The plural loses
// the accent, so it can't be built by adding an ending to the singular; both forms have to be
// written out. The blank in front of each word is part of it.
constexpr PluralForms updateCount{u"", u" actualización", u"", u" actualizaciones"};

// The texts here are capitalized word by word, as in "Título de Sección", unlike most of the
// longer texts above. The entries for role, background and divider sit among the speakers although
// they name parts of the display, so code that walks this table must not take every key for a
// speaker. Keys stay in English and are never shown as they are; translating one would cut its
// label off from the role.
constexpr Choice roleLabels[] = {
    {u"congregationNorth", u"Personas (Norte)"},
    {u"congregationSouth", u"Personas (Sur)"},
    {u"priest", u"Sacerdote"},
    {u"bishop", u"Obispo"},
    {u"deacon", u"Diácono"},
    {u"comment", u"Comentario"},
    {u"priestInaudible", u"Sacerdote (Inaudible)"},
    {u"sectionTitle", u"Título de Sección"},
    {u"refrain", u"Estribillo"},
    {u"role", u"Nombre de Rol"},
    {u"background", u"Color de Fondo"},
    {u"divider", u"Divisor de Columna"},
};

// Both sides of the congregation are shown as Personas, without the Norte or Sur that roleLabels
// adds in parentheses. Each side keeps its own row, since a search compares whole keys and
// "congregation" alone matches neither. A role whose short name should differ from its label needs
// a further row, as priest and deacon have in the Arabic catalog.
constexpr Choice roleDisplayNames[] = {
    {u"congregationNorth", u"Personas"},
    {u"congregationSouth", u"Personas"},
};

// The two transliterations follow the grammar of the noun, "Transliteración Árabe" and
// "Transliteración Copta", so their names can't be made by adding a word to Árabe or Copto. That
// is why ar_t and cop_t carry full texts. The table names seventeen entries in Spanish, its own
// language included, and a language added to one catalog has to be added to the others under the
// same key.
constexpr Choice languageNames[] = {
    {u"ar", u"Árabe"},
    {u"ar_t", u"Transliteración Árabe"},
    {u"cop", u"Copto"},
    {u"cop_t", u"Transliteración Copta"},
    {u"de", u"Alemán"},
    {u"en", u"Inglés"},
    {u"es", u"Español"},
    {u"fr", u"Francés"},
    {u"id", u"Indonesio"},
    {u"it", u"Italiano"},
    {u"nl", u"Holandés"},
    {u"pt", u"Portugués"},
    {u"th", u"Tailandés"},
    {u"tr", u"Turco"},
    {u"ur", u"Urdú"},
    {u"zh_Hans", u"Chino Simplificado"},
    {u"zh_Hant", u"Chino Tradicional"},
};

// The five rows are wrapped over two lines and read from left to right, "1" to "3" and then "4"
// and "5". The key in each row, not its place, says which kind it is, so a row may move but its
// number must go with it: "3" has to stay with the Lent readings in each language.
constexpr Choice readingTypes[] = {
    {u"1", u"Lecturas Diarias"},       {u"2", u"Lecturas Dominicales"}, {u"3", u"Lecturas de Cuaresma"},
    {u"4", u"Lecturas Pentecostales"}, {u"5", u"Lecturas Festivas"},
};

} // namespace

// The names to the right of the equals signs are looked up in this file, so texts means the
// Spanish array although the other catalogs have one of the same name. transliteratedCopticMonths
// is the exception, a single array shared between files. Copying this block for a new language
// means changing the object's name, localeName and the word in unknown, as the other lines would
// compile unchanged.
const Table es{
    .localeName = u"es",
    .texts = texts,
    .unknown = u"Desconocido",
    .updateCount = &updateCount,
    .roleLabels = roleLabels,
    .roleDisplayNames = roleDisplayNames,
    .languageNames = languageNames,
    .readingTypes = readingTypes,
    .copticMonths = transliteratedCopticMonths,
};

} // namespace catalogs
