/*
 * Derives the values that the QML frame binds to from the settings, the system colour scheme, the
 * message catalog and the window width. A change in one of them runs an update method that
 * computes the new value, compares it with the stored one and emits only on a difference. The
 * constructor connects the signals and then runs the updates itself, so start values take the same
 * path as later changes. Font family and window width meet in updateTextTheme.
 */
#include "app/approot.h"

#include "app/deeplinkhandler.h"
#include "app/navigator.h"
#include "app/systemcolorscheme.h"
#include "core/keyvaluestore.h"
#include "core/logging.h"
#include "core/qmlmodule.h"
#include "core/services.h"
#include "l10n/localizations.h"
#include "settings/fontregistry.h"
#include "settings/settingscontroller.h"

#include <QJSEngine>
#include <QQmlEngine>

#include <cmath>

namespace {

// The Qt locale of a main language, script included ("zh_Hant" is traditional
// Chinese, not a country).
QLocale qtLocaleOf(const LanguageDescriptor &language) {
    const LocaleKey key = LocaleKey::fromTag(language.iso());
    // Empty parts are left out so that the join makes no doubled underscore: language "pt" and
    // country "BR" without a script give "pt_BR".
    QStringList parts{key.language()};
    if (!key.script().isEmpty())
        parts.append(key.script());
    if (!key.country().isEmpty())
        parts.append(key.country());
    return QLocale(parts.join(u'_'));
}

} // namespace

// Members are initialised in the order of their declaration, so m_appData must stay declared ahead
// of m_initialRoute, which is computed from it. The route is read once here and does not follow
// later changes of the store.
AppRoot::AppRoot(KeyValueStore *appData, QObject *parent)
    : QObject(parent), m_appData(appData ? appData : keyValueBox(QStringLiteral("appData"))),
      m_initialRoute(firstLaunchRoute(m_appData)), m_systemScheme(new SystemColorScheme(this)) {
    // The controller switches the catalogs to its main language itself.
    m_settings = settingsController();

    connect(m_settings, &SettingsController::mainLanguageChanged, this, &AppRoot::applyMainLanguage);
    connect(m_settings, &SettingsController::themeModeChanged, this, &AppRoot::updateTheme);
    connect(m_systemScheme, &SystemColorScheme::darkChanged, this, &AppRoot::updateTheme);
    connect(localizations(), &Localizations::catalogChanged, this, &AppRoot::updateTitle);
    // Link handling ends with the frame.
    connect(navigator(), &Navigator::stopped, this, [] { deepLinkHandler()->stopLinkHandling(); });
    applyMainLanguage();
    updateTheme();
    updateTitle();
}

AppRoot::~AppRoot() = default;

AppRoot *AppRoot::create(QQmlEngine *, QJSEngine *) {
    return qmlSingleton(appRoot());
}

QString AppRoot::firstLaunchRoute(const KeyValueStore *appData) {
    const bool firstLaunch =
        appData ? appData->getBool(QStringLiteral("isFirstLaunch")).value_or(true) : true;
    return firstLaunch ? QStringLiteral("/introduction") : QStringLiteral("/");
}

// Both sets are static objects, so a reference obtained earlier stays valid after a theme change.
const ColorScheme &AppRoot::colors() const {
    return m_dark ? darkColorScheme() : lightColorScheme();
}

void AppRoot::setWindowWidth(qreal width) {
    // NaN is unequal to itself, so without the second test setting NaN twice would count as a
    // change and emit again.
    if (m_windowWidth == width || (std::isnan(m_windowWidth) && std::isnan(width)))
        return;
    m_windowWidth = width;
    emit windowWidthChanged();
    updateTextTheme();
}

// Runs for a changed mode and for a changed system scheme alike. When the mode is light and the
// system turns dark, dark stays false and no signal is sent.
void AppRoot::updateTheme() {
    bool dark = false;
    switch (m_settings->themeMode()) {
    case ThemeMode::light:
        dark = false;
        break;
    case ThemeMode::dark:
        dark = true;
        break;
    case ThemeMode::system:
        dark = m_systemScheme->dark();
        break;
    }
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit themeChanged();
}

void AppRoot::applyMainLanguage() {
    const LanguageDescriptor language = m_settings->mainLanguage();
    // Through the registry, so that a family that is not installed gives way
    // to the interface's default font instead of the renderer's last resort.
    const QString family = language.fontFamily().isEmpty() ? QString() : fontRegistry()->familyFor(language);
    // This comes before the locale comparison, whose early return would otherwise skip a changed
    // font. The family has no signal of its own: textThemeChanged announces it.
    if (family != m_fontFamily) {
        m_fontFamily = family;
        updateTextTheme();
    }
    const QLocale locale = qtLocaleOf(language);
    const bool rightToLeft = textDirectionOf(language) == Qt::RightToLeft;
    if (locale == m_locale && rightToLeft == m_rightToLeft)
        return;
    // Locale and direction share one signal, so both are stored before it is emitted and a binding
    // never sees a mixed pair.
    m_locale = locale;
    m_rightToLeft = rightToLeft;
    qCDebug(lcApp) << "Interface locale" << m_locale.name()
                   << (m_rightToLeft ? "right to left" : "left to right");
    emit localeChanged();
}

void AppRoot::updateTitle() {
    const QString title = localizations()->catalog()->text(Message::AppTitle);
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void AppRoot::updateTextTheme() {
    // The leading "::" picks the free function; the plain name would find the member getter.
    TextTheme theme = ::textTheme(m_windowWidth, m_fontFamily);
    if (theme == m_textTheme)
        return;
    m_textTheme = std::move(theme);
    emit textThemeChanged();
}

AppRoot *appRoot() {
    return Services::global().obtain<AppRoot>([] { return std::make_unique<AppRoot>(nullptr); });
}
