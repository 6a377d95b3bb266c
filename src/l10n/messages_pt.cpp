/*
 * Supplies the Portuguese catalog: interface sentences keyed by Message, plus small tables that
 * turn string keys for roles, languages and reading types into display names. The arrays sit in an
 * unnamed namespace, so their names stay private to this translation unit and the other catalogs
 * can reuse them without a clash at link time. The Table at the end gathers them into one object,
 * which is how the rest of the program reaches them. The data is constant, and choosing an entry
 * is left to the reader of the table. Coptic month names come from a shared set instead of being
 * spelt here.
 */
#include "l10n/catalogtable.h"

namespace catalogs {

namespace {

using enum Message;

constexpr Text texts[] = {
    {AppTitle, u"Velmora"},
    {Library, u"Biblioteca"},
    {UnexpectedError, u"Ocorreu um erro inesperado."},
    {CopyLink, u"Copiar link"},
    {Success, u"Sucesso"},
    {LinkCopied, u"Link copiado para a área de transferência"},

    {DownloadAllBooks, u"Baixar todos os livros"},
    {DownloadComplete, u"Download concluído"},
    {ErrorDownloadingBook, u"Erro ao baixar o livro"},
    {LoadingStatus, u"Carregando"},
    {DownloadingBooksStatus, u"Baixando livros..."},
    {DownloadingBibleStatus, u"Baixando a Bíblia..."},
    {SavingBibleStatus, u"Salvando a Bíblia..."},
    {DownloadingSundaysStatus, u"Baixando Leituras de Domingo..."},
    {DownloadingReadingsStatus, u"Baixando leituras..."},
    {DownloadingKatamaresStatus, u"Baixando Katamares..."},
    {DoneCaption, u"Concluído"},

    {EnterFullScreen, u"Tela cheia"},
    {ExitFullScreen, u"Sair da tela cheia"},
    {PickDate, u"Escolher uma data"},
    {PreviousMonth, u"Mês anterior"},
    {NextMonth, u"Próximo mês"},
    {CheckForUpdates, u"Verificar atualizações"},
    {DownloadBook, u"Baixar livro"},
    {BookUnavailableOffline, u"Indisponível offline"},

    {ErrorLoadingBook,
     u"Erro ao carregar o livro. Verifique se você baixou o livro e se está conectado à internet."},
    {ReportProblem, u"Relatar um problema"},
    {Sections, u"Seções"},
    {ShowHideTopBar, u"Mostrar ou ocultar a barra superior"},
    {QuickSettings, u"Configurações rápidas"},
    {ReadingProgress, u"Progresso da leitura"},

    {SettingsTitle, u"Configurações"},
    {Reader, u"Leitor"},
    {MoreSettings, u"Mais configurações"},
    {FontSizeLabel, u"Tamanho da fonte"},
    {Contrast, u"Contraste"},
    {PresentationModeLabel, u"Modo de apresentação"},
    {RoleVisibilityAndColors, u"Visibilidade e cores das funções"},
    {RoleHeader, u"Função"},
    {Visible, u"Visível"},
    {Color, u"Cor"},
    {RestoreDefaults, u"Restaurar padrões"},
    {RestoreDefaultsConfirm,
     u"Ao pressionar OK, suas configurações de aparência personalizadas serão removidas"},
    {Ok, u"OK"},
    {Cancel, u"Cancelar"},
    {AtLeastOneRoleVisible, u"É preciso manter pelo menos uma função visível"},
    {SelectColor, u"Selecionar cor"},
    {SelectShade, u"Selecionar tonalidade"},
    {LanguageDivider, u"Divisor de idiomas"},
    {LanguageCollapse, u"Recolher idiomas"},
    {LanguageColumns, u"Colunas de idiomas"},
    {Interface, u"Interface"},
    {MainLanguageLabel, u"Idioma principal"},
    {ThemeOverride, u"Substituir tema"},
    {Data, u"Dados"},
    {ResetApplication, u"Redefinir aplicativo"},
    {ResetApplicationConfirm, u"Tem certeza de que deseja redefinir o aplicativo?\nIsso excluirá todo o "
                              u"conteúdo baixado e redefinirá todas as suas configurações."},
    {Reset, u"Redefinir"},
    {Version, u"Versão"},
    {DecreaseFontSize, u"Diminuir o tamanho da fonte"},
    {IncreaseFontSize, u"Aumentar o tamanho da fonte"},
    {ResetFontSize, u"Redefinir o tamanho da fonte"},
    {LightMode, u"Claro"},
    {DarkMode, u"Escuro"},
    {CustomColors, u"Personalizado"},
    {SystemTheme, u"Sistema"},
    {PresentationOff, u"Desativado"},
    {PresentationOn, u"Ativado"},
    {MoveEarlier, u"Mover para antes"},
    {MoveLater, u"Mover para depois"},
    {RemoveLanguage, u"Remover idioma"},
    {AddLanguage, u"Adicionar idioma"},
    {ColumnLanguage, u"Idioma da coluna"},
    {AppearancePreview, u"Pré-visualização"},

    {FeatureLanguageTitle, u"Navegue no seu idioma"},
    {FeatureCrossPlatformTitle, u"Multiplataforma"},
    {FeatureCrossPlatformBody, u"Use o Velmora em qualquer dispositivo!"},
    {FeatureCloudSyncTitle, u"Sincronização na nuvem"},
    {FeatureCloudSyncBody, u"Sincronize suas configurações pela nuvem em todos os seus dispositivos e receba "
                           u"em tempo real as atualizações de conteúdo dos livros!"},
    {FeatureMultilingualTitle, u"Suporte multilíngue"},
    {FeatureMultilingualBody,
     u"Além de inglês, copta e árabe, oferecemos também suporte a alemão e francês. Mais idiomas em breve!"},
    {FeatureTransliterationTitle, u"Transliteração"},
    {FeatureTransliterationBody,
     u"Use nosso recurso de transliteração para ajudá-lo a orar em copta ou árabe."},
    {FeatureReportIssueTitle, u"Relatar um erro"},
    {FeatureReportIssueBody,
     u"Relate erros facilmente para a revisão da nossa equipe de conteúdo com um toque longo ou um clique "
     u"com o botão direito em qualquer texto. Receba atualizações do andamento por e-mail."},
    {FeatureWebAppTitle, u"Aplicativo web"},
    {FeatureWebAppBody, u"Sem instalação, sem problemas! Use o aplicativo web em qualquer navegador, sem "
                        u"precisar instalar nada.\nVisite-nos em:\n"},
    {Skip, u"Pular"},
    {Next, u"Próximo"},
    {Back, u"Voltar"},

    {SignInLabel, u"Entrar"},
    {LogInLabel, u"Entrar"},
    {SignUpLabel, u"Cadastrar"},
    {CreateAccountLabel, u"Crie uma conta"},
    {DontHaveAnAccount, u"Não tem uma conta?"},
    {HaveAnAccount, u"Já tem uma conta?"},
    {Email, u"E-mail"},
    {Password, u"Senha"},
    {ConfirmPassword, u"Confirmar senha"},
    {ForgotPassword, u"Esqueci a senha"},
    {EnterEmail, u"Digite seu e-mail"},
    {ResetPassword, u"Redefinir senha"},
    {Or, u"OU"},
    {EmailFormat, u"O e-mail deve ter o formato user@example.com"},
    {PasswordRule, u"A senha precisa de 8 ou mais caracteres, uma letra maiúscula e um símbolo"},
    {NeedsToMatchPassword, u"Deve ser igual à senha"},
    {SignInError, u"Erro: não foi possível entrar"},

    {IssueDescriptionHint, u"Explique brevemente o que aconteceu ou o que não está funcionando."},
    {AffectedLanguages, u"Idiomas afetados"},
    {Submit, u"Enviar"},
    {RequiredField, u"*Campo obrigatório"},
    {Description, u"Descrição"},
    {InternalDataHeader, u"Dados internos - Não modifique abaixo desta linha"},
    {Error, u"Erro"},
    {NoEmailClientsFound, u"Nenhum aplicativo de e-mail encontrado."},
    {LibraryReset,
     u"Não foi possível ler a biblioteca, que foi redefinida. Os livros serão baixados novamente."},
    {StartupFailed, u"Não foi possível iniciar o aplicativo."},
    {ChangesNotSaved, u"Não foi possível salvar suas alterações. O disco pode estar cheio."},
};

// The second string is the singular and the fourth the plural: 1 gives "1 atualização", 3 gives "3
// atualizações". The leading space is part of each text, because without it the number and the
// word would run together as "3atualizações".
constexpr PluralForms updateCount{u"", u" atualização", u"", u" atualizações"};

// The left string is a key and must stay untranslated; only the right one is shown. North and
// South keep their side in brackets so that the two can be told apart in a list. The last three
// keys name things other than a speaker: the role name itself, the background colour and the
// column divider. "Função" is also the term used by RoleHeader and AtLeastOneRoleVisible, so a new
// wording has to be carried through all of them.
constexpr Choice roleLabels[] = {
    {u"congregationNorth", u"Povo (Norte)"},
    {u"congregationSouth", u"Povo (Sul)"},
    {u"priest", u"Padre"},
    {u"bishop", u"Bispo"},
    {u"deacon", u"Diácono"},
    {u"comment", u"Comentário"},
    {u"priestInaudible", u"Padre (Inaudível)"},
    {u"sectionTitle", u"Título da Seção"},
    {u"refrain", u"Refrão"},
    {u"role", u"Nome da Função"},
    {u"background", u"Cor de Fundo"},
    {u"divider", u"Divisor de Coluna"},
};

// Both congregation keys give plain "Povo" here, dropping the side that roleLabels shows. The
// result can't be mapped back to a key, so code that must tell north from south has to hold on to
// the key. The other ten keys of roleLabels have no entry in this array.
constexpr Choice roleDisplayNames[] = {
    {u"congregationNorth", u"Povo"},
    {u"congregationSouth", u"Povo"},
};

// Names are written in Portuguese, not in the language they name, so "de" gives "Alemão". The
// suffix "_t" marks the transliterated variant of a language: "cop" is "Copta" and "cop_t" is
// "Copta Transliterado". The two Chinese entries differ by script, Hans for simplified and Hant
// for traditional, and their keys use an underscore where a standard language tag has a hyphen.
constexpr Choice languageNames[] = {
    {u"ar", u"Árabe"},
    {u"ar_t", u"Árabe Transliterado"},
    {u"cop", u"Copta"},
    {u"cop_t", u"Copta Transliterado"},
    {u"de", u"Alemão"},
    {u"en", u"Inglês"},
    {u"es", u"Espanhol"},
    {u"fr", u"Francês"},
    {u"id", u"Indonésio"},
    {u"it", u"Italiano"},
    {u"nl", u"Holandês"},
    {u"pt", u"Português"},
    {u"th", u"Tailandês"},
    {u"tr", u"Turco"},
    {u"ur", u"Urdu"},
    {u"zh_Hans", u"Chinês Simplificado"},
    {u"zh_Hant", u"Chinês Tradicional"},
};

// The keys are digits held as text, not integers. A numeric reading type has to be turned into
// exactly that text first, so 2 becomes "2" and not "02" to reach "Leituras de Domingo".
constexpr Choice readingTypes[] = {
    {u"1", u"Leituras Diárias"},      {u"2", u"Leituras de Domingo"}, {u"3", u"Leituras da Quaresma"},
    {u"4", u"Leituras Pentecostais"}, {u"5", u"Leituras Festivas"},
};

} // namespace

// Designated initializers must follow the order in which Table declares its members, so a new line
// has to go in at the matching place. The name after the dot is the member, and the one after the
// equals sign is the array above. updateCount is passed by address, which stays valid because the
// object has static storage. dateLine is not set here, so that member keeps its default.
const Table pt{
    .localeName = u"pt",
    .texts = texts,
    .unknown = u"Desconhecido",
    .updateCount = &updateCount,
    .roleLabels = roleLabels,
    .roleDisplayNames = roleDisplayNames,
    .languageNames = languageNames,
    .readingTypes = readingTypes,
    .copticMonths = transliteratedCopticMonths,
};

} // namespace catalogs
