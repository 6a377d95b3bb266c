/*
 * Checks the settings controller against a real JSON preferences file and an orientation sink that
 * records its calls. A test typically seeds the store, has a controller load it, then compares
 * three things: what the controller reports, what the store holds now, and what reached the sink
 * or the localizations. Tests of saving change settings through one controller and read them back
 * through a second one built on the reopened file. Stored values fall into two groups that the
 * tests keep apart: some bad values are replaced in the store by the default, others only load as
 * a fallback and stay as written.
 */
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "l10n/localizations.h"
#include "settings/settingscontroller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Appends each list it receives as one entry, so a test can check how many times the controller
// applied orientations as well as which ones. The log belongs to the test object, because the sink
// itself is handed to the service registry and is destroyed when that is cleared.
class RecordingOrientationSink : public OrientationSink {
public:
    explicit RecordingOrientationSink(QList<QList<DeviceOrientation>> *log) : m_log(log) {}
    void setPreferredOrientations(const QList<DeviceOrientation> &orientations) override {
        m_log->append(orientations);
    }

private:
    QList<QList<DeviceOrientation>> *m_log;
};

// Builds expected column lists from codes, keeping order and repeats as given; any cleaning up
// must therefore come from the controller and not from this helper.
QList<LanguageDescriptor> languagesOf(const QStringList &codes) {
    QList<LanguageDescriptor> list;
    for (const QString &code : codes)
        list.append(languageFromValue(code));
    return list;
}

// Reads the file independently of the store. A file that cannot be opened, or whose text is not a
// JSON object, gives an empty object, so the comparison fails instead of the helper.
QJsonObject fileContents(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and around each row of a data
// table, so rows never see each other's stored values. Controllers borrow the store through a
// plain pointer, while the fixture owns it.
class TestSettingsController : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole run; init() deletes the preferences file inside it to separate
    // the tests.
    QTemporaryDir m_dir;
    std::unique_ptr<KeyValueStore> m_store;
    // The outer list has one entry per call to the sink, the inner list is what that call passed.
    QList<QList<DeviceOrientation>> m_orientations;

    [[nodiscard]] QString storePath() const { return m_dir.filePath("preferences.json"); }

    // A fresh process: the store read again from its file, and a new controller.
    std::unique_ptr<SettingsController> restart() {
        // The new store is opened before the assignment destroys the old one, so seeded values
        // must already be in the file by then. A controller from an earlier call still points at
        // the old store; afterwards, tests only read back state from it and change nothing through
        // it.
        m_store = KeyValueStore::open("preferences", storePath());
        auto controller = std::make_unique<SettingsController>(m_store.get());
        controller->load();
        return controller;
    }

private slots:
    void init() {
        // Must come before the open, or the store would start with the previous test's values.
        QFile::remove(storePath());
        m_store = KeyValueStore::open("preferences", storePath());
        m_orientations.clear();
        // Registered under the interface type and before any controller loads, because load()
        // passes the orientations on to the sink.
        Services::global().put<OrientationSink>(std::make_unique<RecordingOrientationSink>(&m_orientations));
    }
    void cleanup() {
        // The registry goes first, so that whatever it owns is gone before the store is released.
        Services::global().clear();
        m_store.reset();
    }

    // Loading an empty store writes most defaults back, but not the languages, the main language
    // or the font size: those three have no key in the expected file, and their defaults show only
    // through the controller.
    void freshStoreGetsItsWrittenBackDefaults() {
        SettingsController controller(m_store.get());
        controller.load();

        QJsonObject expected{
            {"pref_contrast_mode", "dark"},
            {"pref_orientation", QJsonArray{"portraitUp", "landscapeLeft", "portraitDown", "landscapeRight"}},
            {"pref_presentation_mode", false},
            {"pref_theme", "system"},
            {"pref_cloud_sync_popup", false},
            {"pref_cloud_sync", true},
            {"pref_show_lang_divider", false},
            {"pref_collapse_missing_columns", true},
            {"offline_en", false},
            {"offline_cop", false},
            {"offline_ar", false},
        };
        // Colours are stored as unsigned ARGB numbers, which can exceed a signed 32-bit integer:
        // 0xFFFFF9C4 is 4294965700. A double holds such a number exactly.
        for (const auto &[role, color] : darkRoleColors().entries())
            expected.insert("pref_Role." + roleName(role) + "_color", double(colorToStored(color)));
        for (Role role : visibilityRoles())
            expected.insert("pref_Role." + roleName(role) + "_visibility", true);
        // Guards the expectation itself: 11 keys listed above, 11 colours and 9 visibilities make
        // 31. Two roles sharing a key name would overwrite each other and lower the count.
        QCOMPARE(expected.size(), 31);
        // What a restart will read: the file, not only the store in memory.
        QCOMPARE(fileContents(storePath()), expected);

        QCOMPARE(controller.languages(), SettingsController::defaultLanguages());
        QCOMPARE(controller.fontSize(), 14.0);
        QCOMPARE(controller.mainLanguage().iso(), QString("en"));
        QCOMPARE(controller.contrastMode(), ContrastMode::dark);
        QCOMPARE(controller.roleColors(), darkRoleColors());
        QCOMPARE(controller.customRoleColors(), darkRoleColors());
        QCOMPARE(controller.roleVisibility(), SettingsController::defaultVisibility());
        QCOMPARE(controller.themeMode(), ThemeMode::system);
        QVERIFY(!controller.titleLanguage());
        QCOMPARE(localizationsOf().localeName(), QString("en"));
        // Exactly one call, carrying the full set: a load applies the orientations once, even when
        // they are the defaults.
        QCOMPARE(m_orientations, QList<QList<DeviceOrientation>>{allDeviceOrientations()});
    }

    // Each entry that is not a known language turns into English in its own place, then repeats
    // are dropped in favour of the first. So "xx", "yy" becomes en, en and ends as en, while "th",
    // 3, "ar" gives th, en, ar. An empty list or a value that is no list gives the three default
    // columns instead.
    void storedLanguages_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("unknown code") << QByteArray("[\"th\", \"xx\"]") << QStringList{"th", "en"};
        QTest::newRow("repeated code") << QByteArray("[\"ar\", \"th\", \"ar\"]") << QStringList{"ar", "th"};
        QTest::newRow("two unknown") << QByteArray("[\"xx\", \"yy\"]") << QStringList{"en"};
        QTest::newRow("empty list") << QByteArray("[]") << QStringList{"en", "cop", "ar"};
        QTest::newRow("not a list") << QByteArray("\"th\"") << QStringList{"en", "cop", "ar"};
        QTest::newRow("a number among codes")
            << QByteArray("[\"th\", 3, \"ar\"]") << QStringList{"th", "en", "ar"};
        QTest::newRow("a null among codes") << QByteArray("[\"ar\", null]") << QStringList{"ar", "en"};
        QTest::newRow("a language map")
            << QByteArray("[{\"langKey\": \"german\", \"iso\": \"de\"}, \"th\"]") << QStringList{"de", "th"};
    }
    void storedLanguages() {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, columns);
        // The open store is let go before the file is replaced by hand.
        m_store.reset();
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written as raw text because several rows, such as a number or a map among the codes,
        // cannot be expressed as the string list the store's setter takes.
        file.write("{\"pref_languages\": " + stored + "}");
        file.close();
        auto controller = restart();
        QCOMPARE(controller->languages(), languagesOf(columns));
        // There is one offline flag per loaded column, and QMap returns its keys sorted, so the
        // expected columns are sorted too: th, en, ar is compared as ar, en, th.
        QStringList flagged = columns;
        flagged.sort();
        QCOMPARE(controller->offline().keys(), flagged);
    }

    void setLanguagesFollowsTheRulesOfTheLoad_data() {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("in order") << QStringList{"th", "cop_t"} << QStringList{"th", "cop_t"};
        QTest::newRow("repeated") << QStringList{"ar", "th", "ar", "th"} << QStringList{"ar", "th"};
        QTest::newRow("empty") << QStringList{} << QStringList{"en", "cop", "ar"};
    }
    void setLanguagesFollowsTheRulesOfTheLoad() {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, columns);
        auto controller = restart();
        // Moves away from the default columns first. Otherwise the empty row, which expects en,
        // cop, ar, would also pass if the second call did nothing.
        controller->setLanguages(languagesOf({"de"}));
        controller->setLanguages(languagesOf(chosen));
        QCOMPARE(controller->languages(), languagesOf(columns));
        // The store receives the cleaned list, not the argument: ar, th, ar, th is saved as ar,
        // th, and an empty choice is saved as the three defaults.
        QCOMPARE(m_store->getStringList("pref_languages"), std::optional<QStringList>(columns));
        QCOMPARE(restart()->languages(), languagesOf(columns));
    }

    void storedFontSize_data() {
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("loaded");
        QTest::newRow("size") << 20.5 << 20.5;
        QTest::newRow("zero") << 0.0 << 14.0;
        QTest::newRow("negative") << -3.0 << 14.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 14.0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 14.0;
    }
    void storedFontSize() {
        QFETCH(double, stored);
        QFETCH(double, loaded);
        // Kept in memory: the file cannot hold every one of these values.
        m_store->setDouble("pref_fontSize", stored);
        SettingsController controller(m_store.get());
        controller.load();
        QCOMPARE(controller.fontSize(), loaded);
    }

    // The fallback is not written back, so the text survives the load. This differs from the keys
    // in wrongTypesCountAsAbsent(), where the default replaces the bad value.
    void fontSizeOfWrongTypeLoadsDefault() {
        m_store->setString("pref_fontSize", "large");
        auto controller = restart();
        QCOMPARE(controller->fontSize(), 14.0);
        QCOMPARE(m_store->getString("pref_fontSize"), std::optional<QString>("large"));
    }

    // Being a known language is not enough here: "cop" is accepted as a column but falls back to
    // English as the main language, just as an unknown code does.
    void storedMainLanguage_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("arabic") << "ar"
                                << "ar";
        QTest::newRow("transliteration") << "ar_t"
                                         << "en";
        QTest::newRow("coptic") << "cop"
                                << "en";
        QTest::newRow("unknown") << "klingon"
                                 << "en";
    }
    void storedMainLanguage() {
        QFETCH(QString, stored);
        QFETCH(QString, loaded);
        m_store->setString("pref_main_language", stored);
        auto controller = restart();
        QCOMPARE(controller->mainLanguage().iso(), loaded);
        QCOMPARE(localizationsOf().localeName(), loaded);
        // The fallback applies to the running controller only; the stored choice is kept.
        QCOMPARE(m_store->getString("pref_main_language"), std::optional<QString>(stored));
    }

    // Text that names no mode selects the custom table, whereas a value of another type, or none,
    // selects dark. The text itself is left in the store.
    void unknownContrastGivesTheUsersColours() {
        m_store->setString("pref_contrast_mode", "sepia");
        m_store->setInt("pref_Role.priest_color", 0xFF102030);
        auto controller = restart();
        QCOMPARE(controller->contrastMode(), ContrastMode::custom);
        QCOMPARE(controller->roleColors(), controller->customRoleColors());
        QCOMPARE(controller->colorOf(Role::priest), QColor::fromRgba(0xFF102030));
        QCOMPARE(m_store->getString("pref_contrast_mode"), std::optional<QString>("sepia"));
    }

    void lightModeKeepsTheCustomColourAside() {
        m_store->setString("pref_contrast_mode", "light");
        m_store->setInt("pref_Role.priest_color", 0xFF102030);
        auto controller = restart();
        QCOMPARE(controller->colorOf(Role::priest), *lightRoleColors().value(Role::priest));
        QCOMPARE(controller->customColorOf(Role::priest), QColor::fromRgba(0xFF102030));
        // The set of roles follows the table in force, so it can change with the mode and not just
        // the colours.
        QCOMPARE(controller->roleColors().roles(), lightRoleColors().roles());

        QSignalSpy colors(controller.get(), &SettingsController::roleColorsChanged);
        controller->setContrastMode(ContrastMode::custom);
        QCOMPARE(colors.size(), 1);
        QCOMPARE(controller->colorOf(Role::priest), QColor::fromRgba(0xFF102030));
        QCOMPARE(controller->roleColors().roles(), darkRoleColors().roles());
        QCOMPARE(m_store->getString("pref_contrast_mode"), std::optional<QString>("custom"));
    }

    // A value of another type than the key holds counts as absent, so the default
    // is written over it.
    void wrongTypesCountAsAbsent() {
        m_store->setString("pref_presentation_mode", "yes");
        m_store->setString("pref_Role.deacon_visibility", "no");
        m_store->setString("pref_Role.comment_color", "grey");
        // An integer, so of the right type, but outside the range of an ARGB value; it is treated
        // like a missing colour and replaced by the dark default.
        m_store->setInt("pref_Role.bishop_color", -1);
        m_store->setInt("pref_contrast_mode", 2);
        m_store->setBool("pref_theme", true);
        m_store->setString("pref_orientation", "portraitUp");
        m_store->setString("pref_cloud_sync", "off");
        m_store->setInt("offline_en", 1);
        auto controller = restart();
        QCOMPARE(controller->presentationMode(), false);
        QCOMPARE(controller->isRoleVisible(Role::deacon), true);
        QCOMPARE(controller->customColorOf(Role::comment), *darkRoleColors().value(Role::comment));
        QCOMPARE(controller->customColorOf(Role::bishop), *darkRoleColors().value(Role::bishop));
        QCOMPARE(controller->contrastMode(), ContrastMode::dark);
        QCOMPARE(controller->themeMode(), ThemeMode::system);
        QCOMPARE(controller->orientations(), allDeviceOrientations());
        QCOMPARE(controller->cloudSync(), true);
        // The fallback of true makes a missing "en" entry fail the check, which a fallback of
        // false would hide.
        QCOMPARE(controller->offline().value("en", true), false);

        QCOMPARE(m_store->getBool("pref_presentation_mode"), std::optional<bool>(false));
        QCOMPARE(m_store->getBool("pref_Role.deacon_visibility"), std::optional<bool>(true));
        QCOMPARE(m_store->getInt("pref_Role.comment_color"), std::optional<qint64>(0xFF9E9E9E));
        QCOMPARE(m_store->getInt("pref_Role.bishop_color"), std::optional<qint64>(0xFFCE93D8));
        QCOMPARE(m_store->getString("pref_contrast_mode"), std::optional<QString>("dark"));
        QCOMPARE(m_store->getString("pref_theme"), std::optional<QString>("system"));
        QCOMPARE(m_store->getBool("pref_cloud_sync"), std::optional<bool>(true));
        QCOMPARE(m_store->getBool("offline_en"), std::optional<bool>(false));
    }

    // Unknown text and a wrong type both load as system, but only the wrong type is overwritten in
    // the store.
    void unknownThemeTextLoadsSystemAndStays() {
        m_store->setString("pref_theme", "sepia");
        auto controller = restart();
        QCOMPARE(controller->themeMode(), ThemeMode::system);
        QCOMPARE(m_store->getString("pref_theme"), std::optional<QString>("sepia"));
    }

    void cloudFlagsAreWrittenOnEveryLoad() {
        m_store->setBool("pref_cloud_sync", false);
        m_store->setBool("pref_cloud_sync_popup", true);
        auto controller = restart();
        QCOMPARE(controller->cloudSync(), false);
        QCOMPARE(controller->cloudSyncPopup(), true);
        // Emptying the store and loading again with the same controller shows that the flags come
        // from the defaults, true and false, and not from the opposite values the controller still
        // held.
        m_store->clear();
        controller->load();
        QCOMPARE(m_store->getBool("pref_cloud_sync"), std::optional<bool>(true));
        QCOMPARE(m_store->getBool("pref_cloud_sync_popup"), std::optional<bool>(false));
    }

    void refusedFontSizes_data() {
        QTest::addColumn<double>("size");
        QTest::newRow("zero: 2.0 decreased by 2") << 2.0 - 2.0;
        QTest::newRow("negative") << -1.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    }
    void refusedFontSizes() {
        QFETCH(double, size);
        auto controller = restart();
        // A size other than the default 14, so that a refusal which reset the size would be told
        // apart from one that leaves it alone.
        controller->setFontSize(2.0);
        // Attached after the accepted change, so it counts only signals caused by the refused one.
        QSignalSpy spy(controller.get(), &SettingsController::changed);
        controller->setFontSize(size);
        QCOMPARE(controller->fontSize(), 2.0);
        QCOMPARE(m_store->getDouble("pref_fontSize"), std::optional<double>(2.0));
        QCOMPARE(spy.size(), 0);
    }

    // The loaded order is fixed and ignores the stored one; unknown names and repeats drop out. An
    // empty list is a valid choice and stays empty, unlike a value of the wrong type, which gives
    // all orientations.
    void storedOrientations_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QList<DeviceOrientation>>("loaded");
        QTest::newRow("fixed order") << QStringList{"landscapeRight", "portraitUp"}
                                     << QList<DeviceOrientation>{DeviceOrientation::portraitUp,
                                                                 DeviceOrientation::landscapeRight};
        QTest::newRow("unknown names") << QStringList{"sideways", "portraitDown", "portraitDown"}
                                       << QList<DeviceOrientation>{DeviceOrientation::portraitDown};
        QTest::newRow("empty") << QStringList{} << QList<DeviceOrientation>{};
    }
    void storedOrientations() {
        QFETCH(QStringList, stored);
        QFETCH(QList<DeviceOrientation>, loaded);
        m_store->setStringList("pref_orientation", stored);
        auto controller = restart();
        QCOMPARE(controller->orientations(), loaded);
        QCOMPARE(m_orientations, QList<QList<DeviceOrientation>>{loaded});
        QCOMPARE(m_store->getStringList("pref_orientation"), std::optional<QStringList>(stored));
    }

    // Traditional Chinese is language and script; taken as language and country
    // it would get the plain Chinese catalog, and the stored code none at all.
    void traditionalChineseGetsItsCatalog() {
        auto controller = restart();
        const LanguageDescriptor traditional(LANGUAGES::zh_Hant);
        QSignalSpy notices(controller.get(), &SettingsController::changed);
        controller->setMainLanguage(traditional);
        // One signal covers the call although both the main language and the title language
        // change.
        QCOMPARE(notices.size(), 1);
        QCOMPARE(m_store->getString("pref_main_language"), std::optional<QString>("zh_Hant"));
        QCOMPARE(controller->mainLanguage(), traditional);
        QCOMPARE(controller->titleLanguage(), std::optional<LanguageDescriptor>(traditional));
        QCOMPARE(localizationsOf().localeName(), QString("zh_Hant"));

        // Puts the locale back to English, so the check after the restart can pass only if loading
        // sets it again.
        localizations()->setLocale(LocaleKey(u"en"));
        controller = restart();
        QCOMPARE(controller->mainLanguage(), traditional);
        QCOMPARE(localizationsOf().localeName(), QString("zh_Hant"));
        // The title language is set by choosing a main language and is not restored by a load.
        QVERIFY(!controller->titleLanguage());
    }

    // A refused language leaves no trace in the store, so the key stays absent instead of holding
    // the old value.
    void languagesWithoutInterfaceAreRefusedAsMain() {
        auto controller = restart();
        controller->setMainLanguage(LanguageDescriptor(LANGUAGES::cop_t));
        QCOMPARE(controller->mainLanguage().iso(), QString("en"));
        QVERIFY(!m_store->contains("pref_main_language"));
    }

    void changesSurviveARestart() {
        auto controller = restart();
        controller->setFontSize(22.0);
        controller->setContrastMode(ContrastMode::custom);
        // An alpha of 0x80 checks that transparency survives storage along with the colour.
        controller->setRoleColor(Role::deacon, QColor::fromRgba(0x80112233));
        controller->setRoleVisible(Role::comment, false);
        controller->setShowLangDivider(true);
        controller->setCollapseMissingColumns(false);
        controller->setPresentationMode(true);
        controller->setThemeMode(ThemeMode::dark);
        controller->setLanguages(languagesOf({"th", "cop_t"}));
        controller->setMainLanguage(LanguageDescriptor(LANGUAGES::de));
        controller->toggleSection(12, 345);

        auto again = restart();
        QCOMPARE(again->fontSize(), 22.0);
        QCOMPARE(again->contrastMode(), ContrastMode::custom);
        QCOMPARE(again->colorOf(Role::deacon), QColor::fromRgba(0x80112233));
        QCOMPARE(again->roleColors(), controller->roleColors());
        QCOMPARE(again->roleVisibility(), controller->roleVisibility());
        QCOMPARE(again->isRoleVisible(Role::comment), false);
        QCOMPARE(again->showLangDivider(), true);
        QCOMPARE(again->collapseMissingColumns(), false);
        QCOMPARE(again->presentationMode(), true);
        QCOMPARE(again->themeMode(), ThemeMode::dark);
        QCOMPARE(again->languages(), languagesOf({"th", "cop_t"}));
        QCOMPARE(again->mainLanguage().iso(), QString("de"));
        // Collapsed sections live in memory only.
        QVERIFY(controller->isSectionCollapsed(12, 345));
        QVERIFY(!again->isSectionCollapsed(12, 345));
        QCOMPARE(again->offline().keys(), QStringList({"cop_t", "th"}));
    }

    void roleColourWritesTheWholeTable() {
        auto controller = restart();
        // Emptied so that the keys counted below come from the single colour change: 11, one for
        // each role with a colour key.
        m_store->clear();
        QSignalSpy active(controller.get(), &SettingsController::roleColorsChanged);
        controller->setRoleColor(Role::background, QColor::fromRgba(0xFF00008B));
        QCOMPARE(active.size(), 0); // dark table in force
        QCOMPARE(m_store->keys().size(), 11);
        for (const auto &[role, key] : roleColorKeys().entries())
            QCOMPARE(m_store->getInt(key),
                     std::optional<qint64>(colorToStored(controller->customColorOf(role))));
        QCOMPARE(m_store->getInt("pref_Role.background_color"), std::optional<qint64>(0xFF00008B));

        // This role has no colour key, so the call neither stores anything nor adds a twelfth
        // entry to the table.
        controller->setRoleColor(Role::bible, QColor(Qt::red));
        QVERIFY(!m_store->contains("pref_Role.bible_color"));
        QCOMPARE(controller->customRoleColors().size(), 11);
    }

    void resetAppearanceRestoresColoursAndVisibility() {
        // In custom mode the active colours are the user's table, so the reset must show up in
        // roleColors() as well.
        m_store->setString("pref_contrast_mode", "custom");
        auto controller = restart();
        controller->setRoleColor(Role::priest, QColor(Qt::red));
        controller->setRoleVisible(Role::bishop, false);
        controller->setRoleVisible(Role::divider, false);
        // Hiding changes the value of an entry and does not remove it, so the count stays at nine.
        QCOMPARE(controller->roleVisibility().size(), 9);

        controller->resetAppearance();
        // The reset covers colours and visibility; the contrast mode is left as chosen.
        QCOMPARE(controller->contrastMode(), ContrastMode::custom);
        QCOMPARE(controller->customRoleColors(), darkRoleColors());
        QCOMPARE(controller->roleColors(), darkRoleColors());
        QCOMPARE(controller->roleVisibility(), SettingsController::defaultVisibility());
        QCOMPARE(m_store->getInt("pref_Role.priest_color"), std::optional<qint64>(0xFFFFF9C4));
        QCOMPARE(m_store->getBool("pref_Role.bishop_visibility"), std::optional<bool>(true));
    }

    // A section is identified by its two numbers joined with an underscore, 12 and 345 giving
    // "12_345". Toggling the same pair again removes it, each toggle signals once, and a new load
    // forgets them.
    void collapsedSectionsToggle() {
        auto controller = restart();
        QSignalSpy notices(controller.get(), &SettingsController::changed);
        controller->toggleSection(12, 345);
        controller->toggleSection(12, 346);
        QCOMPARE(controller->collapsedSections(), QStringList({"12_345", "12_346"}));
        controller->toggleSection(12, 345);
        QCOMPARE(controller->collapsedSections(), QStringList({"12_346"}));
        QVERIFY(!controller->isSectionCollapsed(12, 345));
        QVERIFY(controller->isSectionCollapsed(12, 346));
        QCOMPARE(notices.size(), 3);
        controller->load();
        QVERIFY(controller->collapsedSections().isEmpty());
    }

    void offlineFlagsFollowOnlyTheLoadedLanguages() {
        m_store->setStringList("pref_languages", {"th"});
        m_store->setBool("offline_th", true);
        auto controller = restart();
        QCOMPARE(controller->offline(), (QMap<QString, bool>{{"th", true}}));
        controller->setLanguages(languagesOf({"th", "de"}));
        // Changing the columns leaves the flags as they were loaded; "de" gets neither an entry
        // nor a stored key until a later load.
        QCOMPARE(controller->offline(), (QMap<QString, bool>{{"th", true}}));
        QVERIFY(!m_store->contains("offline_de"));
    }

    void registryMakesOneLoadedController() {
        // Also drops the sink that init() registered, leaving the registry to hold only what this
        // test puts in.
        Services::global().clear();
        Services::global().put(std::make_unique<KeyValueStores>(m_dir.filePath("config")));
        KeyValueStore *preferences = Services::global().find<KeyValueStores>()->open("preferences");
        // Set before the controller is first asked for, so that 18 instead of 14 shows the
        // registry's controller arrives already loaded.
        preferences->setDouble("pref_fontSize", 18.0);
        SettingsController *controller = settingsController();
        QCOMPARE(controller->store(), preferences);
        QCOMPARE(controller->fontSize(), 18.0);
        QVERIFY(preferences->contains("pref_theme"));
        QCOMPARE(settingsController(), controller);
        QCOMPARE(Services::global().find<SettingsController>(), controller);
    }
};

QTEST_MAIN(TestSettingsController)
#include "tst_settingscontroller.moc"
