#pragma once

#include "app/colorscheme.h"
#include "app/texttheme.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class KeyValueStore;
class QJSEngine;
class QQmlEngine;
class SettingsController;
class SystemColorScheme;

// The frame's configuration as QML binds to it: title, initial route, colours,
// the type scale for the window width, locale and direction, all following the
// settings controller (main language, theme mode) and the window width. Every
// value is a property with a change signal, so a change re-binds the frame in
// place and the navigation stack survives it.
class AppRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString initialRoute READ initialRoute CONSTANT)
    Q_PROPERTY(bool dark READ dark NOTIFY themeChanged)
    Q_PROPERTY(ColorScheme colors READ colors NOTIFY themeChanged)
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowWidthChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY textThemeChanged)
    Q_PROPERTY(TextTheme textTheme READ textTheme NOTIFY textThemeChanged)
    Q_PROPERTY(QLocale locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY localeChanged)

public:
    // appData: the open store "appData" (nullptr: the registered one). The
    // settings controller is registered when missing. There is deliberately no default
    // constructor: Qt 6.4 would then make a second instance for QML instead of
    // calling create().
    explicit AppRoot(KeyValueStore *appData, QObject *parent = nullptr);
    ~AppRoot() override;

    static AppRoot *create(QQmlEngine *, QJSEngine *);

    // "/introduction" while "isFirstLaunch" is absent or true, else "/".
    [[nodiscard]] static QString firstLaunchRoute(const KeyValueStore *appData);

    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] const QString &initialRoute() const { return m_initialRoute; }
    [[nodiscard]] bool dark() const { return m_dark; }
    [[nodiscard]] const ColorScheme &colors() const;
    [[nodiscard]] qreal windowWidth() const { return m_windowWidth; }
    void setWindowWidth(qreal width);
    [[nodiscard]] const QString &fontFamily() const { return m_fontFamily; }
    [[nodiscard]] const TextTheme &textTheme() const { return m_textTheme; }
    [[nodiscard]] const QLocale &locale() const { return m_locale; }
    [[nodiscard]] bool rightToLeft() const { return m_rightToLeft; }

signals:
    void titleChanged();
    void themeChanged();
    void windowWidthChanged();
    void textThemeChanged();
    void localeChanged();

private slots:
    void updateTheme();

private:
    void applyMainLanguage();
    void updateTitle();
    void updateTextTheme();

    KeyValueStore *m_appData;
    SettingsController *m_settings;
    QString m_title;
    QString m_initialRoute;
    SystemColorScheme *m_systemScheme;
    bool m_dark = false;
    bool m_rightToLeft = false;
    qreal m_windowWidth = 0;
    QString m_fontFamily;
    TextTheme m_textTheme;
    QLocale m_locale;
};

// The registered root, registered now when missing (start-up calls it for just
// that).
[[nodiscard]] AppRoot *appRoot();
