/*
 * Supplies the Indonesian wording of the interface as constant data, with no functions of its own.
 * Text for fixed messages is keyed by enumerator, while roles, languages and reading types are
 * keyed by strings. The table at the end binds these arrays to the locale name id. The array names
 * repeat those of the other catalogues, which causes no clash because each set is local to its own
 * source file.
 */
#include "l10n/catalogtable.h"

namespace catalogs {

namespace {

using enum Message;

// Rows follow the same order as in the French, Italian and Dutch catalogues, which makes it easy
// to compare them and spot a gap. Some strings depend on one another: RestoreDefaultsConfirm
// quotes the button as "OK", so it must change together with the Ok row. SignInLabel and
// LogInLabel are both "Masuk", so a key cannot be worked out from its text. Splits can fall inside
// a phrase, as in "mengeklik " and "kanan", where the trailing space has to stay.
constexpr Text texts[] = {
    {AppTitle, u"Velmora"},
    {Library, u"Perpustakaan"},
    {UnexpectedError, u"Terjadi kesalahan yang tidak terduga."},
    {CopyLink, u"Salin Tautan"},
    {Success, u"Berhasil"},
    {LinkCopied, u"Tautan disalin ke papan klip"},

    {DownloadAllBooks, u"Unduh Semua Buku"},
    {DownloadComplete, u"Unduhan selesai"},
    {ErrorDownloadingBook, u"Gagal Mengunduh Buku"},
    {LoadingStatus, u"Memuat"},
    {DownloadingBooksStatus, u"Mengunduh Buku..."},
    {DownloadingBibleStatus, u"Mengunduh Alkitab..."},
    {SavingBibleStatus, u"Menyimpan Alkitab..."},
    {DownloadingSundaysStatus, u"Mengunduh Hari Minggu..."},
    {DownloadingReadingsStatus, u"Mengunduh Bacaan..."},
    {DownloadingKatamaresStatus, u"Mengunduh Katamares..."},
    {DoneCaption, u"Selesai"},

    {EnterFullScreen, u"Layar penuh"},
    {ExitFullScreen, u"Keluar dari layar penuh"},
    {PickDate, u"Pilih tanggal"},
    {PreviousMonth, u"Bulan sebelumnya"},
    {NextMonth, u"Bulan berikutnya"},
    {CheckForUpdates, u"Periksa pembaruan"},
    {DownloadBook, u"Unduh buku"},
    {BookUnavailableOffline, u"Tidak tersedia saat luring"},

    {ErrorLoadingBook,
     u"Gagal memuat buku. Pastikan Anda sudah mengunduh buku ini dan terhubung ke internet."},
    {ReportProblem, u"Laporkan Masalah"},
    {Sections, u"Bagian"},
    {ShowHideTopBar, u"Tampilkan atau sembunyikan bilah atas"},
    {QuickSettings, u"Pengaturan cepat"},
    {ReadingProgress, u"Kemajuan membaca"},

    {SettingsTitle, u"Pengaturan"},
    {Reader, u"Pembaca"},
    {MoreSettings, u"Pengaturan Lainnya"},
    {FontSizeLabel, u"Ukuran Huruf"},
    {Contrast, u"Kontras"},
    {PresentationModeLabel, u"Mode Presentasi"},
    {RoleVisibilityAndColors, u"Visibilitas & Warna Peran"},
    {RoleHeader, u"Peran"},
    {Visible, u"Terlihat"},
    {Color, u"Warna"},
    {RestoreDefaults, u"Pulihkan Bawaan"},
    {RestoreDefaultsConfirm, u"Menekan OK akan menghapus pengaturan tampilan khusus Anda"},
    {Ok, u"OK"},
    {Cancel, u"Batal"},
    {AtLeastOneRoleVisible, u"Minimal satu peran harus terlihat"},
    {SelectColor, u"Pilih Warna"},
    {SelectShade, u"Pilih Corak"},
    {LanguageDivider, u"Pemisah Bahasa"},
    {LanguageCollapse, u"Sembunyikan Bahasa"},
    {LanguageColumns, u"Kolom Bahasa"},
    {Interface, u"Antarmuka"},
    {MainLanguageLabel, u"Bahasa Utama"},
    {ThemeOverride, u"Pilihan Tema"},
    {Data, u"Data"},
    {ResetApplication, u"Atur Ulang Aplikasi"},
    {ResetApplicationConfirm, u"Apakah Anda yakin ingin mengatur ulang aplikasi?\nSemua konten yang telah "
                              u"diunduh akan dihapus dan semua pengaturan Anda akan dikembalikan ke awal."},
    {Reset, u"Atur Ulang"},
    {Version, u"Versi"},
    {DecreaseFontSize, u"Perkecil ukuran huruf"},
    {IncreaseFontSize, u"Perbesar ukuran huruf"},
    {ResetFontSize, u"Setel ulang ukuran huruf"},
    {LightMode, u"Terang"},
    {DarkMode, u"Gelap"},
    {CustomColors, u"Kustom"},
    {SystemTheme, u"Sistem"},
    {PresentationOff, u"Mati"},
    {PresentationOn, u"Nyala"},
    {MoveEarlier, u"Pindah ke depan"},
    {MoveLater, u"Pindah ke belakang"},
    {RemoveLanguage, u"Hapus bahasa"},
    {AddLanguage, u"Tambah bahasa"},
    {ColumnLanguage, u"Bahasa kolom"},
    {AppearancePreview, u"Pratinjau"},

    {FeatureLanguageTitle, u"Jelajahi dalam Bahasa Anda"},
    {FeatureCrossPlatformTitle, u"Lintas Platform"},
    {FeatureCrossPlatformBody, u"Gunakan Velmora di perangkat apa pun!"},
    {FeatureCloudSyncTitle, u"Sinkronisasi Awan"},
    {FeatureCloudSyncBody, u"Sinkronkan pengaturan Anda dari awan ke semua perangkat Anda dan terima "
                           u"pembaruan konten buku secara langsung!"},
    {FeatureMultilingualTitle, u"Dukungan Multibahasa"},
    {FeatureMultilingualBody, u"Selain bahasa Inggris, Koptik, dan Arab, kami juga mendukung bahasa Jerman "
                              u"dan Prancis. Bahasa lainnya segera hadir!"},
    {FeatureTransliterationTitle, u"Transliterasi"},
    {FeatureTransliterationBody,
     u"Gunakan fitur transliterasi kami untuk membantu Anda berdoa dalam bahasa Koptik atau Arab."},
    {FeatureReportIssueTitle, u"Laporkan Kesalahan"},
    {FeatureReportIssueBody,
     u"Laporkan kesalahan dengan mudah untuk ditinjau tim konten kami dengan menekan lama atau mengeklik "
     u"kanan teks mana pun. Terima kabar perkembangannya melalui email."},
    {FeatureWebAppTitle, u"Aplikasi Web"},
    {FeatureWebAppBody, u"Tanpa instalasi, tanpa masalah! Gunakan aplikasi web di peramban mana pun tanpa "
                        u"perlu memasang apa pun.\nKunjungi kami @\n"},
    {Skip, u"Lewati"},
    {Next, u"Berikutnya"},
    {Back, u"Kembali"},

    {SignInLabel, u"Masuk"},
    {LogInLabel, u"Masuk"},
    {SignUpLabel, u"Daftar"},
    {CreateAccountLabel, u"Buat akun"},
    {DontHaveAnAccount, u"Belum punya akun?"},
    {HaveAnAccount, u"Sudah punya akun?"},
    {Email, u"Email"},
    {Password, u"Kata Sandi"},
    {ConfirmPassword, u"Konfirmasi Kata Sandi"},
    {ForgotPassword, u"Lupa Kata Sandi"},
    {EnterEmail, u"Masukkan Email"},
    {ResetPassword, u"Atur Ulang Kata Sandi"},
    {Or, u"ATAU"},
    {EmailFormat, u"Email harus berformat user@example.com"},
    {PasswordRule, u"Kata sandi minimal 8 karakter, dengan satu huruf kapital & satu simbol"},
    {NeedsToMatchPassword, u"Harus sama dengan kata sandi"},
    {SignInError, u"Kesalahan: Anda Tidak Dapat Masuk"},

    {IssueDescriptionHint, u"Jelaskan secara singkat apa yang terjadi atau apa yang tidak berfungsi."},
    {AffectedLanguages, u"Bahasa yang Terdampak"},
    {Submit, u"Kirim"},
    {RequiredField, u"*Wajib Diisi"},
    {Description, u"Deskripsi"},
    {InternalDataHeader, u"Data Internal - Jangan Ubah di Bawah Baris Ini"},
    {Error, u"Kesalahan"},
    {NoEmailClientsFound, u"Tidak ditemukan aplikasi email."},
    {LibraryReset,
     u"Perpustakaan tidak dapat dibaca dan telah diatur ulang. Buku-buku akan diunduh kembali."},
    {StartupFailed, u"Aplikasi tidak dapat dimulai."},
    {ChangesNotSaved, u"Perubahan Anda tidak dapat disimpan. Disk mungkin penuh."},
};

// The second and fourth strings are the same because an Indonesian noun does not change after a
// number: "1 pembaruan", "5 pembaruan". Both still have to be filled in, and a new wording belongs
// in both. Each starts with the space that separates it from the number.
constexpr PluralForms updateCount{u"", u" pembaruan", u"", u" pembaruan"};

// Keys match those of the other catalogues letter for letter, and only the right-hand side is
// translated. A mistyped key is just another string to the compiler, so unlike a wrong Message
// name it does not stop the build.
constexpr Choice roleLabels[] = {
    {u"congregationNorth", u"Umat (Utara)"},
    {u"congregationSouth", u"Umat (Selatan)"},
    {u"priest", u"Imam"},
    {u"bishop", u"Uskup"},
    {u"deacon", u"Diakon"},
    {u"comment", u"Komentar"},
    {u"priestInaudible", u"Imam (Tidak Terdengar)"},
    {u"sectionTitle", u"Judul Bagian"},
    {u"refrain", u"Refrein"},
    {u"role", u"Nama Peran"},
    {u"background", u"Warna Latar"},
    {u"divider", u"Pemisah Kolom"},
};

// Both sides of the congregation share the word "Umat", without the "(Utara)" or "(Selatan)" that
// roleLabels adds. From this text alone the two keys can no longer be told apart.
constexpr Choice roleDisplayNames[] = {
    {u"congregationNorth", u"Umat"},
    {u"congregationSouth", u"Umat"},
};

// The key id is the language code for Indonesian, not an identifier in the general sense.
// Transliterated forms are marked in brackets, so ar gives "Arab" and ar_t gives "Arab
// (transliterasi)". Hans and Hant are script codes for simplified and traditional Chinese.
constexpr Choice languageNames[] = {
    {u"ar", u"Arab"},
    {u"ar_t", u"Arab (transliterasi)"},
    {u"cop", u"Koptik"},
    {u"cop_t", u"Koptik (transliterasi)"},
    {u"de", u"Jerman"},
    {u"en", u"Inggris"},
    {u"es", u"Spanyol"},
    {u"fr", u"Prancis"},
    {u"id", u"Indonesia"},
    {u"it", u"Italia"},
    {u"nl", u"Belanda"},
    {u"pt", u"Portugis"},
    {u"th", u"Thai"},
    {u"tr", u"Turki"},
    {u"ur", u"Urdu"},
    {u"zh_Hans", u"Tionghoa Sederhana"},
    {u"zh_Hant", u"Tionghoa Tradisional"},
};

// Keys are unpadded digits: "2" is "Bacaan Minggu", while "02" is no key in this array. The five
// rows are set three and two to a line, in key order.
constexpr Choice readingTypes[] = {
    {u"1", u"Bacaan Harian"},     {u"2", u"Bacaan Minggu"},    {u"3", u"Bacaan Prapaskah"},
    {u"4", u"Bacaan Pentakosta"}, {u"5", u"Bacaan Hari Raya"},
};

} // namespace

// A Table member left out of this list would get its default value without an error, so compare
// the list with the other catalogues after a change to Table. Inside namespace catalogs, a local
// variable or parameter called id hides this object.
const Table id{
    .localeName = u"id",
    .texts = texts,
    .unknown = u"Tidak diketahui",
    .updateCount = &updateCount,
    .roleLabels = roleLabels,
    .roleDisplayNames = roleDisplayNames,
    .languageNames = languageNames,
    .readingTypes = readingTypes,
    .copticMonths = transliteratedCopticMonths,
};

} // namespace catalogs
