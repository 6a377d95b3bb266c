/*
 * Supplies the Thai catalog: interface sentences keyed by Message, a plural form, a date line
 * pattern, and lookup lists for roles, languages, reading types and Coptic months. The lists are
 * constants in an unnamed namespace, visible only within this translation unit, and the Table at
 * the end ties them together under one name for the rest of the program. Unlike the Portuguese,
 * Turkish and Urdu catalogs, it brings its own date line and its own Coptic month names in Thai
 * script.
 */
#include "l10n/catalogtable.h"

namespace catalogs {

namespace {

using enum Message;

// Thai puts no spaces between words, and a space marks a break between phrases. Splitting a long
// literal must therefore not add a space at the join, since it would show up as a pause in the
// sentence. Vowel and tone marks are code units of their own: the text of Color takes two char16_t
// units but fills one column, so string length is no measure of width. RestoreDefaultsConfirm
// quotes the caption of Ok between escaped quotation marks, so the two must be changed together.
constexpr Text texts[] = {
    {AppTitle, u"Velmora"},
    {Library, u"คลังหนังสือ"},
    {UnexpectedError, u"เกิดข้อผิดพลาดที่ไม่คาดคิด"},
    {CopyLink, u"คัดลอกลิงก์"},
    {Success, u"สำเร็จ"},
    {LinkCopied, u"คัดลอกลิงก์ไปยังคลิปบอร์ดแล้ว"},

    {DownloadAllBooks, u"ดาวน์โหลดหนังสือทั้งหมด"},
    {DownloadComplete, u"ดาวน์โหลดเสร็จสิ้น"},
    {ErrorDownloadingBook, u"เกิดข้อผิดพลาดในการดาวน์โหลดหนังสือ"},
    {LoadingStatus, u"กำลังโหลด"},
    {DownloadingBooksStatus, u"กำลังดาวน์โหลดหนังสือ..."},
    {DownloadingBibleStatus, u"กำลังดาวน์โหลดพระคัมภีร์..."},
    {SavingBibleStatus, u"กำลังบันทึกพระคัมภีร์..."},
    {DownloadingSundaysStatus, u"กำลังดาวน์โหลดวันอาทิตย์..."},
    {DownloadingReadingsStatus, u"กำลังดาวน์โหลดบทอ่าน..."},
    {DownloadingKatamaresStatus, u"กำลังดาวน์โหลดคาทาเมรอส..."},
    {DoneCaption, u"เสร็จสิ้น"},

    {EnterFullScreen, u"เต็มหน้าจอ"},
    {ExitFullScreen, u"ออกจากโหมดเต็มหน้าจอ"},
    {PickDate, u"เลือกวันที่"},
    {PreviousMonth, u"เดือนก่อนหน้า"},
    {NextMonth, u"เดือนถัดไป"},
    {CheckForUpdates, u"ตรวจหาการอัปเดต"},
    {DownloadBook, u"ดาวน์โหลดหนังสือ"},
    {BookUnavailableOffline, u"ใช้งานแบบออฟไลน์ไม่ได้"},

    {ErrorLoadingBook, u"เกิดข้อผิดพลาดในการโหลดหนังสือ โปรดตรวจสอบว่าคุณได้ดาวน์โหลดหนังสือแล้วและเชื่อมต่ออินเทอร์เน็ตอยู่"},
    {ReportProblem, u"รายงานปัญหา"},
    {Sections, u"ส่วนต่างๆ"},
    {ShowHideTopBar, u"แสดงหรือซ่อนแถบด้านบน"},
    {QuickSettings, u"การตั้งค่าด่วน"},
    {ReadingProgress, u"ความคืบหน้าในการอ่าน"},

    {SettingsTitle, u"การตั้งค่า"},
    {Reader, u"การอ่าน"},
    {MoreSettings, u"การตั้งค่าเพิ่มเติม"},
    {FontSizeLabel, u"ขนาดตัวอักษร"},
    {Contrast, u"คอนทราสต์"},
    {PresentationModeLabel, u"โหมดนำเสนอ"},
    {RoleVisibilityAndColors, u"การแสดงผลและสีของบทบาท"},
    {RoleHeader, u"บทบาท"},
    {Visible, u"แสดง"},
    {Color, u"สี"},
    {RestoreDefaults, u"คืนค่าเริ่มต้น"},
    {RestoreDefaultsConfirm, u"การกด \"ตกลง\" จะลบการตั้งค่าการแสดงผลที่คุณกำหนดเอง"},
    {Ok, u"ตกลง"},
    {Cancel, u"ยกเลิก"},
    {AtLeastOneRoleVisible, u"ต้องแสดงอย่างน้อยหนึ่งบทบาท"},
    {SelectColor, u"เลือกสี"},
    {SelectShade, u"เลือกเฉดสี"},
    {LanguageDivider, u"เส้นแบ่งภาษา"},
    {LanguageCollapse, u"ยุบคอลัมน์ภาษา"},
    {LanguageColumns, u"คอลัมน์ภาษา"},
    {Interface, u"อินเทอร์เฟซ"},
    {MainLanguageLabel, u"ภาษาหลัก"},
    {ThemeOverride, u"กำหนดธีม"},
    {Data, u"ข้อมูล"},
    {ResetApplication, u"รีเซ็ตแอปพลิเคชัน"},
    {ResetApplicationConfirm,
     u"คุณแน่ใจหรือไม่ว่าต้องการรีเซ็ตแอปพลิเคชัน\nการดำเนินการนี้จะลบเนื้อหาที่ดาวน์โหลดไว้ทั้งหมดและรีเซ็ตการตั้งค่าทั้งหมดของคุณ"},
    {Reset, u"รีเซ็ต"},
    {Version, u"เวอร์ชัน"},
    {DecreaseFontSize, u"ลดขนาดตัวอักษร"},
    {IncreaseFontSize, u"เพิ่มขนาดตัวอักษร"},
    {ResetFontSize, u"รีเซ็ตขนาดตัวอักษร"},
    {LightMode, u"สว่าง"},
    {DarkMode, u"มืด"},
    {CustomColors, u"กำหนดเอง"},
    {SystemTheme, u"ระบบ"},
    {PresentationOff, u"ปิด"},
    {PresentationOn, u"เปิด"},
    {MoveEarlier, u"ย้ายไปก่อนหน้า"},
    {MoveLater, u"ย้ายไปถัดไป"},
    {RemoveLanguage, u"นำภาษาออก"},
    {AddLanguage, u"เพิ่มภาษา"},
    {ColumnLanguage, u"ภาษาของคอลัมน์"},
    {AppearancePreview, u"ตัวอย่าง"},

    {FeatureLanguageTitle, u"เลือกภาษาในการใช้งาน"},
    {FeatureCrossPlatformTitle, u"ใช้งานได้หลายแพลตฟอร์ม"},
    {FeatureCrossPlatformBody, u"ใช้ Velmora ได้บนทุกอุปกรณ์!"},
    {FeatureCloudSyncTitle, u"ซิงค์ผ่านคลาวด์"},
    {FeatureCloudSyncBody, u"ซิงค์การตั้งค่าของคุณจากคลาวด์ไปยังทุกอุปกรณ์ และรับการอัปเดตเนื้อหาของหนังสือได้ทันที!"},
    {FeatureMultilingualTitle, u"รองรับหลายภาษา"},
    {FeatureMultilingualBody,
     u"นอกจากภาษาอังกฤษ ภาษาคอปติก และภาษาอาหรับแล้ว เรายังรองรับภาษาเยอรมันและภาษาฝรั่งเศสด้วย และจะมีภาษาอื่นตามมาอีก!"},
    {FeatureTransliterationTitle, u"การถอดเสียง"},
    {FeatureTransliterationBody, u"ใช้ฟีเจอร์ถอดเสียงของเราเพื่อช่วยให้คุณอธิษฐานเป็นภาษาคอปติกหรือภาษาอาหรับ"},
    {FeatureReportIssueTitle, u"แจ้งข้อผิดพลาด"},
    {FeatureReportIssueBody,
     u"แจ้งข้อผิดพลาดให้ทีมเนื้อหาของเราตรวจสอบได้ง่าย ๆ เพียงกดค้างหรือคลิกขวาที่ข้อความใดก็ได้ แล้วรับแจ้งความคืบหน้าทางอีเมล"},
    {FeatureWebAppTitle, u"เว็บแอปพลิเคชัน"},
    {FeatureWebAppBody, u"ไม่ต้องติดตั้งก็ไม่มีปัญหา! ใช้เว็บแอปบนเบราว์เซอร์ใดก็ได้โดยไม่ต้องติดตั้ง\nเยี่ยมชมเราได้ที่ \n"},
    {Skip, u"ข้าม"},
    {Next, u"ถัดไป"},
    {Back, u"ย้อนกลับ"},

    {SignInLabel, u"ลงชื่อเข้าใช้"},
    {LogInLabel, u"เข้าสู่ระบบ"},
    {SignUpLabel, u"สมัครสมาชิก"},
    {CreateAccountLabel, u"สร้างบัญชีผู้ใช้"},
    {DontHaveAnAccount, u"ยังไม่มีบัญชีใช่หรือไม่"},
    {HaveAnAccount, u"มีบัญชีอยู่แล้วใช่หรือไม่"},
    {Email, u"อีเมล"},
    {Password, u"รหัสผ่าน"},
    {ConfirmPassword, u"ยืนยันรหัสผ่าน"},
    {ForgotPassword, u"ลืมรหัสผ่าน"},
    {EnterEmail, u"กรอกอีเมล"},
    {ResetPassword, u"รีเซ็ตรหัสผ่าน"},
    {Or, u"หรือ"},
    {EmailFormat, u"อีเมลต้องอยู่ในรูปแบบ user@example.com"},
    {PasswordRule, u"รหัสผ่านต้องมีอย่างน้อย 8 ตัวอักษร มีตัวพิมพ์ใหญ่และสัญลักษณ์"},
    {NeedsToMatchPassword, u"ต้องตรงกับรหัสผ่าน"},
    {SignInError, u"ข้อผิดพลาด: ไม่สามารถลงชื่อเข้าใช้ได้"},

    {IssueDescriptionHint, u"อธิบายสั้น ๆ ว่าเกิดอะไรขึ้นหรือสิ่งใดที่ใช้งานไม่ได้"},
    {AffectedLanguages, u"ภาษาที่ได้รับผลกระทบ"},
    {Submit, u"ส่ง"},
    {RequiredField, u"*จำเป็นต้องกรอก"},
    {Description, u"คำอธิบาย"},
    {InternalDataHeader, u"ข้อมูลภายใน - ห้ามแก้ไขใต้บรรทัดนี้"},
    {Error, u"ข้อผิดพลาด"},
    {NoEmailClientsFound, u"ไม่พบโปรแกรมอีเมล"},
    {LibraryReset, u"ไม่สามารถอ่านคลังหนังสือได้ จึงรีเซ็ตใหม่แล้ว หนังสือจะถูกดาวน์โหลดอีกครั้ง"},
    {StartupFailed, u"ไม่สามารถเริ่มแอปพลิเคชันได้"},
    {ChangesNotSaved, u"ไม่สามารถบันทึกการเปลี่ยนแปลงของคุณได้ ดิสก์อาจเต็ม"},
};

// Thai nouns don't change with number, so the singular and plural strings are the same on purpose:
// 1 and 5 are followed by the same word. Both still have to be filled in, because either may be
// picked by count. The leading space separates the word from the number before it.
constexpr PluralForms updateCount{u"", u" การอัปเดต", u"", u" การอัปเดต"};

// "Date " before the date, the Coptic date in brackets after a "Coptic calendar: ".
constexpr DateLineForm dateLine{u"วันที่ ", u"\n(ปฏิทินคอปติก: ", u")"};

// Keys on the left are identifiers and stay as they are; the Thai on the right is what is shown.
// The brackets after the congregation entries hold north and south, and those after the inaudible
// priest say that the part is spoken softly, which keeps it distinct from the plain priest entry.
// The entry for "role" uses the same Thai word as RoleHeader and RoleVisibilityAndColors, so these
// should change together.
constexpr Choice roleLabels[] = {
    {u"congregationNorth", u"ประชาชน (เหนือ)"},
    {u"congregationSouth", u"ประชาชน (ใต้)"},
    {u"priest", u"บาทหลวง"},
    {u"bishop", u"บิชอป"},
    {u"deacon", u"สังฆานุกร"},
    {u"comment", u"ความคิดเห็น"},
    {u"priestInaudible", u"บาทหลวง (เสียงเบา)"},
    {u"sectionTitle", u"ชื่อส่วน"},
    {u"refrain", u"ท่อนซ้ำ"},
    {u"role", u"ชื่อบทบาท"},
    {u"background", u"สีพื้นหลัง"},
    {u"divider", u"ตัวแบ่งคอลัมน์"},
};

// The two congregation keys share one name without north or south, where roleLabels keeps them
// apart. Equal text here therefore doesn't mean equal role, and comparisons belong on the key.
constexpr Choice roleDisplayNames[] = {
    {u"congregationNorth", u"ประชาชน"},
    {u"congregationSouth", u"ประชาชน"},
};

// Pairs run left to right, two to a row, in order of their keys. The names leave out the Thai word
// for "language" that the running text of FeatureMultilingualBody puts before each one. Keys
// ending in "_t" repeat the name of the base language and add the word for transliteration in
// brackets, the same term that FeatureTransliterationTitle uses.
constexpr Choice languageNames[] = {
    {u"ar", u"อาหรับ"},        {u"ar_t", u"อาหรับ (ถอดเสียง)"},
    {u"cop", u"คอปติก"},       {u"cop_t", u"คอปติก (ถอดเสียง)"},
    {u"de", u"เยอรมัน"},       {u"en", u"อังกฤษ"},
    {u"es", u"สเปน"},         {u"fr", u"ฝรั่งเศส"},
    {u"id", u"อินโดนีเซีย"},     {u"it", u"อิตาลี"},
    {u"nl", u"ดัตช์"},          {u"pt", u"โปรตุเกส"},
    {u"th", u"ไทย"},          {u"tr", u"ตุรกี"},
    {u"ur", u"อูรดู"},          {u"zh_Hans", u"จีนตัวย่อ"},
    {u"zh_Hant", u"จีนตัวเต็ม"},
};

// Keys "1" to "5" are text, so a numeric type must be formatted as plain decimal digits before it
// can match. The same numbers mean the same kinds of reading in each catalog, for example "2" for
// Sunday, so entries can't be renumbered for one language alone.
constexpr Choice readingTypes[] = {
    {u"1", u"บทอ่านประจำวัน"},      {u"2", u"บทอ่านวันอาทิตย์"},   {u"3", u"บทอ่านช่วงเข้าพรรษา"},
    {u"4", u"บทอ่านช่วงเพ็นเทคอสต์"}, {u"5", u"บทอ่านช่วงเทศกาล"},
};

// The Coptic year has thirteen months, the last being a short one of five or six days, so the keys
// must run to "13" and not stop at "12". The entries are in numeric order, which is not string
// order: compared as text, "10" comes before "2". A search that relies on sorted string keys would
// fail on this list.
constexpr Choice copticMonths[] = {
    {u"1", u"โธท์"},    {u"2", u"พาโอปี"},   {u"3", u"ฮาเทอร์"},         {u"4", u"โกอิยัค"},  {u"5", u"โทบิ"},
    {u"6", u"เมเชียร์"}, {u"7", u"พาเรมฮัท"}, {u"8", u"พาร์มูติ"},          {u"9", u"พาชอนส์"}, {u"10", u"พาโอนี"},
    {u"11", u"อิพิป"},   {u"12", u"เมโซริ"},  {u"13", u"ปี โคกิ เอนาโวต"},
};

} // namespace

// The initializers have to keep the declaration order of Table, which is why dateLine stands
// between updateCount and roleLabels. Both of those forms are passed by address and live as long
// as the program does. In dateLine the second piece starts a new line and opens a bracket that the
// third piece closes, so neither can be edited alone. copticMonths refers to the Thai list above,
// not to the shared transliterated one.
const Table th{
    .localeName = u"th",
    .texts = texts,
    .unknown = u"ไม่ทราบ",
    .updateCount = &updateCount,
    .dateLine = &dateLine,
    .roleLabels = roleLabels,
    .roleDisplayNames = roleDisplayNames,
    .languageNames = languageNames,
    .readingTypes = readingTypes,
    .copticMonths = copticMonths,
};

} // namespace catalogs
