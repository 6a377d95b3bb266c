/*
 * Supplies the Urdu catalog: interface sentences keyed by Message, a pair of count forms, and
 * lists that turn fixed keys into Urdu names for roles, languages and reading types. The data is
 * constant and hidden in an unnamed namespace; the Table at the end is the single object that
 * joins it up for use elsewhere. Ids and keys are in Latin letters while the shown text runs from
 * right to left, so many lines mix both directions. Coptic month names come from the shared
 * transliterated list.
 */
#include "l10n/catalogtable.h"

namespace catalogs {

namespace {

using enum Message;

// Strings are stored in reading order, first letter first, whatever order an editor shows on a
// line that mixes Latin and Urdu. In RequiredField the asterisk is the first character, so it
// appears at the right edge in right-to-left layout. Split sentences need the space that ends
// their first piece, as the parts are joined directly. RestoreDefaultsConfirm names the button as
// "OK" in Latin letters because the caption of Ok does. InternalDataHeader asks the reader to
// change nothing below it, so it makes sense only above the data it refers to.
constexpr Text texts[] = {
    {AppTitle, u"Velmora"},
    {Library, u"لائبریری"},
    {UnexpectedError, u"ایک غیر متوقع خرابی پیش آئی۔"},
    {CopyLink, u"لنک کاپی کریں"},
    {Success, u"کامیابی"},
    {LinkCopied, u"لنک کلپ بورڈ پر کاپی ہو گیا"},

    {DownloadAllBooks, u"تمام کتابیں ڈاؤن لوڈ کریں"},
    {DownloadComplete, u"ڈاؤن لوڈ مکمل ہو گیا"},
    {ErrorDownloadingBook, u"کتاب ڈاؤن لوڈ کرنے میں خرابی"},
    {LoadingStatus, u"لوڈ ہو رہا ہے"},
    {DownloadingBooksStatus, u"کتابیں ڈاؤن لوڈ ہو رہی ہیں..."},
    {DownloadingBibleStatus, u"کتابِ مقدس ڈاؤن لوڈ ہو رہی ہے..."},
    {SavingBibleStatus, u"کتابِ مقدس محفوظ ہو رہی ہے..."},
    {DownloadingSundaysStatus, u"اتوار کے مطالعے ڈاؤن لوڈ ہو رہے ہیں..."},
    {DownloadingReadingsStatus, u"مطالعے ڈاؤن لوڈ ہو رہے ہیں..."},
    {DownloadingKatamaresStatus, u"قطمارس ڈاؤن لوڈ ہو رہا ہے..."},
    {DoneCaption, u"مکمل"},

    {EnterFullScreen, u"پوری اسکرین"},
    {ExitFullScreen, u"پوری اسکرین سے باہر نکلیں"},
    {PickDate, u"تاریخ منتخب کریں"},
    {PreviousMonth, u"پچھلا مہینہ"},
    {NextMonth, u"اگلا مہینہ"},
    {CheckForUpdates, u"اپ ڈیٹس چیک کریں"},
    {DownloadBook, u"کتاب ڈاؤن لوڈ کریں"},
    {BookUnavailableOffline, u"آف لائن دستیاب نہیں"},

    {ErrorLoadingBook, u"کتاب لوڈ کرنے میں خرابی۔ براہِ کرم یقینی بنائیں کہ آپ نے کتاب ڈاؤن لوڈ کر لی ہے اور "
                       u"آپ انٹرنیٹ سے منسلک ہیں۔"},
    {ReportProblem, u"مسئلے کی اطلاع دیں"},
    {Sections, u"حصے"},
    {ShowHideTopBar, u"اوپری بار دکھائیں یا چھپائیں"},
    {QuickSettings, u"فوری ترتیبات"},
    {ReadingProgress, u"پڑھنے کی پیش رفت"},

    {SettingsTitle, u"ترتیبات"},
    {Reader, u"ریڈر"},
    {MoreSettings, u"مزید ترتیبات"},
    {FontSizeLabel, u"فونٹ کا سائز"},
    {Contrast, u"کنٹراسٹ"},
    {PresentationModeLabel, u"پریزنٹیشن موڈ"},
    {RoleVisibilityAndColors, u"کرداروں کی نمائش اور رنگ"},
    {RoleHeader, u"کردار"},
    {Visible, u"نظر آنے والا"},
    {Color, u"رنگ"},
    {RestoreDefaults, u"طے شدہ ترتیبات بحال کریں"},
    {RestoreDefaultsConfirm, u"OK دبانے سے آپ کی اپنی ظاہری ترتیبات ختم ہو جائیں گی"},
    {Ok, u"OK"},
    {Cancel, u"منسوخ کریں"},
    {AtLeastOneRoleVisible, u"کم از کم ایک کردار کا نظر آنا ضروری ہے"},
    {SelectColor, u"رنگ منتخب کریں"},
    {SelectShade, u"شیڈ منتخب کریں"},
    {LanguageDivider, u"زبانوں کے درمیان لکیر"},
    {LanguageCollapse, u"زبانیں سمیٹیں"},
    {LanguageColumns, u"زبانوں کے کالم"},
    {Interface, u"انٹرفیس"},
    {MainLanguageLabel, u"بنیادی زبان"},
    {ThemeOverride, u"تھیم کا انتخاب"},
    {Data, u"ڈیٹا"},
    {ResetApplication, u"ایپلیکیشن ری سیٹ کریں"},
    {ResetApplicationConfirm, u"کیا آپ واقعی ایپلیکیشن ری سیٹ کرنا چاہتے ہیں؟\nاس سے آپ کا تمام ڈاؤن لوڈ شدہ "
                              u"مواد حذف ہو جائے گا اور آپ کی تمام ترتیبات ری سیٹ ہو جائیں گی۔"},
    {Reset, u"ری سیٹ کریں"},
    {Version, u"ورژن"},
    {DecreaseFontSize, u"فونٹ کا سائز کم کریں"},
    {IncreaseFontSize, u"فونٹ کا سائز بڑھائیں"},
    {ResetFontSize, u"فونٹ کا سائز بحال کریں"},
    {LightMode, u"روشن"},
    {DarkMode, u"تاریک"},
    {CustomColors, u"حسب ضرورت"},
    {SystemTheme, u"سسٹم"},
    {PresentationOff, u"بند"},
    {PresentationOn, u"چالو"},
    {MoveEarlier, u"پہلے منتقل کریں"},
    {MoveLater, u"بعد میں منتقل کریں"},
    {RemoveLanguage, u"زبان ہٹائیں"},
    {AddLanguage, u"زبان شامل کریں"},
    {ColumnLanguage, u"کالم کی زبان"},
    {AppearancePreview, u"پیش منظر"},

    {FeatureLanguageTitle, u"اپنی زبان میں استعمال کریں"},
    {FeatureCrossPlatformTitle, u"ہر پلیٹ فارم پر"},
    {FeatureCrossPlatformBody, u"Velmora کو کسی بھی ڈیوائس پر استعمال کریں!"},
    {FeatureCloudSyncTitle, u"کلاؤڈ سنک"},
    {FeatureCloudSyncBody, u"اپنی ترتیبات کو کلاؤڈ کے ذریعے اپنی تمام ڈیوائسز پر سنک کریں۔ کتابوں کا تازہ "
                           u"ترین مواد بھی فوراً حاصل کریں!"},
    {FeatureMultilingualTitle, u"کثیر لسانی معاونت"},
    {FeatureMultilingualBody, u"انگریزی، قبطی اور عربی کے علاوہ ہم جرمن اور فرانسیسی زبانوں کی معاونت بھی "
                              u"فراہم کرتے ہیں۔ مزید زبانیں جلد آ رہی ہیں!"},
    {FeatureTransliterationTitle, u"نقل حرفی"},
    {FeatureTransliterationBody,
     u"قبطی یا عربی میں دعا کرنے میں مدد کے لیے ہماری نقل حرفی کی سہولت استعمال کریں۔"},
    {FeatureReportIssueTitle, u"خرابی کی اطلاع دیں"},
    {FeatureReportIssueBody,
     u"کسی بھی متن کو دیر تک دبا کر یا اس پر رائٹ کلک کر کے ہماری مواد کی ٹیم کو جائزے کے لیے آسانی سے خرابی "
     u"کی اطلاع دیں۔ پیش رفت کی خبر آپ کو ای میل کے ذریعے ملے گی۔"},
    {FeatureWebAppTitle, u"ویب ایپلیکیشن"},
    {FeatureWebAppBody, u"انسٹالیشن کی ضرورت نہیں، کوئی مسئلہ نہیں! ویب ایپ کو کسی بھی براؤزر پر بغیر "
                        u"انسٹالیشن کے استعمال کریں۔\nہمیں یہاں دیکھیں:\n"},
    {Skip, u"چھوڑیں"},
    {Next, u"اگلا"},
    {Back, u"واپس"},

    {SignInLabel, u"سائن ان"},
    {LogInLabel, u"لاگ ان"},
    {SignUpLabel, u"سائن اپ"},
    {CreateAccountLabel, u"اکاؤنٹ بنائیں"},
    {DontHaveAnAccount, u"کیا آپ کا اکاؤنٹ نہیں ہے؟"},
    {HaveAnAccount, u"کیا آپ کا اکاؤنٹ ہے؟"},
    {Email, u"ای میل"},
    {Password, u"پاس ورڈ"},
    {ConfirmPassword, u"پاس ورڈ کی تصدیق کریں"},
    {ForgotPassword, u"پاس ورڈ بھول گئے"},
    {EnterEmail, u"ای میل درج کریں"},
    {ResetPassword, u"پاس ورڈ ری سیٹ کریں"},
    {Or, u"یا"},
    {EmailFormat, u"ای میل user@example.com کی شکل میں ہونی چاہیے"},
    {PasswordRule, u"پاس ورڈ میں کم از کم 8 حروف، ایک بڑا حرف اور ایک علامت ہونی چاہیے"},
    {NeedsToMatchPassword, u"پاس ورڈ سے مماثل ہونا چاہیے"},
    {SignInError, u"خرابی: آپ کو سائن ان نہیں کیا جا سکا"},

    {IssueDescriptionHint, u"مختصراً بتائیں کہ کیا ہوا یا کیا کام نہیں کر رہا۔"},
    {AffectedLanguages, u"متاثرہ زبانیں"},
    {Submit, u"جمع کرائیں"},
    {RequiredField, u"*لازمی خانہ"},
    {Description, u"تفصیل"},
    {InternalDataHeader, u"اندرونی ڈیٹا - اس لکیر کے نیچے کوئی تبدیلی نہ کریں"},
    {Error, u"خرابی"},
    {NoEmailClientsFound, u"کوئی ای میل پروگرام نہیں ملا۔"},
    {LibraryReset,
     u"لائبریری پڑھی نہیں جا سکی، اس لیے اسے ری سیٹ کر دیا گیا۔ کتابیں دوبارہ ڈاؤن لوڈ ہوں گی۔"},
    {StartupFailed, u"ایپلیکیشن شروع نہیں ہو سکی۔"},
    {ChangesNotSaved, u"آپ کی تبدیلیاں محفوظ نہیں ہو سکیں۔ ممکن ہے ڈسک بھر گئی ہو۔"},
};

// The plural differs from the singular by one final letter, the borrowed English s, and
// CheckForUpdates uses the same plural. A count of 1 takes the second string and a count such as 3
// the fourth. The space comes first in the string because the number precedes the word in reading
// order; on screen, right-to-left layout then puts the number to the right.
constexpr PluralForms updateCount{u"", u" اپ ڈیٹ", u"", u" اپ ڈیٹس"};

// The keys are shared with the other catalogs and must not be translated. North and south come
// before the noun here as adjectives, without the brackets that the inaudible priest entry has, so
// code shouldn't try to get a short name by cutting a label at a bracket. The word for role in the
// "role" entry is also the one in RoleHeader and AtLeastOneRoleVisible, and the three should stay
// in step.
constexpr Choice roleLabels[] = {
    {u"congregationNorth", u"شمالی جماعت"},
    {u"congregationSouth", u"جنوبی جماعت"},
    {u"priest", u"پادری"},
    {u"bishop", u"بشپ"},
    {u"deacon", u"خادم"},
    {u"comment", u"تبصرہ"},
    {u"priestInaudible", u"پادری (غیر سنا جا سکتا)"},
    {u"sectionTitle", u"سیکشن کا عنوان"},
    {u"refrain", u"ریفرین"},
    {u"role", u"کردار کا نام"},
    {u"background", u"پس منظر کا رنگ"},
    {u"divider", u"کالم ڈیوائیڈر"},
};

// Holds the bare word for congregation under both keys, which is the label from roleLabels without
// its adjective. It is written out as a separate list, so a new word for congregation has to be
// entered here and in roleLabels: four strings in all.
constexpr Choice roleDisplayNames[] = {
    {u"congregationNorth", u"جماعت"},
    {u"congregationSouth", u"جماعت"},
};

// Each transliterated variant has a key of its own, the base key plus "_t", and shows the base
// name followed by the term for transliteration in brackets. FeatureTransliterationTitle uses the
// same term. Simplified and traditional Chinese are separate keys, and there is no entry for a
// bare "zh", so the script has to be part of the key that is looked up.
constexpr Choice languageNames[] = {
    {u"ar", u"عربی"},
    {u"ar_t", u"عربی (نقل حرفی)"},
    {u"cop", u"قبطی"},
    {u"cop_t", u"قبطی (نقل حرفی)"},
    {u"de", u"جرمن"},
    {u"en", u"انگریزی"},
    {u"es", u"ہسپانوی"},
    {u"fr", u"فرانسیسی"},
    {u"id", u"انڈونیشیائی"},
    {u"it", u"اطالوی"},
    {u"nl", u"ڈچ"},
    {u"pt", u"پرتگالی"},
    {u"th", u"تھائی"},
    {u"tr", u"ترکی"},
    {u"ur", u"اردو"},
    {u"zh_Hans", u"آسان چینی"},
    {u"zh_Hant", u"روایتی چینی"},
};

// Types are identified by the digit strings "1" to "5", from daily readings to feast readings.
// Since the key carries the meaning, a further type needs a new number, and reusing one would give
// it the name of another kind of reading.
constexpr Choice readingTypes[] = {
    {u"1", u"روزانہ کے مطالعے"},    {u"2", u"اتوار کے مطالعے"}, {u"3", u"روزہ کے مطالعے"},
    {u"4", u"عیدِ پنجاہ کے مطالعے"}, {u"5", u"عید کے مطالعے"},
};

} // namespace

// A const object at namespace scope is private to its translation unit unless an earlier
// declaration makes it extern, so the name here has to match its declaration for other code to
// link to it. The members follow the order of Table. dateLine is left at its default, and
// transliteratedCopticMonths is shared, so a change to that list also affects the Portuguese and
// Turkish catalogs.
const Table ur{
    .localeName = u"ur",
    .texts = texts,
    .unknown = u"نامعلوم",
    .updateCount = &updateCount,
    .roleLabels = roleLabels,
    .roleDisplayNames = roleDisplayNames,
    .languageNames = languageNames,
    .readingTypes = readingTypes,
    .copticMonths = transliteratedCopticMonths,
};

} // namespace catalogs
