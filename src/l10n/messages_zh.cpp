/*
 * Holds the Chinese interface texts as constant lists and gathers them in one Table, zh. Messages
 * are keyed by the Message enumerators, the other lists by short texts. zh names no parent and is
 * itself the parent of zhHans and zhHant, so a text changed here also changes there wherever those
 * two have no entry of their own.
 */
#include "l10n/catalogtable.h"

namespace catalogs {

namespace {

using enum Message;

// The word quoted in RestoreDefaultsConfirm is the text of Ok, “确定”. Change both together, and the
// zhHans sentence too, since it quotes the same word but takes Ok from here. PasswordRule spells
// out its limits (8 characters, a capital letter, a symbol), so a new rule needs a new text.
// FeatureWebAppBody ends in a line break, so text put after it starts on a new line.
constexpr Text texts[] = {
    {AppTitle, u"Velmora"},
    {Library, u"书库"},
    {UnexpectedError, u"发生意外错误。"},
    {CopyLink, u"复制链接"},
    {Success, u"成功"},
    {LinkCopied, u"链接已复制到剪贴板"},

    {DownloadAllBooks, u"下载所有书籍"},
    {DownloadComplete, u"下载完成"},
    {ErrorDownloadingBook, u"下载书籍出错"},
    {LoadingStatus, u"正在加载"},
    {DownloadingBooksStatus, u"正在下载书籍..."},
    {DownloadingBibleStatus, u"正在下载圣经..."},
    {SavingBibleStatus, u"正在保存圣经..."},
    {DownloadingSundaysStatus, u"正在下载主日读经..."},
    {DownloadingReadingsStatus, u"正在下载读经..."},
    {DownloadingKatamaresStatus, u"正在下载读经集..."},
    {DoneCaption, u"完成"},

    {EnterFullScreen, u"全屏"},
    {ExitFullScreen, u"退出全屏"},
    {PickDate, u"选择日期"},
    {PreviousMonth, u"上个月"},
    {NextMonth, u"下个月"},
    {CheckForUpdates, u"检查更新"},
    {DownloadBook, u"下载书籍"},
    {BookUnavailableOffline, u"离线时不可用"},

    {ErrorLoadingBook, u"加载书籍出错。请确认您已下载该书，并已连接到互联网。"},
    {ReportProblem, u"报告问题"},
    {Sections, u"章节"},
    {ShowHideTopBar, u"显示或隐藏顶部栏"},
    {QuickSettings, u"快速设置"},
    {ReadingProgress, u"阅读进度"},

    {SettingsTitle, u"设置"},
    {Reader, u"阅读"},
    {MoreSettings, u"更多设置"},
    {FontSizeLabel, u"字体大小"},
    {Contrast, u"对比度"},
    {PresentationModeLabel, u"演示模式"},
    {RoleVisibilityAndColors, u"角色可见性和颜色"},
    {RoleHeader, u"角色"},
    {Visible, u"可见"},
    {Color, u"颜色"},
    {RestoreDefaults, u"恢复默认设置"},
    {RestoreDefaultsConfirm, u"按下“确定”将移除您的自定义外观设置"},
    {Ok, u"确定"},
    {Cancel, u"取消"},
    {AtLeastOneRoleVisible, u"至少要有一个角色可见"},
    {SelectColor, u"选择颜色"},
    {SelectShade, u"选择色调"},
    {LanguageDivider, u"语言分隔线"},
    {LanguageCollapse, u"折叠语言"},
    {LanguageColumns, u"语言列"},
    {Interface, u"界面"},
    {MainLanguageLabel, u"主要语言"},
    {ThemeOverride, u"指定主题"},
    {Data, u"数据"},
    {ResetApplication, u"重置应用程序"},
    {ResetApplicationConfirm, u"您确定要重置应用程序吗？\n这将删除您下载的所有内容，并重置您的所有设置。"},
    {Reset, u"重置"},
    {Version, u"版本"},
    {DecreaseFontSize, u"减小字体"},
    {IncreaseFontSize, u"增大字体"},
    {ResetFontSize, u"重置字体大小"},
    {LightMode, u"浅色"},
    {DarkMode, u"深色"},
    {CustomColors, u"自定义"},
    {SystemTheme, u"跟随系统"},
    {PresentationOff, u"关闭"},
    {PresentationOn, u"开启"},
    {MoveEarlier, u"前移"},
    {MoveLater, u"后移"},
    {RemoveLanguage, u"移除语言"},
    {AddLanguage, u"添加语言"},
    {ColumnLanguage, u"列语言"},
    {AppearancePreview, u"预览"},

    {FeatureLanguageTitle, u"以您的语言浏览"},
    {FeatureCrossPlatformTitle, u"跨平台"},
    {FeatureCrossPlatformBody, u"在任何设备上使用 Velmora！"},
    {FeatureCloudSyncTitle, u"云同步"},
    {FeatureCloudSyncBody, u"通过云端在您的所有设备间同步设置，并实时接收书籍的内容更新！"},
    {FeatureMultilingualTitle, u"多语言支持"},
    {FeatureMultilingualBody, u"除英语、科普特语和阿拉伯语外，我们还支持德语和法语。更多语言即将推出！"},
    {FeatureTransliterationTitle, u"音译"},
    {FeatureTransliterationBody, u"使用我们的音译功能，帮助您用科普特语或阿拉伯语祈祷。"},
    {FeatureReportIssueTitle, u"报告错误"},
    {FeatureReportIssueBody,
     u"在任何文本上长按或右键单击，即可轻松报告问题，供我们的内容团队审核。您将通过电子邮件收到处理进度。"},
    {FeatureWebAppTitle, u"网络应用"},
    {FeatureWebAppBody, u"无需安装，无需烦恼！在任何浏览器上使用网络应用，无需安装。\n访问我们 @\n"},
    {Skip, u"跳过"},
    {Next, u"下一步"},
    {Back, u"返回"},

    {SignInLabel, u"登录"},
    {LogInLabel, u"登录"},
    {SignUpLabel, u"注册"},
    {CreateAccountLabel, u"创建账户"},
    {DontHaveAnAccount, u"还没有账户？"},
    {HaveAnAccount, u"已有账户？"},
    {Email, u"电子邮件"},
    {Password, u"密码"},
    {ConfirmPassword, u"确认密码"},
    {ForgotPassword, u"忘记密码"},
    {EnterEmail, u"输入电子邮件"},
    {ResetPassword, u"重置密码"},
    {Or, u"或"},
    {EmailFormat, u"电子邮件格式须为 user@example.com"},
    {PasswordRule, u"密码须至少 8 个字符，并包含一个大写字母和一个符号"},
    {NeedsToMatchPassword, u"须与密码一致"},
    {SignInError, u"错误：无法登录"},

    {IssueDescriptionHint, u"请简要说明发生了什么，或哪里无法正常工作。"},
    {AffectedLanguages, u"受影响的语言"},
    {Submit, u"提交"},
    {RequiredField, u"*必填字段"},
    {Description, u"描述"},
    {InternalDataHeader, u"内部数据 - 请勿修改此行以下内容"},
    {Error, u"错误"},
    {NoEmailClientsFound, u"未找到电子邮件客户端。"},
    {LibraryReset, u"无法读取书库，已将其重置。书籍将重新下载。"},
    {StartupFailed, u"无法启动应用程序。"},
    {ChangesNotSaved, u"无法保存您的更改。磁盘可能已满。"},
};

// Chinese nouns do not change with number, so the second and fourth texts are the same. Their
// leading blank is part of the text.
constexpr PluralForms updateCount{u"", u" 个更新", u"", u" 个更新"};

// The last three keys name no speaker: they label the role name, the background colour and the
// column divider.
constexpr Choice roleLabels[] = {
    {u"congregationNorth", u"会众（北）"},
    {u"congregationSouth", u"会众（南）"},
    {u"priest", u"祭司"},
    {u"bishop", u"主教"},
    {u"deacon", u"执事"},
    {u"comment", u"评论"},
    {u"priestInaudible", u"祭司（不可听）"},
    {u"sectionTitle", u"章节标题"},
    {u"refrain", u"副歌"},
    {u"role", u"角色名称"},
    {u"background", u"背景颜色"},
    {u"divider", u"列分隔符"},
};

// Both sides of the congregation get one name here, without the （北） and （南） that tell them apart
// in roleLabels.
constexpr Choice roleDisplayNames[] = {
    {u"congregationNorth", u"会众"},
    {u"congregationSouth", u"会众"},
};

// A key ending in "_t" is the transliteration of that language. Arabic is "ar" here, not the
// "ar_eg" that languageLocaleCode gives for writing numbers, so the two sets of codes are not
// interchangeable.
constexpr Choice languageNames[] = {
    {u"ar", u"阿拉伯语"},      {u"ar_t", u"阿拉伯语音译"}, {u"cop", u"科普特语"}, {u"cop_t", u"科普特语音译"},
    {u"de", u"德语"},          {u"en", u"英语"},           {u"es", u"西班牙语"},  {u"fr", u"法语"},
    {u"id", u"印度尼西亚语"},  {u"it", u"意大利语"},       {u"nl", u"荷兰语"},    {u"pt", u"葡萄牙语"},
    {u"th", u"泰语"},          {u"tr", u"土耳其语"},       {u"ur", u"乌尔都语"},  {u"zh_Hans", u"简体中文"},
    {u"zh_Hant", u"繁体中文"},
};

// In key order: daily, Sunday, Great Lent, Pentecost and feast readings.
constexpr Choice readingTypes[] = {
    {u"1", u"每日读经"},   {u"2", u"主日读经"}, {u"3", u"大斋期读经"},
    {u"4", u"五旬节读经"}, {u"5", u"节日读经"},
};

// The Coptic year has twelve months of 30 days and a short thirteenth, hence 13 keys. zhHans has
// its own list because it spells months 4, 5, 8 and 9 differently.
constexpr Choice copticMonths[] = {
    {u"1", u"图特月"},
    {u"2", u"巴巴月"},
    {u"3", u"哈托尔月"},
    {u"4", u"柯亚克月"},
    {u"5", u"土比月"},
    {u"6", u"梅希尔月"},
    {u"7", u"帕瑞姆哈特月"},
    {u"8", u"帕瑞穆蒂月"},
    {u"9", u"帕肖斯月"},
    {u"10", u"帕奥尼月"},
    {u"11", u"埃皮普月"},
    {u"12", u"梅索利月"},
    {u"13", u"皮科吉埃纳沃特月"},
};

} // namespace

// The designated initializers must keep the order in which Table declares its members. The two
// child tables store the address of this object, so it has to stay a single object with static
// storage.
const Table zh{
    .localeName = u"zh",
    .texts = texts,
    .unknown = u"未知",
    .updateCount = &updateCount,
    .roleLabels = roleLabels,
    .roleDisplayNames = roleDisplayNames,
    .languageNames = languageNames,
    .readingTypes = readingTypes,
    .copticMonths = copticMonths,
};

} // namespace catalogs
