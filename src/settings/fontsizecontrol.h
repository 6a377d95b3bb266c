#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Localizations;
class SettingsController;

// The font-size card of the settings screen and of the reader's quick-settings
// panel: its label and its three buttons. The steps go through the settings
// controller, which refuses sizes that are not greater than 0, so a decrease
// from 2.0 does nothing; there is no upper limit.
class FontSizeControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "Font Size: 14.0" in the interface language.
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)

public:
    static constexpr double step = 2.0;

    // Over the registered settings controller and catalog scope.
    explicit FontSizeControl(QObject *parent = nullptr);
    FontSizeControl(SettingsController *settings, Localizations *l10n, QObject *parent);

    // A size as the card writes it: the shortest decimal form with at least one
    // decimal place ("14.0", "14.5", "3.25").
    [[nodiscard]] static QString sizeText(double size);

    [[nodiscard]] QString label() const;

    Q_INVOKABLE void decrease();
    Q_INVOKABLE void increase();
    Q_INVOKABLE void reset();

signals:
    void labelChanged();

private:
    QPointer<SettingsController> m_settings;
    QPointer<Localizations> m_l10n;
};
