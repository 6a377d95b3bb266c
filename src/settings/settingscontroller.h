#pragma once

#include "settings/languagedescriptor.h"
#include "settings/orientationsink.h"
#include "settings/role.h"
#include "settings/thememode.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class KeyValueStore;
class QJSEngine;
class QQmlEngine;

// The one holder of every user preference. Each value is observable; each change
// is written to the "preferences" store at once, and the store is read back, in
// a fixed order, when the controller is registered.
class SettingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(double fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QVariantList roleColors READ roleColorsForQml NOTIFY roleColorsChanged)
    Q_PROPERTY(QVariantList customRoleColors READ customRoleColorsForQml NOTIFY customRoleColorsChanged)
    Q_PROPERTY(QVariantList roleVisibility READ roleVisibilityForQml NOTIFY roleVisibilityChanged)
    Q_PROPERTY(
        LanguageDescriptor mainLanguage READ mainLanguage WRITE setMainLanguage NOTIFY mainLanguageChanged)
    Q_PROPERTY(QVariantList languages READ languagesForQml WRITE setLanguagesFromQml NOTIFY languagesChanged)
    Q_PROPERTY(
        bool showLangDivider READ showLangDivider WRITE setShowLangDivider NOTIFY showLangDividerChanged)
    Q_PROPERTY(bool collapseMissingColumns READ collapseMissingColumns WRITE setCollapseMissingColumns NOTIFY
                   collapseMissingColumnsChanged)
    Q_PROPERTY(ContrastModes::ContrastMode contrastMode READ contrastMode WRITE setContrastMode NOTIFY
                   contrastModeChanged)
    Q_PROPERTY(ThemeModes::ThemeMode themeMode READ themeMode WRITE setThemeMode NOTIFY themeModeChanged)
    Q_PROPERTY(QVariantList orientations READ orientationsForQml NOTIFY orientationsChanged)
    Q_PROPERTY(
        bool presentationMode READ presentationMode WRITE setPresentationMode NOTIFY presentationModeChanged)
    // Absent counts as English, which is what QML sees then.
    Q_PROPERTY(LanguageDescriptor titleLanguage READ titleLanguageOrEnglish NOTIFY titleLanguageChanged)
    Q_PROPERTY(QStringList collapsedSections READ collapsedSections NOTIFY collapsedSectionsChanged)
    Q_PROPERTY(bool cloudSync READ cloudSync NOTIFY cloudSyncChanged)
    Q_PROPERTY(bool cloudSyncPopup READ cloudSyncPopup NOTIFY cloudSyncPopupChanged)
    Q_PROPERTY(QVariantMap offline READ offlineForQml NOTIFY offlineChanged)
    // What QML binds to for one role or section; each follows its change signal:
    //     color: SettingsController.roleColor.priest
    //     visible: SettingsController.roleVisible.deacon
    //     collapsed: SettingsController.sectionCollapsed[key] === true
    // The active colour of each coloured role, a property per role.
    Q_PROPERTY(RoleColorTable roleColor READ roleColorTable NOTIFY roleColorsChanged)
    // The user's own colour of each coloured role.
    Q_PROPERTY(RoleColorTable customRoleColor READ customRoleColorTable NOTIFY customRoleColorsChanged)
    // Whether each role with a visibility flag is shown.
    Q_PROPERTY(RoleVisibilityTable roleVisible READ roleVisibilityTable NOTIFY roleVisibilityChanged)
    // A map holding true under the key "<book id>_<section id>" (sectionKey) of
    // each collapsed section; a var, since its keys are not names qmllint knows.
    Q_PROPERTY(QVariant sectionCollapsed READ sectionCollapsedMap NOTIFY collapsedSectionsChanged)

public:
    static constexpr double defaultFontSize = 14.0;

    // The store must be open; the values are those before any preference is read.
    explicit SettingsController(KeyValueStore *store, QObject *parent = nullptr);

    // Reads every preference and writes back the defaults that are written back.
    // Run once, when the controller is registered.
    void load();

    [[nodiscard]] KeyValueStore *store() const { return m_store; }
    [[nodiscard]] static QList<LanguageDescriptor> defaultLanguages();
    [[nodiscard]] static RoleVisibility defaultVisibility();

    [[nodiscard]] double fontSize() const { return m_fontSize; }
    [[nodiscard]] const RoleColors &roleColors() const { return m_roleColors; }
    [[nodiscard]] const RoleColors &customRoleColors() const { return m_customRoleColors; }
    [[nodiscard]] const RoleVisibility &roleVisibility() const { return m_roleVisibility; }
    [[nodiscard]] const LanguageDescriptor &mainLanguage() const { return m_mainLanguage; }
    [[nodiscard]] const QList<LanguageDescriptor> &languages() const { return m_languages; }
    [[nodiscard]] bool showLangDivider() const { return m_showLangDivider; }
    [[nodiscard]] bool collapseMissingColumns() const { return m_collapseMissingColumns; }
    [[nodiscard]] ContrastMode contrastMode() const { return m_contrastMode; }
    [[nodiscard]] ThemeMode themeMode() const { return m_themeMode; }
    [[nodiscard]] const QList<DeviceOrientation> &orientations() const { return m_orientations; }
    [[nodiscard]] bool presentationMode() const { return m_presentationMode; }
    [[nodiscard]] const std::optional<LanguageDescriptor> &titleLanguage() const { return m_titleLanguage; }
    [[nodiscard]] LanguageDescriptor titleLanguageOrEnglish() const {
        return m_titleLanguage.value_or(LanguageDescriptor());
    }
    [[nodiscard]] const QStringList &collapsedSections() const { return m_collapsedSections; }
    [[nodiscard]] bool cloudSync() const { return m_cloudSync; }
    [[nodiscard]] bool cloudSyncPopup() const { return m_cloudSyncPopup; }
    [[nodiscard]] const QMap<QString, bool> &offline() const { return m_offline; }

    // The active colour of a role; invalid for a role without a colour. QML binds
    // to roleColor, customRoleColor and roleVisible instead: a call creates no
    // binding dependency.
    [[nodiscard]] QColor colorOf(Role role) const;
    [[nodiscard]] QColor customColorOf(Role role) const;
    [[nodiscard]] bool isRoleVisible(Role role) const;

    // Refuses sizes that are not finite numbers greater than 0.
    void setFontSize(double size);
    void setContrastMode(ContrastMode mode);
    Q_INVOKABLE void setRoleColor(Roles::Role role, const QColor &color);
    Q_INVOKABLE void setRoleVisible(Roles::Role role, bool visible);
    // Back to the dark colours and every role visible; the contrast mode stays.
    Q_INVOKABLE void resetAppearance();
    // The reset's first step: the store "preferences" is emptied and the listeners
    // are told; the values in memory stay until the next start reads the empty store.
    void erasePreferences();
    void setShowLangDivider(bool value);
    void setCollapseMissingColumns(bool value);
    void setPresentationMode(bool value);
    void setThemeMode(ThemeMode mode);
    // Also the title language, and switches the interface to the language.
    void setMainLanguage(const LanguageDescriptor &language);
    // As at load, a language repeated is one column and an empty list is the
    // default one; what is stored is what is shown.
    void setLanguages(const QList<LanguageDescriptor> &languages);
    Q_INVOKABLE void selectLanguage(const LanguageDescriptor &language);

    // QML binds to sectionCollapsed instead.
    [[nodiscard]] bool isSectionCollapsed(qint64 book, qint64 section) const;
    // "<book>_<section>": the key of a section in collapsedSections.
    [[nodiscard]] static QString sectionKey(qint64 book, qint64 section);
    Q_INVOKABLE void toggleSection(qint64 book, qint64 section);

    static SettingsController *create(QQmlEngine *, QJSEngine *);

signals:
    // The change notice for everyone who follows the controller as a whole.
    void changed();

    void fontSizeChanged();
    void roleColorsChanged();
    void customRoleColorsChanged();
    void roleVisibilityChanged();
    void mainLanguageChanged();
    void languagesChanged();
    void showLangDividerChanged();
    void collapseMissingColumnsChanged();
    void contrastModeChanged();
    void themeModeChanged();
    void orientationsChanged();
    void presentationModeChanged();
    void titleLanguageChanged();
    void collapsedSectionsChanged();
    void cloudSyncChanged();
    void cloudSyncPopupChanged();
    void offlineChanged();

private:
    template <class T> bool assign(T &member, T value, void (SettingsController::*signal)());

    void loadLanguages();
    void loadFontSize();
    void loadMainLanguage();
    void loadContrastMode();
    void loadRoleColors();
    void loadRoleVisibility();
    void loadOrientations();
    void loadOfflineFlags();
    bool readFlag(const QString &key, bool fallback, bool writeAlways);
    void switchInterfaceLocale();

    void writeRoleColors(const RoleColors &colors);
    void writeRoleVisibility(const RoleVisibility &visibility);

    [[nodiscard]] QVariantList roleColorsForQml() const;
    [[nodiscard]] QVariantList customRoleColorsForQml() const;
    [[nodiscard]] QVariantList roleVisibilityForQml() const;
    [[nodiscard]] QVariantList languagesForQml() const;
    void setLanguagesFromQml(const QVariantList &languages);
    [[nodiscard]] QVariantList orientationsForQml() const;
    [[nodiscard]] QVariantMap offlineForQml() const;
    [[nodiscard]] RoleColorTable roleColorTable() const { return RoleColorTable::of(m_roleColors); }
    [[nodiscard]] RoleColorTable customRoleColorTable() const {
        return RoleColorTable::of(m_customRoleColors);
    }
    [[nodiscard]] RoleVisibilityTable roleVisibilityTable() const {
        return RoleVisibilityTable::of(m_roleVisibility);
    }
    [[nodiscard]] QVariant sectionCollapsedMap() const;

    KeyValueStore *m_store;
    double m_fontSize = defaultFontSize;
    RoleColors m_roleColors;
    RoleColors m_customRoleColors;
    RoleVisibility m_roleVisibility;
    LanguageDescriptor m_mainLanguage;
    QList<LanguageDescriptor> m_languages;
    bool m_showLangDivider = false;
    bool m_collapseMissingColumns = true;
    ContrastMode m_contrastMode = ContrastMode::dark;
    ThemeMode m_themeMode = ThemeMode::system;
    QList<DeviceOrientation> m_orientations = allDeviceOrientations();
    bool m_presentationMode = false;
    std::optional<LanguageDescriptor> m_titleLanguage;
    QStringList m_collapsedSections;
    bool m_cloudSync = true;
    bool m_cloudSyncPopup = false;
    QMap<QString, bool> m_offline;
};

// The registered controller; the first call makes it over the open store
// "preferences", registers it and loads the preferences.
SettingsController *settingsController();
