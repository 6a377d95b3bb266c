#include "app/approot.h"

#include "app/systemcolorscheme.h"
#include "core/keyvaluestore.h"
#include "core/services.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlEngine>

#include <cmath>

AppRoot::AppRoot(KeyValueStore *appData, QObject *parent)
    : QObject(parent), m_appData(appData ? appData : keyValueBox(QStringLiteral("appData"))),
      m_title(QGuiApplication::applicationDisplayName()), m_initialRoute(firstLaunchRoute(m_appData)),
      m_systemScheme(new SystemColorScheme(this)), m_locale(QLocale::English) {
    connect(m_systemScheme, &SystemColorScheme::darkChanged, this, &AppRoot::themeChanged);
    updateTextTheme();
}

AppRoot::~AppRoot() = default;

AppRoot *AppRoot::instance() {
    if (auto *root = Services::global().find<AppRoot>())
        return root;
    return Services::global().put(std::make_unique<AppRoot>(nullptr));
}

AppRoot *AppRoot::create(QQmlEngine *, QJSEngine *) {
    auto *root = instance();
    QJSEngine::setObjectOwnership(root, QJSEngine::CppOwnership);
    return root;
}

QString AppRoot::firstLaunchRoute(const KeyValueStore *appData) {
    const bool firstLaunch =
        appData ? appData->getBool(QStringLiteral("isFirstLaunch")).value_or(true) : true;
    return firstLaunch ? QStringLiteral("/introduction") : QStringLiteral("/");
}

bool AppRoot::dark() const {
    return m_systemScheme->dark();
}

const ColorScheme &AppRoot::colors() const {
    return dark() ? darkColorScheme() : lightColorScheme();
}

void AppRoot::setWindowWidth(qreal width) {
    if (m_windowWidth == width || (std::isnan(m_windowWidth) && std::isnan(width)))
        return;
    const TextScaleFactors before = textScaleFactors(m_windowWidth);
    m_windowWidth = width;
    emit windowWidthChanged();
    if (textScaleFactors(width) != before)
        updateTextTheme();
}

void AppRoot::updateTextTheme() {
    TextTheme theme = ::textTheme(m_windowWidth, m_fontFamily);
    if (theme == m_textTheme)
        return;
    m_textTheme = std::move(theme);
    emit textThemeChanged();
}
