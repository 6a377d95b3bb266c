// Traditional Chinese. Texts whose characters are the same in both scripts
// ("重置", "跨平台", "下一步" ...) come from the plain Chinese catalog.

#include "l10n/catalogtable.h"

namespace catalogs {

namespace {

using enum Message;

// Entries are found by key, not by position: the full-screen group comes first here but later in
// the zh list, and keys may be left out. LightMode has an entry because "淺色" differs from "浅色",
// while DarkMode has none because "深色" is written the same. When a zh text without an entry here
// is reworded with simplified characters, add one, or they will show up in Traditional Chinese.
// RestoreDefaultsConfirm quotes the text of Ok, “確定”, so the two change together.
constexpr Text texts[] = {
    {EnterFullScreen, u"全螢幕"},
    {ExitFullScreen, u"結束全螢幕"},
    {PickDate, u"選擇日期"},
    {PreviousMonth, u"上個月"},
    {NextMonth, u"下個月"},
    {CheckForUpdates, u"檢查更新"},
    {DownloadBook, u"下載書籍"},
    {BookUnavailableOffline, u"離線時無法使用"},

    {Library, u"書庫"},
    {UnexpectedError, u"發生意外錯誤。"},
    {CopyLink, u"複製連結"},
    {LinkCopied, u"連結已複製到剪貼簿"},

    {DownloadAllBooks, u"下載所有書籍"},
    {DownloadComplete, u"下載完成"},
    {ErrorDownloadingBook, u"下載書籍時發生錯誤"},
    {LoadingStatus, u"正在載入"},
    {DownloadingBooksStatus, u"正在下載書籍..."},
    {DownloadingBibleStatus, u"正在下載聖經..."},
    {SavingBibleStatus, u"正在儲存聖經..."},
    {DownloadingSundaysStatus, u"正在下載主日..."},
    {DownloadingReadingsStatus, u"正在下載讀經..."},
    {DownloadingKatamaresStatus, u"正在下載讀經集..."},

    {ErrorLoadingBook, u"載入書籍時發生錯誤。請確認您已下載該書，並已連線至網際網路。"},
    {ReportProblem, u"回報問題"},
    {Sections, u"章節"},
    {ShowHideTopBar, u"顯示或隱藏頂部欄"},
    {QuickSettings, u"快速設定"},
    {ReadingProgress, u"閱讀進度"},

    {SettingsTitle, u"設定"},
    {Reader, u"閱讀"},
    {MoreSettings, u"更多設定"},
    {FontSizeLabel, u"字型大小"},
    {Contrast, u"對比度"},
    {RoleVisibilityAndColors, u"角色可見性與顏色"},
    {Visible, u"可見"},
    {Color, u"顏色"},
    {RestoreDefaults, u"恢復預設值"},
    {RestoreDefaultsConfirm, u"按“確定”將移除您的自訂外觀設置"},
    {Ok, u"確定"},
    {AtLeastOneRoleVisible, u"必須至少有一個角色可見"},
    {SelectColor, u"選擇顏色"},
    {SelectShade, u"選擇色調"},
    {LanguageDivider, u"語言分隔線"},
    {LanguageCollapse, u"摺疊語言"},
    {LanguageColumns, u"語言欄"},
    {Interface, u"介面"},
    {MainLanguageLabel, u"主要語言"},
    {ThemeOverride, u"指定主題"},
    {Data, u"資料"},
    {ResetApplication, u"重置應用程式"},
    {ResetApplicationConfirm, u"您確定要重置應用程式嗎？\n這將刪除您下載的所有內容，並重置您的所有設定。"},
    {DecreaseFontSize, u"縮小字型"},
    {IncreaseFontSize, u"放大字型"},
    {ResetFontSize, u"重設字型大小"},
    {LightMode, u"淺色"},
    {CustomColors, u"自訂"},
    {SystemTheme, u"跟隨系統"},
    {PresentationOff, u"關閉"},
    {PresentationOn, u"開啟"},
    {MoveLater, u"後移"},
    {RemoveLanguage, u"移除語言"},
    {AddLanguage, u"新增語言"},
    {ColumnLanguage, u"欄語言"},
    {AppearancePreview, u"預覽"},

    {FeatureLanguageTitle, u"以您的語言瀏覽"},
    {FeatureCrossPlatformBody, u"在任何裝置上使用 Velmora！"},
    {FeatureCloudSyncTitle, u"雲端同步"},
    {FeatureCloudSyncBody, u"透過雲端在您的所有裝置間同步設定，並即時接收書籍的內容更新！"},
    {FeatureMultilingualTitle, u"多語言支援"},
    {FeatureMultilingualBody, u"除英語、科普特語和阿拉伯語外，我們還支援德語和法語。更多語言即將推出！"},
    {FeatureTransliterationTitle, u"音譯"},
    {FeatureTransliterationBody, u"使用我們的音譯功能，幫助您以科普特語或阿拉伯語祈禱。"},
    {FeatureReportIssueTitle, u"回報錯誤"},
    {FeatureReportIssueBody,
     u"在任何文字上長按或按右鍵，即可輕鬆回報問題，供我們的內容團隊審核。您將透過電子郵件收到處理進度。"},
    {FeatureWebAppTitle, u"網路應用程式"},
    // "煩惱" in traditional characters throughout (not the simplified "恼").
    {FeatureWebAppBody, u"無需安裝，無需煩惱！在任何瀏覽器上使用網路應用程式，無需安裝。\n訪問我們 @\n"},
    {Skip, u"略過"},

    {SignInLabel, u"登入"},
    {LogInLabel, u"登入"},
    {SignUpLabel, u"註冊"},
    {CreateAccountLabel, u"創建帳戶"},
    {DontHaveAnAccount, u"還沒有帳戶？"},
    {HaveAnAccount, u"已有帳戶？"},
    {Email, u"電子郵件"},
    {Password, u"密碼"},
    {ConfirmPassword, u"確認密碼"},
    {ForgotPassword, u"忘記密碼"},
    {EnterEmail, u"輸入電子郵件"},
    {ResetPassword, u"重設密碼"},
    {EmailFormat, u"電子郵件格式須為 user@example.com"},
    {PasswordRule, u"密碼須至少 8 個字元，並包含一個大寫字母和一個符號"},
    {NeedsToMatchPassword, u"須與密碼一致"},
    {SignInError, u"錯誤：無法登入"},

    {IssueDescriptionHint, u"請簡要說明發生了什麼，或哪裡無法正常運作。"},
    {AffectedLanguages, u"受影響的語言"},
    {InternalDataHeader, u"內部資料 - 請勿修改此行以下內容"},
    {Error, u"錯誤"},
    {NoEmailClientsFound, u"找不到電子郵件用戶端。"},
    {LibraryReset, u"無法讀取書庫，已將其重設。書籍將重新下載。"},
    {StartupFailed, u"無法啟動應用程式。"},
    {ChangesNotSaved, u"無法儲存您的變更。磁碟可能已滿。"},
};

// Repeated for the one character that differs, "個" for "个". As in zh, the second and fourth texts
// are the same and start with a blank.
constexpr PluralForms updateCount{u"", u" 個更新", u"", u" 個更新"};

// Given in full, even where the characters match zh, as in "主教" and "副歌". The wording is not a
// plain character conversion either: the priest is "司祭" here and "祭司" in zh, and "priestInaudible"
// has to follow the same choice.
constexpr Choice roleLabels[] = {
    {u"congregationNorth", u"會眾（北）"},
    {u"congregationSouth", u"會眾（南）"},
    {u"priest", u"司祭"},
    {u"bishop", u"主教"},
    {u"deacon", u"執事"},
    {u"comment", u"評論"},
    {u"priestInaudible", u"司祭（不可聽）"},
    {u"sectionTitle", u"章節標題"},
    {u"refrain", u"副歌"},
    {u"role", u"角色名稱"},
    {u"background", u"背景色"},
    {u"divider", u"列分隔符"},
};

// Same two keys as in zh; north and south again share one name.
constexpr Choice roleDisplayNames[] = {
    {u"congregationNorth", u"會眾"},
    {u"congregationSouth", u"會眾"},
};

// Some names are different words, not converted characters: Indonesian is "印尼語" against "印度尼西亚语",
// Italian "義大利語" against "意大利语". Converting the zh list by script would lose them.
constexpr Choice languageNames[] = {
    {u"ar", u"阿拉伯語"},      {u"ar_t", u"阿拉伯語音譯"}, {u"cop", u"科普特語"}, {u"cop_t", u"科普特語音譯"},
    {u"de", u"德語"},          {u"en", u"英語"},           {u"es", u"西班牙語"},  {u"fr", u"法語"},
    {u"id", u"印尼語"},        {u"it", u"義大利語"},       {u"nl", u"荷蘭語"},    {u"pt", u"葡萄牙語"},
    {u"th", u"泰語"},          {u"tr", u"土耳其語"},       {u"ur", u"烏爾都語"},  {u"zh_Hans", u"簡體中文"},
    {u"zh_Hant", u"繁體中文"},
};

// The keys must stay the same as in zh, "1" to "5"; only the texts are translated.
constexpr Choice readingTypes[] = {
    {u"1", u"每日讀經"},   {u"2", u"主日讀經"}, {u"3", u"大齋期讀經"},
    {u"4", u"五旬節讀經"}, {u"5", u"節日讀經"},
};

// Months 4, 5, 8 and 9 follow the spellings of zhHans rather than those of zh, for example "科雅克月"
// for month 4. Month 11, "伊匹普月", differs from both. A corrected spelling therefore has to be
// checked in three lists.
constexpr Choice copticMonths[] = {
    {u"1", u"圖特月"},
    {u"2", u"巴巴月"},
    {u"3", u"哈托爾月"},
    {u"4", u"科雅克月"},
    {u"5", u"托比月"},
    {u"6", u"梅希爾月"},
    {u"7", u"帕瑞姆哈特月"},
    {u"8", u"帕瑞穆提月"},
    {u"9", u"帕雄斯月"},
    {u"10", u"帕奧尼月"},
    {u"11", u"伊匹普月"},
    {u"12", u"梅索利月"},
    {u"13", u"皮科吉埃納沃特月"},
};

} // namespace

// Leaves out .unknown, since "未知" is written the same in both scripts and comes from zh through
// .parent. Only the address of zh is taken here, so it does not matter which of the two tables is
// initialized first. The locale name matches the code that languageLocaleCode returns for
// "traditionalChinese".
const Table zhHant{
    .localeName = u"zh_Hant",
    .parent = &zh,
    .texts = texts,
    .updateCount = &updateCount,
    .roleLabels = roleLabels,
    .roleDisplayNames = roleDisplayNames,
    .languageNames = languageNames,
    .readingTypes = readingTypes,
    .copticMonths = copticMonths,
};

} // namespace catalogs
