#pragma once

#include "settings/languagedescriptor.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

class SettingsController;

// The items of the main-language chooser: the interface languages in native-name
// order, each with its native name, the family to draw that name in and its
// text direction. currentIndex follows the settings controller's main language.
class MainLanguageModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)

public:
    enum Roles {
        NativeNameRole = Qt::UserRole + 1,
        FontFamilyRole,
        // Qt::LayoutDirection of the language's own script.
        TextDirectionRole,
        IsoRole,
    };
    Q_ENUM(Roles)

    // settings null: the registered controller.
    explicit MainLanguageModel(QObject *parent = nullptr);
    MainLanguageModel(SettingsController *settings, QObject *parent);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int currentIndex() const;
    // Makes the language of that row the main language, which also switches the
    // interface language. A row out of range changes nothing.
    Q_INVOKABLE void choose(int row);

signals:
    void currentIndexChanged();

private:
    SettingsController *m_settings;
    QList<LanguageDescriptor> m_languages;
};
