/*
 * Keeps the user's preferences in memory and in step with a key-value store. load() fills the
 * members from the store once, replacing absent or unusable values by defaults, some of which it
 * writes back. A typical setter checks its input, writes the store, then hands the new value to
 * assign, which emits the property's own signal on a real difference; changed() follows once per
 * call, however many members moved. Role colours exist twice, as the user's own table and as the
 * active table derived from it and the contrast mode, so code that touches either input must also
 * refresh the active one. The title language and the collapsed sections live in memory alone.
 */
#include "settings/settingscontroller.h"

#include "core/apperror.h"
#include "core/keyvaluestore.h"
#include "core/logging.h"
#include "core/qmlmodule.h"
#include "core/services.h"
#include "l10n/localizations.h"
#include "settings/fontregistry.h"

#include <cmath>

namespace {

// The names of the values in the store. A renamed key makes the value stored under the old name
// read as absent, so its default comes back at the next load. The offline prefix is completed by a
// language code, one key per language.
const QString keyLanguages = QStringLiteral("pref_languages");
const QString keyFontSize = QStringLiteral("pref_fontSize");
const QString keyMainLanguage = QStringLiteral("pref_main_language");
const QString keyContrastMode = QStringLiteral("pref_contrast_mode");
const QString keyOrientation = QStringLiteral("pref_orientation");
const QString keyPresentationMode = QStringLiteral("pref_presentation_mode");
const QString keyTheme = QStringLiteral("pref_theme");
const QString keyCloudSyncPopup = QStringLiteral("pref_cloud_sync_popup");
const QString keyCloudSync = QStringLiteral("pref_cloud_sync");
const QString keyShowLangDivider = QStringLiteral("pref_show_lang_divider");
const QString keyCollapseMissingColumns = QStringLiteral("pref_collapse_missing_columns");
const QString offlinePrefix = QStringLiteral("offline_");

// 4294967295, held in 64 bits so that loadRoleColors can check the range before it narrows to
// quint32. Narrowed first, 4294967296 would become 0 and pass as a colour.
constexpr qint64 largestStoredColor = 0xFFFFFFFFLL;

QStringList codesOf(const QList<LanguageDescriptor> &languages) {
    QStringList codes;
    for (const LanguageDescriptor &language : languages)
        codes.append(language.iso());
    return codes;
}

// The rules every list of shown languages follows, read or set: a language is a
// column once (unknown codes read as English, so a stored list may name it twice),
// and a list without a column is the default one.
QList<LanguageDescriptor> shownLanguages(const QList<LanguageDescriptor> &languages) {
    // The first occurrence decides the position: en, ar, en becomes en, ar.
    QList<LanguageDescriptor> shown;
    for (const LanguageDescriptor &language : languages) {
        if (!shown.contains(language))
            shown.append(language);
    }
    return shown.isEmpty() ? SettingsController::defaultLanguages() : shown;
}

// Serves the active and the custom table alike, so both reach QML as the same list of maps with
// role, name and color, in the order of the table's entries.
QVariantList colorsForQml(const RoleColors &colors) {
    QVariantList list;
    for (const auto &[role, color] : colors.entries()) {
        list.append(QVariantMap{{QStringLiteral("role"), static_cast<int>(role)},
                                {QStringLiteral("name"), roleName(role)},
                                {QStringLiteral("color"), color}});
    }
    return list;
}

OrientationSink *orientationSink() {
    return Services::global().obtain<OrientationSink>([] { return std::make_unique<OrientationSink>(); });
}

} // namespace

// The store is borrowed: it is never deleted here and must outlive the controller. The null check
// lets load and the setters use m_store without testing it again.
SettingsController::SettingsController(KeyValueStore *store, QObject *parent)
    : QObject(parent), m_store(store) {
    if (!m_store)
        throw ArgumentError(QStringLiteral("The store \"preferences\" is not open"));
    // The account controller the preferences would look up holds nothing they
    // use, and belongs to a later layer; start-up registers it before us.
    fontRegistry();
}

QList<LanguageDescriptor> SettingsController::defaultLanguages() {
    return {LanguageDescriptor(LANGUAGES::en), LanguageDescriptor(LANGUAGES::cop),
            LanguageDescriptor(LANGUAGES::ar)};
}

RoleVisibility SettingsController::defaultVisibility() {
    RoleVisibility visibility;
    for (Role role : visibilityRoles())
        visibility.set(role, true);
    return visibility;
}

// The member is set before the signal goes out, so a directly connected slot already reads the new
// value. The result tells the caller whether to emit changed(), which assign leaves to it so that
// a call touching several members announces itself once. An equal value emits nothing.
template <class T> bool SettingsController::assign(T &member, T value, void (SettingsController::*signal)()) {
    if (member == value)
        return false;
    member = std::move(value);
    emit(this->*signal)();
    return true;
}

// The order matters: the active colours follow the contrast mode, the offline
// flags the shown languages.
void SettingsController::load() {
    // The defaults written back below reach the file in one write.
    KeyValueStore::Batch batch(*m_store);
    loadLanguages();
    loadFontSize();
    loadMainLanguage();
    loadContrastMode();
    loadRoleColors();
    loadRoleVisibility();
    loadOrientations();
    assign(m_presentationMode, readFlag(keyPresentationMode, false, false),
           &SettingsController::presentationModeChanged);
    // An absent theme is written back as system. A text that themeModeFromText does not know stays
    // in the store and is merely read as system.
    const std::optional<QString> theme = m_store->getString(keyTheme);
    if (!theme)
        m_store->setString(keyTheme, themeModeName(ThemeMode::system));
    // Only an edit outside the application stores another text; the system theme
    // is the one that cannot look wrong.
    assign(m_themeMode, themeModeFromText(theme.value_or(QString())).value_or(ThemeMode::system),
           &SettingsController::themeModeChanged);
    // Both cloud flags are written on each load, even when they were stored; the flags read with
    // false as the last argument are written just when no truth value was found.
    assign(m_cloudSyncPopup, readFlag(keyCloudSyncPopup, false, true),
           &SettingsController::cloudSyncPopupChanged);
    assign(m_cloudSync, readFlag(keyCloudSync, true, true), &SettingsController::cloudSyncChanged);
    // Collapsed sections have no key in the store, so each load starts with every section open.
    assign(m_collapsedSections, QStringList(), &SettingsController::collapsedSectionsChanged);
    assign(m_showLangDivider, readFlag(keyShowLangDivider, false, false),
           &SettingsController::showLangDividerChanged);
    assign(m_collapseMissingColumns, readFlag(keyCollapseMissingColumns, true, false),
           &SettingsController::collapseMissingColumnsChanged);
    loadOfflineFlags();
    // Sent once after all values are in place, and without a test for differences, unlike in most
    // setters.
    emit changed();
}

void SettingsController::loadLanguages() {
    QList<LanguageDescriptor> languages;
    // Item by item: one item that is no code (a number, a null) reads as English
    // and leaves the others be.
    for (const QVariant &value : m_store->getList(keyLanguages).value_or(QVariantList()))
        languages.append(languageFromValue(value));
    // An absent or empty list ends as the default languages, which are not written back here. A
    // stored list of "ar", 5, "en" reads as ar, en, en and is shown as ar, en.
    assign(m_languages, shownLanguages(languages), &SettingsController::languagesChanged);
}

void SettingsController::loadFontSize() {
    const double stored = m_store->getDouble(keyFontSize).value_or(defaultFontSize);
    // A stored -3 or infinity gives 14. The replacement stays in memory; the store keeps its value
    // until setFontSize writes one.
    assign(m_fontSize, std::isfinite(stored) && stored > 0 ? stored : defaultFontSize,
           &SettingsController::fontSizeChanged);
}

void SettingsController::loadMainLanguage() {
    const std::optional<QString> stored = m_store->getString(keyMainLanguage);
    LanguageDescriptor language = languageFromValue(stored ? QVariant(*stored) : QVariant());
    // The interface has no catalog for the transliterations or Coptic.
    if (!language.isInterfaceLanguage())
        language = LanguageDescriptor();
    assign(m_mainLanguage, language, &SettingsController::mainLanguageChanged);
    // Runs even when assign saw no change: on a first start the member already holds English, and
    // the catalogs must still be told.
    switchInterfaceLocale();
}

void SettingsController::loadContrastMode() {
    const std::optional<QString> stored = m_store->getString(keyContrastMode);
    if (!stored)
        m_store->setString(keyContrastMode, contrastModeName(ContrastMode::dark));
    assign(m_contrastMode, stored ? contrastModeFromText(*stored) : ContrastMode::dark,
           &SettingsController::contrastModeChanged);
}

void SettingsController::loadRoleColors() {
    RoleColors custom;
    // Walking the dark table gives each coloured role an entry, whatever the store holds. It also
    // requires a key for each of these roles, since the looked-up key is dereferenced unchecked.
    for (const auto &[role, dark] : darkRoleColors().entries()) {
        const QString key = *roleColorKeys().value(role);
        const std::optional<qint64> stored = m_store->getInt(key);
        // A number outside the unsigned 32 bits is no colour this codec wrote.
        if (stored && *stored >= 0 && *stored <= largestStoredColor) {
            custom.set(role, colorFromStored(static_cast<quint32>(*stored)));
        } else {
            // An absent, negative or too large number is replaced in the store as well, so the
            // next load finds a usable colour.
            custom.set(role, dark);
            m_store->setInt(key, colorToStored(dark));
        }
    }
    assign(m_customRoleColors, custom, &SettingsController::customRoleColorsChanged);
    assign(m_roleColors, activeRoleColors(m_contrastMode, custom), &SettingsController::roleColorsChanged);
}

void SettingsController::loadRoleVisibility() {
    RoleVisibility visibility;
    for (const auto &[role, key] : roleVisibilityKeys().entries())
        visibility.set(role, readFlag(key, true, false));
    assign(m_roleVisibility, visibility, &SettingsController::roleVisibilityChanged);
}

void SettingsController::loadOrientations() {
    QList<DeviceOrientation> orientations = allDeviceOrientations();
    if (const std::optional<QStringList> stored = m_store->getStringList(keyOrientation))
        orientations = deviceOrientationsFromNames(*stored);
    else
        m_store->setStringList(keyOrientation, deviceOrientationNames(orientations));
    assign(m_orientations, orientations, &SettingsController::orientationsChanged);
    // Told even when the list is unchanged: m_orientations starts with all orientations, so a
    // default load emits no signal and the sink would otherwise hear nothing.
    orientationSink()->setPreferredOrientations(m_orientations);
}

void SettingsController::loadOfflineFlags() {
    QMap<QString, bool> offline;
    // The map is built anew from the shown languages, so a language no longer shown drops out of
    // it while its key stays in the store.
    for (const LanguageDescriptor &language : m_languages)
        offline.insert(language.iso(), readFlag(offlinePrefix + language.iso(), false, false));
    assign(m_offline, offline, &SettingsController::offlineChanged);
}

// A flag that is absent, or stored as something else than a truth value, takes
// its default, which is written; writeAlways writes the flag on every load.
bool SettingsController::readFlag(const QString &key, bool fallback, bool writeAlways) {
    const std::optional<bool> stored = m_store->getBool(key);
    // value_or looks at presence, not at truth: a stored false stays false even where the fallback
    // is true.
    const bool value = stored.value_or(fallback);
    if (!stored || writeAlways)
        m_store->setBool(key, value);
    return value;
}

// The code's second part, where it has one, is a script: "zh_Hant" is Chinese
// in traditional characters. Read as a country it would be lost, since the
// catalogs look only at the script.
void SettingsController::switchInterfaceLocale() {
    localizations()->setLocale(LocaleKey::fromTag(m_mainLanguage.iso()));
}

QColor SettingsController::colorOf(Role role) const {
    return m_roleColors.value(role).value_or(QColor());
}

QColor SettingsController::customColorOf(Role role) const {
    return m_customRoleColors.value(role).value_or(QColor());
}

bool SettingsController::isRoleVisible(Role role) const {
    // A role without a visibility flag also answers false, so the result alone does not tell it
    // from a hidden role.
    return m_roleVisibility.value(role).value_or(false);
}

void SettingsController::setFontSize(double size) {
    // The isfinite test is needed besides the comparison: NaN <= 0 is false, so NaN would pass. A
    // refused size changes nothing and emits nothing.
    if (!std::isfinite(size) || size <= 0)
        return;
    // Written even when the size equals the current one, so that a default which loadFontSize kept
    // in memory gets stored once the user picks it.
    m_store->setDouble(keyFontSize, size);
    if (assign(m_fontSize, size, &SettingsController::fontSizeChanged))
        emit changed();
}

void SettingsController::setContrastMode(ContrastMode mode) {
    m_store->setString(keyContrastMode, contrastModeName(mode));
    // Two steps with two signals: a slot on contrastModeChanged still reads the former active
    // colours, and roleColorsChanged follows when they differ. Separate variables make sure both
    // assignments run.
    const bool modeChanged = assign(m_contrastMode, mode, &SettingsController::contrastModeChanged);
    const bool colorsChanged = assign(m_roleColors, activeRoleColors(mode, m_customRoleColors),
                                      &SettingsController::roleColorsChanged);
    if (modeChanged || colorsChanged)
        emit changed();
}

void SettingsController::writeRoleColors(const RoleColors &colors) {
    // Stores the whole table, not just the edited role. Each role in it must have a key, as the
    // lookup is dereferenced unchecked.
    for (const auto &[role, color] : colors.entries())
        m_store->setInt(*roleColorKeys().value(role), colorToStored(color));
}

void SettingsController::writeRoleVisibility(const RoleVisibility &visibility) {
    for (const auto &[role, visible] : visibility.entries())
        m_store->setBool(*roleVisibilityKeys().value(role), visible);
}

void SettingsController::setRoleColor(Roles::Role role, const QColor &color) {
    // Only the eleven coloured roles have a key; an invalid colour has no stored form.
    if (!coloredRoles().contains(role) || !color.isValid()) {
        qCWarning(lcSettings) << "Refused colour" << color << "for role" << roleName(role);
        return;
    }
    RoleColors custom = m_customRoleColors;
    // QColor's comparison includes the colour model, so the same colour given as HSV would count
    // as a change; toRgb brings it to one form before assign compares.
    custom.set(role, color.toRgb());
    writeRoleColors(custom);
    bool anyChanged = false;
    // Under a built-in table the edit goes to the user's own colours alone, and what is displayed
    // stays as it is until the mode becomes custom.
    if (m_contrastMode == ContrastMode::custom)
        anyChanged = assign(m_roleColors, custom, &SettingsController::roleColorsChanged);
    // assign stands left of the || on purpose: on the right it would be skipped once anyChanged is
    // true, and in custom mode the user's own table would keep the old colour.
    anyChanged =
        assign(m_customRoleColors, custom, &SettingsController::customRoleColorsChanged) || anyChanged;
    if (anyChanged)
        emit changed();
}

// Checks just that the role has a flag. Keeping at least one role visible is up to the caller, who
// can ask mayChangeRoleVisibility first.
void SettingsController::setRoleVisible(Roles::Role role, bool visible) {
    if (!visibilityRoles().contains(role)) {
        qCWarning(lcSettings) << "Role" << roleName(role) << "has no visibility";
        return;
    }
    RoleVisibility visibility = m_roleVisibility;
    visibility.set(role, visible);
    writeRoleVisibility(visibility);
    if (assign(m_roleVisibility, visibility, &SettingsController::roleVisibilityChanged))
        emit changed();
}

void SettingsController::resetAppearance() {
    writeRoleColors(darkRoleColors());
    bool anyChanged =
        assign(m_customRoleColors, darkRoleColors(), &SettingsController::customRoleColorsChanged);
    // The active table follows the reset in custom mode alone; a built-in table does not depend on
    // the user's colours. As in setRoleColor, assign comes before the || so that it is not
    // skipped.
    if (m_contrastMode == ContrastMode::custom)
        anyChanged =
            assign(m_roleColors, darkRoleColors(), &SettingsController::roleColorsChanged) || anyChanged;
    writeRoleVisibility(defaultVisibility());
    anyChanged = assign(m_roleVisibility, defaultVisibility(), &SettingsController::roleVisibilityChanged) ||
                 anyChanged;
    if (anyChanged)
        emit changed();
}

void SettingsController::erasePreferences() {
    // No member changes, so changed() is emitted directly and no property signal goes out. A
    // setter called afterwards writes its value into the emptied store again.
    m_store->clear();
    emit changed();
}

void SettingsController::setShowLangDivider(bool value) {
    m_store->setBool(keyShowLangDivider, value);
    if (assign(m_showLangDivider, value, &SettingsController::showLangDividerChanged))
        emit changed();
}

void SettingsController::setCollapseMissingColumns(bool value) {
    m_store->setBool(keyCollapseMissingColumns, value);
    if (assign(m_collapseMissingColumns, value, &SettingsController::collapseMissingColumnsChanged))
        emit changed();
}

void SettingsController::setPresentationMode(bool value) {
    // Here the member and its signal come before the write, the reverse of the other setters: a
    // slot on presentationModeChanged still finds the former flag in the store, a slot on
    // changed() the new one.
    const bool modeChanged = assign(m_presentationMode, value, &SettingsController::presentationModeChanged);
    m_store->setBool(keyPresentationMode, value);
    if (modeChanged)
        emit changed();
}

void SettingsController::setThemeMode(ThemeMode mode) {
    m_store->setString(keyTheme, themeModeName(mode));
    if (assign(m_themeMode, mode, &SettingsController::themeModeChanged))
        emit changed();
}

void SettingsController::setMainLanguage(const LanguageDescriptor &language) {
    // A language without a catalog would read back as English at the next start.
    if (!language.isInterfaceLanguage()) {
        qCWarning(lcSettings) << "Refused main language" << language.iso() << "without an interface";
        return;
    }
    m_store->setString(keyMainLanguage, language.iso());
    // The member is rebuilt from the code just stored, so it holds what loadMainLanguage would get
    // from it at the next start.
    bool anyChanged =
        assign(m_mainLanguage, languageFromValue(language.iso()), &SettingsController::mainLanguageChanged);
    anyChanged =
        assign(m_titleLanguage, std::optional(language), &SettingsController::titleLanguageChanged) ||
        anyChanged;
    if (anyChanged)
        emit changed();
    // Comes after changed(), so directly connected slots of the signals above run while the
    // catalogs still have the former locale. It is called even when nothing changed.
    switchInterfaceLocale();
}

void SettingsController::setLanguages(const QList<LanguageDescriptor> &languages) {
    const QList<LanguageDescriptor> shown = shownLanguages(languages);
    // The cleaned list is stored, not the one passed in: ar, en, ar is written as the codes of ar
    // and en, and an empty list as the codes of the default languages.
    m_store->setStringList(keyLanguages, codesOf(shown));
    if (assign(m_languages, shown, &SettingsController::languagesChanged))
        emit changed();
}

void SettingsController::selectLanguage(const LanguageDescriptor &language) {
    // Not written to the store: after a restart the title language is absent and reads as English
    // until it is chosen again. The explicit optional is needed because assign deduces one type
    // from both the member and the value.
    if (assign(m_titleLanguage, std::optional(language), &SettingsController::titleLanguageChanged))
        emit changed();
}

QString SettingsController::sectionKey(qint64 book, qint64 section) {
    // The underscore keeps pairs apart that would otherwise run together: book 1, section 23 gives
    // "1_23", book 12, section 3 gives "12_3".
    return QStringLiteral("%1_%2").arg(book).arg(section);
}

bool SettingsController::isSectionCollapsed(qint64 book, qint64 section) const {
    return m_collapsedSections.contains(sectionKey(book, section));
}

void SettingsController::toggleSection(qint64 book, qint64 section) {
    const QString key = sectionKey(book, section);
    QStringList sections = m_collapsedSections;
    if (sections.contains(key))
        sections.removeAll(key);
    else
        sections.append(key);
    assign(m_collapsedSections, sections, &SettingsController::collapsedSectionsChanged);
    // Needs no test, since a toggle adds or removes a key and so the list differs each time.
    emit changed();
}

QVariantList SettingsController::roleColorsForQml() const {
    return colorsForQml(m_roleColors);
}

QVariantList SettingsController::customRoleColorsForQml() const {
    return colorsForQml(m_customRoleColors);
}

QVariantList SettingsController::roleVisibilityForQml() const {
    QVariantList list;
    for (const auto &[role, visible] : m_roleVisibility.entries()) {
        // The same shape as the colour lists, with the flag under visible in place of color.
        list.append(QVariantMap{{QStringLiteral("role"), static_cast<int>(role)},
                                {QStringLiteral("name"), roleName(role)},
                                {QStringLiteral("visible"), visible}});
    }
    return list;
}

QVariantList SettingsController::languagesForQml() const {
    QVariantList list;
    for (const LanguageDescriptor &language : m_languages)
        list.append(QVariant::fromValue(language));
    return list;
}

void SettingsController::setLanguagesFromQml(const QVariantList &languages) {
    QList<LanguageDescriptor> list;
    for (const QVariant &value : languages)
        list.append(languageFromValue(value));
    // Going through setLanguages applies the same rules as at load, so an empty list from QML
    // brings back the default languages.
    setLanguages(list);
}

QVariantList SettingsController::orientationsForQml() const {
    QVariantList list;
    for (DeviceOrientation orientation : m_orientations)
        list.append(static_cast<int>(orientation));
    return list;
}

QVariant SettingsController::sectionCollapsedMap() const {
    // Holds just the collapsed sections: after toggling book 3, section 12 it has "3_12" with
    // true, and after a second toggle the key is gone. An open section therefore reads as
    // undefined in QML, not as false, which is why bindings compare with === true.
    QVariantMap map;
    for (const QString &key : m_collapsedSections)
        map.insert(key, true);
    return map;
}

QVariantMap SettingsController::offlineForQml() const {
    QVariantMap map;
    for (auto it = m_offline.cbegin(); it != m_offline.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

SettingsController *SettingsController::create(QQmlEngine *, QJSEngine *) {
    // QML gets the controller that C++ code reaches through settingsController(), so both sides
    // share one state and one set of signals.
    return qmlSingleton(settingsController());
}

SettingsController *settingsController() {
    // Building and loading are separate callbacks. The constructor reads no preference, so until
    // load has run the getters return the members' initial values.
    return Services::global().obtain<SettingsController>(
        [] { return std::make_unique<SettingsController>(keyValueBox(QStringLiteral("preferences"))); },
        [](SettingsController *controller) { controller->load(); });
}
