/*
 * Holds the Arabic wording of the interface as constant tables and gathers them in one Table
 * object, ar. Fixed texts are keyed by Message enumerators; the names of roles, languages,
 * readings and months are keyed by strings. The tables sit in an unnamed namespace, so their plain
 * names can recur in the other catalogs, and ar alone is defined outside it. Nothing here changes
 * at run time, so the catalog itself needs no order of calls. Unlike the German, English and
 * Spanish catalogs, this one brings its own month names.
 */
#include "l10n/catalogtable.h"

namespace catalogs {

namespace {

using enum Message;

// A row whose enumerator is renamed or removed no longer compiles. The other way round there is no
// such guard: the bound is deduced from the rows, so a new enumerator without a row, or a key
// entered twice, raises no error in this definition. The rows run in enum order from AppTitle to
// ChangesNotSaved, 118 against a messageCount of 119, as ReportDialogTitle, whose text the enum
// ties to ReportProblem, has no row. SignInLabel and LogInLabel share one text, so a key can't be
// found back from its wording.
constexpr Text texts[] = {
    {AppTitle, u"Velmora"},
    {Library, u"المكتبة"},
    {UnexpectedError, u"حدث خطأ غير متوقع."},
    {CopyLink, u"نسخ الرابط"},
    {Success, u"تم بنجاح"},
    {LinkCopied, u"تم نسخ الرابط إلى الحافظة"},

    {DownloadAllBooks, u"تحميل جميع الكتب"},
    {DownloadComplete, u"اكتمل التحميل"},
    {ErrorDownloadingBook, u"خطأ في تحميل الكتاب"},
    {LoadingStatus, u"جارٍ التحميل"},
    {DownloadingBooksStatus, u"تحميل الكتب..."},
    // The blank at the start of these status texts is part of the text.
    {DownloadingBibleStatus, u" تحميل الكتاب المقدس..."},
    {SavingBibleStatus, u" حفظ الكتاب المقدس..."},
    {DownloadingSundaysStatus, u" تحميل الأحاد..."},
    {DownloadingReadingsStatus, u" تحميل القراءات..."},
    {DownloadingKatamaresStatus, u" تحميل القطمارس..."},
    {DoneCaption, u"تم"},

    {EnterFullScreen, u"ملء الشاشة"},
    {ExitFullScreen, u"الخروج من ملء الشاشة"},
    {PickDate, u"اختيار تاريخ"},
    {PreviousMonth, u"الشهر السابق"},
    {NextMonth, u"الشهر التالي"},
    {CheckForUpdates, u"التحقق من التحديثات"},
    {DownloadBook, u"تنزيل الكتاب"},
    {BookUnavailableOffline, u"غير متاح دون اتصال"},

    {ErrorLoadingBook,
     u"حدث خطأ أثناء تحميل الكتاب. يرجى التأكد من أنك قمت بتحميل الكتاب وأنك متصل بالإنترنت."},
    {ReportProblem, u"الإبلاغ عن مشكلة"},
    {Sections, u"الأقسام"},
    {ShowHideTopBar, u"إظهار الشريط العلوي أو إخفاؤه"},
    {QuickSettings, u"إعدادات سريعة"},
    {ReadingProgress, u"تقدم القراءة"},

    {SettingsTitle, u"الإعدادات"},
    {Reader, u"القارئ"},
    {MoreSettings, u"المزيد من الإعدادات"},
    {FontSizeLabel, u"حجم الخط"},
    {Contrast, u"التباين"},
    {PresentationModeLabel, u"وضع العرض"},
    {RoleVisibilityAndColors, u"تعديل لون الأدوار وتباينها"},
    {RoleHeader, u"الدور الرئيسي"},
    {Visible, u"ظاهر"},
    {Color, u"اللون الرئيسي"},
    {RestoreDefaults, u"استعادة الإعدادات الافتراضية"},
    {RestoreDefaultsConfirm, u"الضغط على موافق سيؤدي إلى إزالة الإعدادات الافتراضية الخاصة بك"},
    {Ok, u"موافق"},
    {Cancel, u"إلغاء"},
    {AtLeastOneRoleVisible, u"يجب أن يظهر دور واحد على الأقل"},
    {SelectColor, u"اختر اللون"},
    {SelectShade, u"اختر درجة اللون"},
    {LanguageDivider, u"فاصل اللغات"},
    {LanguageCollapse, u"طي اللغات"},
    {LanguageColumns, u"أعمدة اللغات"},
    {Interface, u" واجهه المستخدم"},
    {MainLanguageLabel, u"اللغة الرئيسية"},
    {ThemeOverride, u"استبدال لون الموضوع"},
    {Data, u"البيانات"},
    {ResetApplication, u"إعادة ضبط التطبيق"},
    {ResetApplicationConfirm, u"هل أنت متأكد من أنك تريد إعادة ضبط التطبيق؟\nسيؤدي ذلك إلى حذف كل المحتوى "
                              u"الذي قمت بتحميله وإعادة جميع إعداداتك إلى وضعها الأصلي."},
    {Reset, u"إعادة ضبط"},
    {Version, u"الإصدار"},
    {DecreaseFontSize, u"تصغير حجم الخط"},
    {IncreaseFontSize, u"تكبير حجم الخط"},
    {ResetFontSize, u"إعادة ضبط حجم الخط"},
    {LightMode, u"فاتح"},
    {DarkMode, u"داكن"},
    {CustomColors, u"مخصص"},
    {SystemTheme, u"النظام"},
    {PresentationOff, u"إيقاف"},
    {PresentationOn, u"تشغيل"},
    {MoveEarlier, u"نقل إلى موضع سابق"},
    {MoveLater, u"نقل إلى موضع لاحق"},
    {RemoveLanguage, u"إزالة اللغة"},
    {AddLanguage, u"إضافة لغة"},
    {ColumnLanguage, u"لغة العمود"},
    {AppearancePreview, u"معاينة"},

    {FeatureLanguageTitle, u"الإدارة بلغتك"},
    {FeatureCrossPlatformTitle, u"متوافق مع جميع الأنظمة"},
    {FeatureCrossPlatformBody, u"استخدم Velmora على أي جهاز!"},
    {FeatureCloudSyncTitle, u"المزامنة السحابية"},
    {FeatureCloudSyncBody, u"زامن إعداداتك من السحابة عبر جميع أجهزتك واحصل على تحديثات فورية لمحتوى الكتب!"},
    {FeatureMultilingualTitle, u"دعم لغات متعددة"},
    {FeatureMultilingualBody,
     u"بالإضافة إلى الإنجليزية والقبطية والعربية، ندعم أيضًا الألمانية والفرنسية. والمزيد من اللغات قادم!"},
    {FeatureTransliterationTitle, u"نطق لغة أخري بإستخدام حروف إنجليزية"},
    {FeatureTransliterationBody, u"استخدم خاصية نطق القبطية أو العربية بحروف إنجليزية لتساعدك على الصلاة."},
    {FeatureReportIssueTitle, u"الإبلاغ عن خطأ"},
    {FeatureReportIssueBody, u"أبلغ بسهولة عن الأخطاء ليراجعها فريق المحتوى لدينا، بالضغط المطوّل أو بالنقر "
                             u"بزر الفأرة الأيمن على أي نص. وستصلك أخبار المراجعة عبر البريد الإلكتروني."},
    {FeatureWebAppTitle, u"تطبيق الويب"},
    {FeatureWebAppBody, u"يمكنك استخدام البرامج من أي متصفح متاح.\nزورونا على @\n"},
    {Skip, u"خروج"},
    {Next, u"التالي"},
    {Back, u"رجوع"},

    {SignInLabel, u"تسجيل الدخول"},
    {LogInLabel, u"تسجيل الدخول"},
    {SignUpLabel, u"التسجيل"},
    {CreateAccountLabel, u"إنشاء حساب"},
    {DontHaveAnAccount, u"ليس لديك حساب؟"},
    {HaveAnAccount, u"لديك حساب بالفعل؟"},
    {Email, u"البريد الإلكتروني"},
    {Password, u"كلمة المرور"},
    {ConfirmPassword, u"تأكيد كلمة المرور"},
    {ForgotPassword, u"نسيت كلمة المرور"},
    {EnterEmail, u"أدخل البريد الإلكتروني"},
    {ResetPassword, u"إعادة تعيين كلمة المرور"},
    {Or, u"أو"},
    {EmailFormat, u"يجب أن يكون البريد الإلكتروني بالصيغة user@example.com"},
    {PasswordRule, u"يجب أن تتكون كلمة المرور من 8 أحرف على الأقل، وأن تحتوي على حرف كبير ورمز"},
    {NeedsToMatchPassword, u"يجب أن تطابق كلمة المرور"},
    {SignInError, u"خطأ: تعذر تسجيل دخولك"},

    {IssueDescriptionHint, u"اشرح باختصار ما حدث أو ما الذي لا يعمل."},
    {AffectedLanguages, u"اللغات المتأثرة"},
    // The blank at the end is part of the text.
    {Submit, u"إرسال التقرير "},
    {RequiredField, u"* التحقق من الصحة مطلوب"},
    {Description, u"الوصف"},
    {InternalDataHeader, u"بيانات داخلية - لا تعدّل أي شيء أسفل هذا السطر"},
    {Error, u"خطأ"},
    {NoEmailClientsFound, u"لم يتم العثور على برنامج بريد إلكتروني."},
    {LibraryReset, u"تعذّرت قراءة المكتبة فأُعيد ضبطها. سيتم تنزيل الكتب مرة أخرى."},
    {StartupFailed, u"تعذّر بدء التطبيق."},
    {ChangesNotSaved, u"تعذّر حفظ تغييراتك. قد يكون القرص ممتلئًا."},
};

// The first and third strings hold the singular and the plural, so the noun comes before the
// number here. The blank at the end of each is needed: with a count of 3 the plural reads "تحديثات
// 3", and without the blank word and number would touch. The strings go in by position, so swapped
// forms still compile.
constexpr PluralForms updateCount{u"تحديث ", u"", u"تحديثات ", u""};

// The first string of a row is the key and the second the text; as both are strings, the compiler
// doesn't notice a swap. The two congregation sides stay apart here, while roleDisplayNames gives
// them one name. The last three keys label a role name, a background color and a column divider
// rather than a speaker.
constexpr Choice roleLabels[] = {
    {u"congregationNorth", u"الخورس (البحري)"},
    {u"congregationSouth", u"الخورس (القبلي)"},
    {u"priest", u"كاهن"},
    {u"bishop", u"الأسقف"},
    {u"deacon", u"شماس"},
    {u"comment", u"تعليق"},
    {u"priestInaudible", u"كاهن (تقال سرا)"},
    {u"sectionTitle", u"عنوان المقطع"},
    {u"refrain", u"قرار"},
    {u"role", u"اسم الدور"},
    {u"background", u"لون الخلفية"},
    {u"divider", u"فاصل العمود"},
};

// Each row differs from the label of the same key in roleLabels. The congregation keys lose the
// side, and priest and deacon gain the article: كاهن becomes الكاهن. The bishop's label already
// has the article and there is no row for it. The German, English and Spanish tables hold just the
// two congregation rows.
constexpr Choice roleDisplayNames[] = {
    {u"congregationNorth", u"الخورس"},
    {u"congregationSouth", u"الخورس"},
    {u"priest", u"الكاهن"},
    {u"deacon", u"الشماس"},
};

// The suffix _t marks the same language written in English letters, so ar and ar_t need a row
// each. Keys use an underscore: "zh-Hans" with a hyphen would not equal "zh_Hans".
constexpr Choice languageNames[] = {
    {u"ar", u"العربية"},
    {u"ar_t", u"عربي بحروف إنجليزية"},
    {u"cop", u"القبطية"},
    {u"cop_t", u"قبطي بحروف إنجليزية"},
    {u"de", u"ألمانية"},
    {u"en", u"الإنجليزية"},
    {u"es", u"الأسبانية"},
    {u"fr", u"فرنسية"},
    {u"id", u"الإندونيسية"},
    {u"it", u"إيطالية"},
    {u"nl", u"اللغة الهولندية"},
    {u"pt", u"البرتغالية"},
    {u"th", u"التايلاندية"},
    {u"tr", u"تركية"},
    {u"ur", u"الأردية"},
    {u"zh_Hans", u"الصينية المبسطة"},
    {u"zh_Hant", u"الصينية التقليدية"},
};

// The keys are numbers written as text and start at 1, so the row for "1" sits at index 0.
// Indexing the array with the type itself would give the Sunday readings for type 1.
constexpr Choice readingTypes[] = {
    {u"1", u"القراءات اليومية"}, {u"2", u"قراءات الأحاد"},  {u"3", u"قراءات الصوم الكبير"},
    {u"4", u"قراءات الخماسين"},  {u"5", u"قراءات الأعياد"},
};

// The Coptic year has twelve months of 30 days and a short thirteenth, hence 13 rows. They stand
// in numeric order, not in string order: as text, "10" sorts before "2", so a binary search over
// the keys would go wrong.
constexpr Choice copticMonths[] = {
    {u"1", u"توت"},   {u"2", u"بابه"},   {u"3", u"هاتور"},  {u"4", u"كيهك"}, {u"5", u"طوبه"},
    {u"6", u"أمشير"}, {u"7", u"برمهات"}, {u"8", u"برموده"}, {u"9", u"بشنس"}, {u"10", u"بؤونه"},
    {u"11", u"أبيب"}, {u"12", u"مسري"},  {u"13", u"نسي"},
};

} // namespace

// In a line such as .texts = texts, the name after the dot is the field and the other one is the
// array above. updateCount is handed over by address, which stays valid because a constant at
// namespace scope lives as long as the program.
const Table ar{
    .localeName = u"ar",
    .texts = texts,
    .unknown = u"غير معروف",
    .updateCount = &updateCount,
    .roleLabels = roleLabels,
    .roleDisplayNames = roleDisplayNames,
    .languageNames = languageNames,
    .readingTypes = readingTypes,
    .copticMonths = copticMonths,
};

} // namespace catalogs
