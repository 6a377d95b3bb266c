#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The state of the settings screen beyond what its cards take from the settings
// controller: the version line and the application reset, whose steps reach
// the sync service and the navigation stack, which the settings layer cannot.
class SettingsScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The version, ".", the build number, as the build wrote them in.
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)

public:
    explicit SettingsScreenController(QObject *parent = nullptr);

    [[nodiscard]] static QString versionLine();

    // "Reset" in the reset confirmation: the preferences and the app data are
    // erased (the installation identifier is kept), the local tables cleared and
    // the download queue emptied, with nothing of a download under way written
    // afterwards; then every screen makes way for the introduction.
    Q_INVOKABLE void resetApplication();
};
