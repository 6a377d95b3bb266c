/*
 * Lists the coloured roles with their label, visibility and custom colour for editing. Only the
 * row order is held here; the values are read from the settings controller and the catalog on each
 * data() call. Edits go to the controller, and its change signals come back as dataChanged or, for
 * a new order, as row moves through followOrder().
 */
#include "settings/roleappearancemodel.h"

#include "l10n/localizations.h"
#include "settings/settingscontroller.h"

#include <algorithm>

bool mayChangeRoleVisibility(const RoleVisibility &visibility, bool visible) {
    if (visible)
        return true;
    const auto &entries = visibility.entries();
    const auto shown =
        std::count_if(entries.cbegin(), entries.cend(), [](const auto &entry) { return entry.second; });
    // The count is taken before the change, so two shown roles still leave one after hiding; with
    // one shown, hiding is refused.
    return shown >= 2;
}

RoleAppearanceModel::RoleAppearanceModel(QObject *parent)
    : RoleAppearanceModel(settingsController(), localizations(), parent) {}

// The initialiser list already reads the role order from settings, so settings must not be null
// here.
RoleAppearanceModel::RoleAppearanceModel(SettingsController *settings, Localizations *l10n, QObject *parent)
    : QAbstractListModel(parent), m_settings(settings), m_l10n(l10n),
      m_roles(settings->roleColors().roles()) {
    connect(settings, &SettingsController::roleColorsChanged, this, &RoleAppearanceModel::followOrder);
    connect(settings, &SettingsController::customRoleColorsChanged, this,
            [this] { announce({CustomColorRole}); });
    connect(settings, &SettingsController::roleVisibilityChanged, this, [this] {
        announce({HasVisibilityRole, RoleVisibleRole});
    });
    connect(l10n, &Localizations::catalogChanged, this, [this] { announce({LabelRole}); });
}

int RoleAppearanceModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_roles.size());
}

QVariant RoleAppearanceModel::data(const QModelIndex &index, int role) const {
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const Role shown = m_roles.at(index.row());
    switch (role) {
    case RoleRole:
        return int(shown);
    case NameRole:
        return roleName(shown);
    case Qt::DisplayRole:
    case LabelRole:
        // Without localizations the bare role name stands in for the label.
        return m_l10n ? m_l10n->catalog()->roleLabel(roleName(shown)) : roleName(shown);
    case HasVisibilityRole:
        return m_settings && m_settings->roleVisibility().contains(shown);
    case RoleVisibleRole:
        return m_settings && m_settings->isRoleVisible(shown);
    case CustomColorRole:
        return m_settings ? m_settings->customColorOf(shown) : QColor();
    default:
        return {};
    }
}

QHash<int, QByteArray> RoleAppearanceModel::roleNames() const {
    return {{RoleRole, "role"},
            {NameRole, "name"},
            {LabelRole, "label"},
            {HasVisibilityRole, "hasVisibility"},
            {RoleVisibleRole, "roleVisible"},
            {CustomColorRole, "customColor"}};
}

// An accepted change emits nothing here: the rows refresh when the controller reports
// roleVisibilityChanged. A refused one leaves the settings untouched, makes views read the kept
// value again and sends the message through refused().
void RoleAppearanceModel::setRoleVisible(int row, bool visible) {
    if (row < 0 || row >= m_roles.size() || !m_settings)
        return;
    const Role role = m_roles.at(row);
    if (!mayChangeRoleVisibility(m_settings->roleVisibility(), visible)) {
        // The switch the user turned off shows the value kept.
        emit dataChanged(index(row), index(row), {RoleVisibleRole});
        emit refused(m_l10n ? m_l10n->catalog()->text(Message::AtLeastOneRoleVisible) : QString());
        return;
    }
    m_settings->setRoleVisible(role, visible);
}

void RoleAppearanceModel::setRoleColor(int row, const QColor &color) {
    if (row < 0 || row >= m_roles.size() || !m_settings)
        return;
    m_settings->setRoleColor(m_roles.at(row), color);
}

void RoleAppearanceModel::restoreDefaults() {
    if (m_settings)
        m_settings->resetAppearance();
}

void RoleAppearanceModel::followOrder() {
    if (!m_settings)
        return;
    const QList<Role> order = m_settings->roleColors().roles();
    // Rows of roles no longer listed go first; then each position takes its role,
    // moved from further down or inserted, so a row keeps its delegate.
    for (int row = int(m_roles.size()) - 1; row >= 0; --row) {
        if (!order.contains(m_roles.at(row))) {
            beginRemoveRows({}, row, row);
            m_roles.removeAt(row);
            endRemoveRows();
        }
    }
    for (int row = 0; row < order.size(); ++row) {
        if (row < m_roles.size() && m_roles.at(row) == order.at(row))
            continue;
        // Rows above this one already match, so a listed role is found further down or not at all
        // (-1, hence the insert). Going from the dark table's order to the light one's, row 5
        // expects bishop, finds it at 6 and moves it up, which pushes priestInaudible to 6; no
        // other row changes.
        const int from = int(m_roles.indexOf(order.at(row)));
        if (from > row) {
            // The begin and end calls must enclose the change to m_roles, so that views and
            // persistent indexes stay in step with it.
            beginMoveRows({}, from, from, {}, row);
            m_roles.move(from, row);
            endMoveRows();
        } else {
            beginInsertRows({}, row, row);
            m_roles.insert(row, order.at(row));
            endInsertRows();
        }
    }
}

void RoleAppearanceModel::announce(const QList<int> &roles) {
    // With no rows, the last index would be row -1, which is not a valid range to announce.
    if (!m_roles.isEmpty())
        emit dataChanged(index(0), index(int(m_roles.size()) - 1), roles);
}
