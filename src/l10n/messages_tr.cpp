/*
 * Supplies the Turkish catalog: interface sentences keyed by Message and lists that map fixed
 * string keys to Turkish names for roles, languages and reading types. These constants are local
 * to the translation unit through the unnamed namespace, and the Table at the end refers to them
 * and is the one object meant for use elsewhere. Month names of the Coptic calendar are borrowed
 * from the shared transliterated list. To change a wording, edit the array; the Table needs a
 * change only when a whole list is added or replaced.
 */
#include "l10n/catalogtable.h"

namespace catalogs {

namespace {

using enum Message;

// Turkish has a dotted and a dotless i as separate letters, so changing case needs Turkish rules:
// "Bitti" in capitals is "BİTTİ", while default rules give "BITTI". Suffixes follow the word they
// attach to: "Tamam'a" in RestoreDefaultsConfirm is the caption of Ok with a case ending, so a new
// caption may need another ending as well. LightMode and PresentationOn both read "Açık", once for
// light and once for on, and must remain two entries. Where a sentence is split into two literals,
// the space at the end of the first is part of the text.
constexpr Text texts[] = {
    {AppTitle, u"Velmora"},
    {Library, u"Kütüphane"},
    {UnexpectedError, u"Beklenmeyen bir hata oluştu."},
    {CopyLink, u"Bağlantıyı Kopyala"},
    {Success, u"Başarılı"},
    {LinkCopied, u"Bağlantı panoya kopyalandı"},

    {DownloadAllBooks, u"Tüm Kitapları İndir"},
    {DownloadComplete, u"İndirme tamamlandı"},
    {ErrorDownloadingBook, u"Kitap İndirilirken Hata Oluştu"},
    {LoadingStatus, u"Yükleniyor"},
    {DownloadingBooksStatus, u"Kitaplar İndiriliyor..."},
    {DownloadingBibleStatus, u"Kutsal Kitap İndiriliyor..."},
    {SavingBibleStatus, u"Kutsal Kitap Kaydediliyor..."},
    {DownloadingSundaysStatus, u"Pazar Günleri İndiriliyor..."},
    {DownloadingReadingsStatus, u"Okumalar İndiriliyor..."},
    {DownloadingKatamaresStatus, u"Katamares İndiriliyor..."},
    {DoneCaption, u"Bitti"},

    {EnterFullScreen, u"Tam ekran"},
    {ExitFullScreen, u"Tam ekrandan çık"},
    {PickDate, u"Tarih seç"},
    {PreviousMonth, u"Önceki ay"},
    {NextMonth, u"Sonraki ay"},
    {CheckForUpdates, u"Güncellemeleri denetle"},
    {DownloadBook, u"Kitabı indir"},
    {BookUnavailableOffline, u"Çevrimdışı kullanılamaz"},

    {ErrorLoadingBook, u"Kitap yüklenirken hata oluştu. Lütfen kitabı indirdiğinizden ve internete bağlı "
                       u"olduğunuzdan emin olun."},
    {ReportProblem, u"Sorun Bildir"},
    {Sections, u"Bölümler"},
    {ShowHideTopBar, u"Üst çubuğu göster veya gizle"},
    {QuickSettings, u"Hızlı ayarlar"},
    {ReadingProgress, u"Okuma ilerlemesi"},

    {SettingsTitle, u"Ayarlar"},
    {Reader, u"Okuyucu"},
    {MoreSettings, u"Diğer Ayarlar"},
    {FontSizeLabel, u"Yazı Boyutu"},
    {Contrast, u"Kontrast"},
    {PresentationModeLabel, u"Sunum Modu"},
    {RoleVisibilityAndColors, u"Rol Görünürlüğü ve Renkleri"},
    {RoleHeader, u"Rol"},
    {Visible, u"Görünür"},
    {Color, u"Renk"},
    {RestoreDefaults, u"Varsayılanlara Dön"},
    {RestoreDefaultsConfirm, u"Tamam'a basarsanız özel görünüm ayarlarınız kaldırılacak"},
    {Ok, u"Tamam"},
    {Cancel, u"İptal"},
    {AtLeastOneRoleVisible, u"En az bir rol görünür olmalıdır"},
    {SelectColor, u"Renk Seç"},
    {SelectShade, u"Ton Seç"},
    {LanguageDivider, u"Dil Ayırıcı"},
    {LanguageCollapse, u"Dilleri Daralt"},
    {LanguageColumns, u"Dil Sütunları"},
    {Interface, u"Arayüz"},
    {MainLanguageLabel, u"Ana Dil"},
    {ThemeOverride, u"Tema Seçimi"},
    {Data, u"Veriler"},
    {ResetApplication, u"Uygulamayı Sıfırla"},
    {ResetApplicationConfirm, u"Uygulamayı sıfırlamak istediğinizden emin misiniz?\nBu işlem indirdiğiniz "
                              u"tüm içeriği silecek ve tüm ayarlarınızı sıfırlayacaktır."},
    {Reset, u"Sıfırla"},
    {Version, u"Sürüm"},
    {DecreaseFontSize, u"Yazı boyutunu küçült"},
    {IncreaseFontSize, u"Yazı boyutunu büyüt"},
    {ResetFontSize, u"Yazı boyutunu sıfırla"},
    {LightMode, u"Açık"},
    {DarkMode, u"Koyu"},
    {CustomColors, u"Özel"},
    {SystemTheme, u"Sistem"},
    {PresentationOff, u"Kapalı"},
    {PresentationOn, u"Açık"},
    {MoveEarlier, u"Öne taşı"},
    {MoveLater, u"Arkaya taşı"},
    {RemoveLanguage, u"Dili kaldır"},
    {AddLanguage, u"Dil ekle"},
    {ColumnLanguage, u"Sütun dili"},
    {AppearancePreview, u"Önizleme"},

    {FeatureLanguageTitle, u"Kendi Dilinizde Gezinin"},
    {FeatureCrossPlatformTitle, u"Çoklu Platform"},
    {FeatureCrossPlatformBody, u"Velmora'yı her cihazda kullanın!"},
    {FeatureCloudSyncTitle, u"Bulut Eşitleme"},
    {FeatureCloudSyncBody,
     u"Ayarlarınızı buluttan tüm cihazlarınıza eşitleyin ve kitapların içerik güncellemelerini anında alın!"},
    {FeatureMultilingualTitle, u"Çoklu Dil Desteği"},
    {FeatureMultilingualBody, u"İngilizce, Kıptice ve Arapçanın yanı sıra Almanca ve Fransızca dil desteği "
                              u"de sunuyoruz. Yeni diller yolda!"},
    {FeatureTransliterationTitle, u"Transliterasyon"},
    {FeatureTransliterationBody,
     u"Kıptice veya Arapça dua etmenize yardımcı olması için transliterasyon özelliğimizi kullanın."},
    {FeatureReportIssueTitle, u"Hata Bildir"},
    {FeatureReportIssueBody,
     u"Herhangi bir metne uzun basarak veya sağ tıklayarak hataları içerik ekibimizin incelemesi için "
     u"kolayca bildirin. Gelişmelerden e-posta ile haberdar olun."},
    {FeatureWebAppTitle, u"Web Uygulaması"},
    {FeatureWebAppBody, u"Kurulum yok, sorun yok! Web uygulamasını hiçbir kurulum yapmadan her tarayıcıda "
                        u"kullanın.\nBizi ziyaret edin @\n"},
    {Skip, u"Atla"},
    {Next, u"İleri"},
    {Back, u"Geri"},

    {SignInLabel, u"Giriş Yap"},
    {LogInLabel, u"Giriş Yap"},
    {SignUpLabel, u"Kaydol"},
    {CreateAccountLabel, u"Hesap oluştur"},
    {DontHaveAnAccount, u"Hesabınız yok mu?"},
    {HaveAnAccount, u"Hesabınız var mı?"},
    {Email, u"E-posta"},
    {Password, u"Şifre"},
    {ConfirmPassword, u"Şifreyi Onayla"},
    {ForgotPassword, u"Şifremi Unuttum"},
    {EnterEmail, u"E-posta Girin"},
    {ResetPassword, u"Şifreyi Sıfırla"},
    {Or, u"VEYA"},
    {EmailFormat, u"E-posta user@example.com biçiminde olmalıdır"},
    {PasswordRule, u"Şifre en az 8 karakter, bir büyük harf ve bir sembol içermelidir"},
    {NeedsToMatchPassword, u"Şifreyle aynı olmalıdır"},
    {SignInError, u"Hata: Giriş Yapılamadı"},

    {IssueDescriptionHint, u"Ne olduğunu veya neyin çalışmadığını kısaca açıklayın."},
    {AffectedLanguages, u"Etkilenen Diller"},
    {Submit, u"Gönder"},
    {RequiredField, u"*Zorunlu Alan"},
    {Description, u"Açıklama"},
    {InternalDataHeader, u"Dahili Veriler - Bu Satırın Altında Değişiklik Yapmayın"},
    {Error, u"Hata"},
    {NoEmailClientsFound, u"E-posta uygulaması bulunamadı."},
    {LibraryReset, u"Kütüphane okunamadı ve sıfırlandı. Kitaplar yeniden indirilecek."},
    {StartupFailed, u"Uygulama başlatılamadı."},
    {ChangesNotSaved, u"Değişiklikleriniz kaydedilemedi. Disk dolu olabilir."},
};

// A Turkish noun stays in the singular after a number, so both forms are "güncelleme": 1 gives "1
// güncelleme" and 4 gives "4 güncelleme". Adding the plural ending to the last string would be a
// grammatical mistake, even though CheckForUpdates, which has no number, does use the plural.
constexpr PluralForms updateCount{u"", u" güncelleme", u"", u" güncelleme"};

// Only the right side is translated; the left side is the key by which an entry is found, and it
// is spelt the same in each catalog. The words in brackets tell apart entries that would otherwise
// read alike: "Halk (Kuzey)" and "Halk (Güney)", or "Rahip" and "Rahip (Duyulmaz)". The keys
// "role", "background" and "divider" label the role name, the background colour and the column
// separator, not a person who speaks.
constexpr Choice roleLabels[] = {
    {u"congregationNorth", u"Halk (Kuzey)"},
    {u"congregationSouth", u"Halk (Güney)"},
    {u"priest", u"Rahip"},
    {u"bishop", u"Piskopos"},
    {u"deacon", u"Diyakon"},
    {u"comment", u"Yorum"},
    {u"priestInaudible", u"Rahip (Duyulmaz)"},
    {u"sectionTitle", u"Bölüm Başlığı"},
    {u"refrain", u"Nakarat"},
    {u"role", u"Rol Adı"},
    {u"background", u"Arka Plan Rengi"},
    {u"divider", u"Sütun Ayırıcı"},
};

// North and south both become "Halk", so the shown name no longer tells which side is meant. Only
// the congregation keys are listed; a key such as "priest" has a label in roleLabels but nothing
// here.
constexpr Choice roleDisplayNames[] = {
    {u"congregationNorth", u"Halk"},
    {u"congregationSouth", u"Halk"},
};

// Entries run in key order, and the names are the Turkish ones, so "en" gives "İngilizce". A key
// with "_t" is a variant of the key before it: "ar" is "Arapça" and "ar_t" is "Arapça
// Transliterasyon". It needs its own entry, because the longer name is written out in full and not
// built from the shorter one.
constexpr Choice languageNames[] = {
    {u"ar", u"Arapça"},
    {u"ar_t", u"Arapça Transliterasyon"},
    {u"cop", u"Kıptice"},
    {u"cop_t", u"Kıptice Transliterasyon"},
    {u"de", u"Almanca"},
    {u"en", u"İngilizce"},
    {u"es", u"İspanyolca"},
    {u"fr", u"Fransızca"},
    {u"id", u"Endonezce"},
    {u"it", u"İtalyanca"},
    // Spelt "Felemenkçe", not "Flemenkçe".
    {u"nl", u"Felemenkçe"},
    {u"pt", u"Portekizce"},
    {u"th", u"Tayca"},
    {u"tr", u"Türkçe"},
    {u"ur", u"Urduca"},
    {u"zh_Hans", u"Basitleştirilmiş Çince"},
    {u"zh_Hant", u"Geleneksel Çince"},
};

// The key is the number of the reading type written as text, so "4" stands for the Pentecost
// readings. Order in the list has no bearing on the meaning; a type keeps its key even if its row
// moves.
constexpr Choice readingTypes[] = {
    {u"1", u"Günlük Okumalar"},     {u"2", u"Pazar Okumaları"},  {u"3", u"Oruç Okumaları"},
    {u"4", u"Pentekost Okumaları"}, {u"5", u"Bayram Okumaları"},
};

} // namespace

// Table members are named here in declaration order, as designated initializers require. The
// pointer to updateCount and the references to the lists rely on constants with static storage, so
// none of them may be turned into a local of a function. No dateLine is given, which leaves that
// member at its default. The unknown text stands on its own, outside the texts array, and so has
// no Message id.
const Table tr{
    .localeName = u"tr",
    .texts = texts,
    .unknown = u"Bilinmeyen",
    .updateCount = &updateCount,
    .roleLabels = roleLabels,
    .roleDisplayNames = roleDisplayNames,
    .languageNames = languageNames,
    .readingTypes = readingTypes,
    .copticMonths = transliteratedCopticMonths,
};

} // namespace catalogs
