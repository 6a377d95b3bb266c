/*
 * Holds the built-in colour tables and the conversions between roles, colours, contrast modes and
 * their stored forms. The dark table is the root: the list of coloured roles is read from it, the
 * visibility roles are that list less two, and the preference keys are built from both lists. Each
 * of these is a function-local static, built on first use, so the chain does not depend on the
 * order in which globals are initialised.
 */
#include "settings/role.h"

#include <QMetaEnum>
#include <QMetaProperty>

#include <algorithm>
#include <cmath>

namespace {

QColor argb(quint32 value) {
    return QColor::fromRgba(value);
}

// For priest and "_color" the key is "pref_Role.priest_color". The text form comes from the
// enumerator's name, so renaming an enumerator would orphan preferences already saved.
RoleMap<QString> keysFor(const QList<Role> &roles, const QString &suffix) {
    RoleMap<QString> keys;
    for (Role role : roles)
        keys.set(role, QStringLiteral("pref_") + roleTextForm(role) + suffix);
    return keys;
}

// Each value under the property named as its role.
template <class Table, class T> Table tableOf(const RoleMap<T> &values) {
    // Fields whose role is missing from the map keep their defaults: an invalid colour, or false
    // for a flag.
    Table table;
    for (const auto &[role, value] : values.entries()) {
        // The index is -1 when the table has no property of that name, and the entry is then
        // skipped. Role enumerators and table properties must therefore be spelled alike.
        const int index = Table::staticMetaObject.indexOfProperty(roleName(role).toLatin1().constData());
        if (index >= 0)
            Table::staticMetaObject.property(index).writeOnGadget(&table, QVariant::fromValue(value));
    }
    return table;
}

int component(float fraction) {
    // The clamp keeps the result within 0..255, so that it cannot spill into the neighbouring byte
    // once shifted. Rounding is to nearest: 0.5 gives 127.5 and so 128.
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 255.0f));
}

} // namespace

RoleColorTable RoleColorTable::of(const RoleColors &colors) {
    return tableOf<RoleColorTable>(colors);
}

RoleVisibilityTable RoleVisibilityTable::of(const RoleVisibility &visibility) {
    return tableOf<RoleVisibilityTable>(visibility);
}

QString roleName(Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<Role>().valueToKey(static_cast<int>(role)));
}

std::optional<Role> roleFromName(const QString &name) {
    bool known = false;
    const int value = QMetaEnum::fromType<Role>().keyToValue(name.toLatin1().constData(), &known);
    // The flag decides, not the number, since undefined is itself a named role with the value 0.
    if (!known)
        return std::nullopt;
    return static_cast<Role>(value);
}

QString roleTextForm(Role role) {
    return QStringLiteral("Role.") + roleName(role);
}

Role roleFromStored(qint64 number) {
    // The numbers run from 0 to 14 without a gap, so two bounds suffice: -1 and 15 both give
    // undefined. The test comes before the cast, while the number still has its full 64 bits.
    if (number < static_cast<int>(Role::undefined) || number > static_cast<int>(Role::divider))
        return Role::undefined;
    return static_cast<Role>(number);
}

const RoleColors &darkRoleColors() {
    static const RoleColors table{
        {Role::comment, argb(0xFF9E9E9E)},
        {Role::congregationNorth, argb(0xFFFFFFFF)},
        {Role::congregationSouth, argb(0xFFB3E5FC)},
        {Role::deacon, argb(0xFFC5E1A5)},
        {Role::priest, argb(0xFFFFF9C4)},
        {Role::priestInaudible, argb(0xFFFFF9C4)},
        {Role::bishop, argb(0xFFCE93D8)},
        {Role::sectionTitle, argb(0xFFFFFFFF)},
        {Role::role, argb(0xFFFFA726)},
        {Role::divider, argb(0xFF616161)},
        {Role::background, argb(0xFF000000)},
    };
    return table;
}

const RoleColors &lightRoleColors() {
    static const RoleColors table{
        {Role::comment, argb(0xFF9E9E9E)},
        {Role::congregationNorth, argb(0xFF000000)},
        {Role::congregationSouth, argb(0xFF0D47A1)},
        {Role::deacon, argb(0xFF1B5E20)},
        {Role::priest, argb(0xFFB71C1C)},
        {Role::bishop, argb(0xFF4A148C)},
        {Role::priestInaudible, argb(0xFFFF6F00)},
        {Role::sectionTitle, argb(0xFF000000)},
        {Role::role, argb(0xFFE65100)},
        {Role::divider, argb(0xFFBDBDBD)},
        {Role::background, argb(0xFFFFFFFF)},
    };
    return table;
}

const QList<Role> &coloredRoles() {
    static const QList<Role> roles = darkRoleColors().roles();
    return roles;
}

const QList<Role> &visibilityRoles() {
    static const QList<Role> roles = [] {
        // Works on a copy, so coloredRoles() keeps its eleven entries; taking out divider and
        // background leaves nine.
        QList<Role> list = coloredRoles();
        list.removeAll(Role::divider);
        list.removeAll(Role::background);
        return list;
    }();
    return roles;
}

const RoleMap<QString> &roleColorKeys() {
    static const RoleMap<QString> keys = keysFor(coloredRoles(), QStringLiteral("_color"));
    return keys;
}

const RoleMap<QString> &roleVisibilityKeys() {
    static const RoleMap<QString> keys = keysFor(visibilityRoles(), QStringLiteral("_visibility"));
    return keys;
}

quint32 colorToStored(const QColor &color) {
    // Converts first, so that a colour given as HSV, say, is also packed from its red, green and
    // blue. Opaque 183, 28, 28 becomes 0xFFB71C1C, which colorFromStored() turns back into the
    // same colour.
    const QColor rgb = color.toRgb();
    return (quint32(component(rgb.alphaF())) << 24) | (quint32(component(rgb.redF())) << 16) |
           (quint32(component(rgb.greenF())) << 8) | quint32(component(rgb.blueF()));
}

QColor colorFromStored(quint32 stored) {
    return QColor::fromRgba(stored);
}

QString contrastModeName(ContrastMode mode) {
    return QString::fromLatin1(QMetaEnum::fromType<ContrastMode>().valueToKey(static_cast<int>(mode)));
}

ContrastMode contrastModeFromText(const QString &text) {
    // The comparison is case-sensitive: "Dark" gives custom.
    if (text == QLatin1String("light"))
        return ContrastMode::light;
    if (text == QLatin1String("dark"))
        return ContrastMode::dark;
    return ContrastMode::custom;
}

RoleColors activeRoleColors(ContrastMode mode, const RoleColors &custom) {
    switch (mode) {
    case ContrastMode::light:
        return lightRoleColors();
    case ContrastMode::dark:
        return darkRoleColors();
    case ContrastMode::custom:
        break;
    }
    return custom;
}
