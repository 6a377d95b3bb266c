#pragma once

#include "settings/role.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class Localizations;
class SettingsController;

// Whether a role's visibility may be set to `visible`: turning one on always
// may; turning one off only while at least two roles are visible, so that one
// always stays.
[[nodiscard]] bool mayChangeRoleVisibility(const RoleVisibility &visibility, bool visible);

// The rows of the role-appearance dialog: one per role in the order of the active
// colour table (the light table lists bishop before priestInaudible), each with
// its display name, its visibility where it has one, and the user's own colour
// (also while a built-in table is active). A change of the contrast mode moves
// rows; colour, visibility and catalog changes are announced as dataChanged.
class RoleAppearanceModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Roles {
        // The Role's number.
        RoleRole = Qt::UserRole + 1,
        // Its name ("priestInaudible").
        NameRole,
        // Its entry in the dialog, from the catalog ("Priest (Inaudible)").
        LabelRole,
        HasVisibilityRole,
        RoleVisibleRole,
        // The user's own colour of the role.
        CustomColorRole,
    };
    Q_ENUM(Roles)

    // Over the registered settings controller and catalog scope.
    explicit RoleAppearanceModel(QObject *parent = nullptr);
    RoleAppearanceModel(SettingsController *settings, Localizations *l10n, QObject *parent);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<Role> &roles() const { return m_roles; }

    // A switch of the dialog: follows the visibility rule. A refused change
    // leaves the settings as they are, emits refused with the notice to show and
    // announces the row again, so its switch shows the kept value.
    Q_INVOKABLE void setRoleVisible(int row, bool visible);
    // The colour picker's end of a change: applies and stores the colour.
    Q_INVOKABLE void setRoleColor(int row, const QColor &color);
    // "Restore Defaults" after its confirmation.
    Q_INVOKABLE void restoreDefaults();

signals:
    void refused(const QString &notice);

private:
    void followOrder();
    void announce(const QList<int> &roles);

    QPointer<SettingsController> m_settings;
    QPointer<Localizations> m_l10n;
    QList<Role> m_roles;
};
