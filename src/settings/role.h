#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <initializer_list>
#include <optional>
#include <utility>

// The C++ names are the ones the preference keys are built from ("pref_Role.
// priestInaudible_color"); QML, which reaches only names with a capital, uses
// the mirrors below (Role.PriestInaudible), whose values are the same.
namespace Roles {
Q_NAMESPACE
QML_ANONYMOUS

// The role of a line. The numbers are the ones stored in book_contents.role;
// the last three are pseudo-roles that only carry colours.
enum class Role {
    undefined = 0,
    congregationNorth = 1,
    congregationSouth = 2,
    priest = 3,
    bishop = 4,
    deacon = 5,
    comment = 6,
    sectionEnd = 7,
    priestInaudible = 8,
    refrain = 9,
    sectionTitle = 10,
    bible = 11,
    background = 12,
    role = 13,
    divider = 14,
};
Q_ENUM_NS(Role)
} // namespace Roles

namespace ContrastModes {
Q_NAMESPACE
QML_ANONYMOUS

// Which colour table is active: the built-in light or dark one, or the user's
// own. The names are what the preferences store.
enum class ContrastMode { light, dark, custom };
Q_ENUM_NS(ContrastMode)
} // namespace ContrastModes

// Role and ContrastMode as QML names them.
namespace QmlRole {
Q_NAMESPACE
QML_NAMED_ELEMENT(Role)
enum Value {
    Undefined = 0,
    CongregationNorth = 1,
    CongregationSouth = 2,
    Priest = 3,
    Bishop = 4,
    Deacon = 5,
    Comment = 6,
    SectionEnd = 7,
    PriestInaudible = 8,
    Refrain = 9,
    SectionTitle = 10,
    Bible = 11,
    Background = 12,
    Role = 13,
    Divider = 14,
};
Q_ENUM_NS(Value)
} // namespace QmlRole

namespace QmlContrastMode {
Q_NAMESPACE
QML_NAMED_ELEMENT(ContrastMode)
enum Value { Light, Dark, Custom };
Q_ENUM_NS(Value)
} // namespace QmlContrastMode

using Role = Roles::Role;
using ContrastMode = ContrastModes::ContrastMode;

// A small map keyed by role that keeps its entries in insertion order: the colour
// tables differ in order, and screens list roles in table order.
template <class T> class RoleMap {
public:
    using Entry = std::pair<Role, T>;

    RoleMap() = default;
    RoleMap(std::initializer_list<Entry> entries) : m_entries(entries) {}

    [[nodiscard]] std::optional<T> value(Role role) const {
        for (const Entry &entry : m_entries) {
            if (entry.first == role)
                return entry.second;
        }
        return std::nullopt;
    }
    [[nodiscard]] bool contains(Role role) const { return value(role).has_value(); }
    // Replaces the value of a role in place; a new role goes to the end.
    void set(Role role, T value) {
        for (Entry &entry : m_entries) {
            if (entry.first == role) {
                entry.second = std::move(value);
                return;
            }
        }
        m_entries.append({role, std::move(value)});
    }
    [[nodiscard]] QList<Role> roles() const {
        QList<Role> list;
        for (const Entry &entry : m_entries)
            list.append(entry.first);
        return list;
    }
    [[nodiscard]] const QList<Entry> &entries() const { return m_entries; }
    [[nodiscard]] qsizetype size() const { return m_entries.size(); }
    [[nodiscard]] bool isEmpty() const { return m_entries.isEmpty(); }

    bool operator==(const RoleMap &other) const = default;

private:
    QList<Entry> m_entries;
};

using RoleColors = RoleMap<QColor>;
using RoleVisibility = RoleMap<bool>;

// A colour table as QML binds to it, one property per coloured role, named as
// the role: `color: SettingsController.roleColor.priest` (qmllint checks the
// name), or `SettingsController.roleColor[name]` for a name from a model.
struct RoleColorTable {
    Q_GADGET
    QML_VALUE_TYPE(roleColorTable)
    Q_PROPERTY(QColor comment MEMBER comment)
    Q_PROPERTY(QColor congregationNorth MEMBER congregationNorth)
    Q_PROPERTY(QColor congregationSouth MEMBER congregationSouth)
    Q_PROPERTY(QColor deacon MEMBER deacon)
    Q_PROPERTY(QColor priest MEMBER priest)
    Q_PROPERTY(QColor priestInaudible MEMBER priestInaudible)
    Q_PROPERTY(QColor bishop MEMBER bishop)
    Q_PROPERTY(QColor sectionTitle MEMBER sectionTitle)
    Q_PROPERTY(QColor role MEMBER role)
    Q_PROPERTY(QColor divider MEMBER divider)
    Q_PROPERTY(QColor background MEMBER background)

public:
    QColor comment, congregationNorth, congregationSouth, deacon, priest, priestInaudible, bishop,
        sectionTitle, role, divider, background;

    // Every role of the map under its name; a role without a property is left out.
    [[nodiscard]] static RoleColorTable of(const RoleColors &colors);
    bool operator==(const RoleColorTable &other) const = default;
};

// The visibility flags as QML binds to them, one property per role with a
// flag: `visible: SettingsController.roleVisible.deacon`.
struct RoleVisibilityTable {
    Q_GADGET
    QML_VALUE_TYPE(roleVisibilityTable)
    Q_PROPERTY(bool comment MEMBER comment)
    Q_PROPERTY(bool congregationNorth MEMBER congregationNorth)
    Q_PROPERTY(bool congregationSouth MEMBER congregationSouth)
    Q_PROPERTY(bool deacon MEMBER deacon)
    Q_PROPERTY(bool priest MEMBER priest)
    Q_PROPERTY(bool priestInaudible MEMBER priestInaudible)
    Q_PROPERTY(bool bishop MEMBER bishop)
    Q_PROPERTY(bool sectionTitle MEMBER sectionTitle)
    Q_PROPERTY(bool role MEMBER role)

public:
    bool comment = false, congregationNorth = false, congregationSouth = false, deacon = false,
         priest = false, priestInaudible = false, bishop = false, sectionTitle = false, role = false;

    [[nodiscard]] static RoleVisibilityTable of(const RoleVisibility &visibility);
    bool operator==(const RoleVisibilityTable &other) const = default;
};

// The role's own name ("priestInaudible"): the key of its display name.
[[nodiscard]] QString roleName(Role role);
// The role of that name; none for a text that names no role.
[[nodiscard]] std::optional<Role> roleFromName(const QString &name);
// "Role." followed by the name: what the preference keys are built from.
[[nodiscard]] QString roleTextForm(Role role);
// The role of a stored number; a number outside the fifteen is no role.
[[nodiscard]] Role roleFromStored(qint64 number);

// The built-in tables, each in its own order: the light one puts bishop before
// priestInaudible.
[[nodiscard]] const RoleColors &darkRoleColors();
[[nodiscard]] const RoleColors &lightRoleColors();
// The eleven roles with a colour and the nine with a visibility flag, in the dark
// table's order.
[[nodiscard]] const QList<Role> &coloredRoles();
[[nodiscard]] const QList<Role> &visibilityRoles();

// "pref_Role.<name>_color" and "pref_Role.<name>_visibility", in the dark
// table's order; only the coloured roles and the roles with a flag have keys.
[[nodiscard]] const RoleMap<QString> &roleColorKeys();
[[nodiscard]] const RoleMap<QString> &roleVisibilityKeys();

// A colour as stored: alpha, red, green and blue in bits 31..24, 23..16, 15..8
// and 7..0 of an unsigned 32-bit number.
[[nodiscard]] quint32 colorToStored(const QColor &color);
[[nodiscard]] QColor colorFromStored(quint32 stored);

[[nodiscard]] QString contrastModeName(ContrastMode mode);
// "light", "dark" and "custom"; any other text gives custom.
[[nodiscard]] ContrastMode contrastModeFromText(const QString &text);
// The colours in force for a contrast mode: a built-in table or the user's own.
[[nodiscard]] RoleColors activeRoleColors(ContrastMode mode, const RoleColors &custom);
