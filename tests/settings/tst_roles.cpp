/*
 * Pins what is stored for roles, contrast modes, theme modes and colours, because saved settings
 * and database rows depend on these numbers, names and keys. Most tests send a value to its stored
 * form and back, and others feed in values that nothing stores and check the fallback. The rest
 * compare the tables with one another: the QML mirrors with the enums, the property tables with
 * the role lists, and the dark colours with the light ones. The tests keep no state between them.
 */
#include "settings/role.h"
#include "settings/thememode.h"
#include "support/qmlenummirror.h"

#include <QMetaProperty>
#include <QTest>

class TestRoles : public QObject {
    Q_OBJECT

private slots:
    // Valid numbers run from 0 to 14, and anything outside reads as Role::undefined.
    void storedNumbers_data() {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<Role>("role");
        QTest::newRow("no role") << qint64(0) << Role::undefined;
        QTest::newRow("priest") << qint64(3) << Role::priest;
        QTest::newRow("last") << qint64(14) << Role::divider;
        QTest::newRow("past the end") << qint64(15) << Role::undefined;
        QTest::newRow("negative") << qint64(-1) << Role::undefined;
        // The low 32 bits of this number are 3, so cutting it to an int before the range check
        // would wrongly give priest.
        QTest::newRow("beyond int") << (qint64(1) << 40) + 3 << Role::undefined;
    }
    void storedNumbers() {
        QFETCH(qint64, number);
        QFETCH(Role, role);
        QCOMPARE(roleFromStored(number), role);
    }

    // The stored forms of every role, spelled out: the number of
    // book_contents.role and the name the preference keys are built from. A
    // renamed enumerator would change stored keys, so the names are pinned here.
    void storedFormsRoundTrip_data() {
        QTest::addColumn<Role>("role");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("name");
        // Numbers and names are both written out, so neither a reordered nor a renamed enumerator
        // can slip through.
        const QList<std::tuple<Role, qint64, QString>> rows{
            {Role::undefined, 0, "undefined"},
            {Role::congregationNorth, 1, "congregationNorth"},
            {Role::congregationSouth, 2, "congregationSouth"},
            {Role::priest, 3, "priest"},
            {Role::bishop, 4, "bishop"},
            {Role::deacon, 5, "deacon"},
            {Role::comment, 6, "comment"},
            {Role::sectionEnd, 7, "sectionEnd"},
            {Role::priestInaudible, 8, "priestInaudible"},
            {Role::refrain, 9, "refrain"},
            {Role::sectionTitle, 10, "sectionTitle"},
            {Role::bible, 11, "bible"},
            {Role::background, 12, "background"},
            {Role::role, 13, "role"},
            {Role::divider, 14, "divider"},
        };
        // Fails as soon as the enum has a value without a row, so a new role has to be added here
        // too.
        QCOMPARE(rows.size(), enumValueCount<Role>());
        for (const auto &[role, number, name] : rows)
            QTest::newRow(qPrintable(name)) << role << number << name;
    }
    void storedFormsRoundTrip() {
        QFETCH(Role, role);
        QFETCH(qint64, number);
        QFETCH(QString, name);
        QCOMPARE(roleFromStored(number), role);
        QCOMPARE(qint64(role), number);
        // The name is read back as an optional, because a text that names no role gives no value
        // instead of Role::undefined.
        QCOMPARE(roleFromName(name), std::optional<Role>(role));
        QCOMPARE(roleName(role), name);
        QCOMPARE(roleTextForm(role), "Role." + name);
    }

    // Names are matched with their exact case, and the longer form with "Role." in front is not
    // accepted as a name.
    void unknownRoleName() {
        QCOMPARE(roleFromName("Priest"), std::nullopt);
        QCOMPARE(roleFromName(""), std::nullopt);
        QCOMPARE(roleFromName("Role.priest"), std::nullopt);
    }

    void contrastModeRoundTrip_data() {
        QTest::addColumn<ContrastMode>("mode");
        QTest::addColumn<QString>("stored");
        QTest::newRow("light") << ContrastMode::light << "light";
        QTest::newRow("dark") << ContrastMode::dark << "dark";
        QTest::newRow("custom") << ContrastMode::custom << "custom";
        // Ties the three rows to the size of the enum: a fourth mode fails here until it has a
        // row.
        QCOMPARE(3, enumValueCount<ContrastMode>());
    }
    void contrastModeRoundTrip() {
        QFETCH(ContrastMode, mode);
        QFETCH(QString, stored);
        QCOMPARE(contrastModeFromText(stored), mode);
        QCOMPARE(contrastModeName(mode), stored);
    }

    void themeModeRoundTrip_data() {
        QTest::addColumn<ThemeMode>("mode");
        QTest::addColumn<QString>("stored");
        QTest::newRow("system") << ThemeMode::system << "system";
        QTest::newRow("light") << ThemeMode::light << "light";
        QTest::newRow("dark") << ThemeMode::dark << "dark";
        QCOMPARE(3, enumValueCount<ThemeMode>());
    }
    void themeModeRoundTrip() {
        QFETCH(ThemeMode, mode);
        QFETCH(QString, stored);
        // Unlike contrastModeFromText, which returns a mode for any text, this returns an
        // optional, and the caller decides what an unknown text means.
        QCOMPARE(themeModeFromText(stored), std::optional<ThemeMode>(mode));
        QCOMPARE(themeModeName(mode), stored);
    }

    void unknownThemeText() {
        QCOMPARE(themeModeFromText("Dark"), std::nullopt);
        QCOMPARE(themeModeFromText(""), std::nullopt);
    }

    // QML sees these enums through separate mirror types, which have to be kept in step with the
    // originals by hand or by this check.
    void qmlNamesMirrorTheEnums() {
        checkQmlMirror<Role>(QmlRole::staticMetaObject);
        checkQmlMirror<ContrastMode>(QmlContrastMode::staticMetaObject);
        checkQmlMirror<ThemeMode>(QmlThemeMode::staticMetaObject);
    }

    // QML binds to one property per role; a role without one would bind to
    // undefined.
    void qmlTablesHaveAPropertyPerRole() {
        // Starting at propertyOffset skips inherited properties. Both lists are sorted, so the
        // order in which the properties are declared doesn't matter.
        const auto namesOf = [](const QMetaObject &table) {
            QStringList names;
            for (int i = table.propertyOffset(); i < table.propertyCount(); ++i)
                names.append(QString::fromLatin1(table.property(i).name()));
            names.sort();
            return names;
        };
        const auto roleNames = [](const QList<Role> &roles) {
            QStringList names;
            for (Role role : roles)
                names.append(roleName(role));
            names.sort();
            return names;
        };
        QCOMPARE(namesOf(RoleColorTable::staticMetaObject), roleNames(coloredRoles()));
        QCOMPARE(namesOf(RoleVisibilityTable::staticMetaObject), roleNames(visibilityRoles()));

        const RoleColorTable light = RoleColorTable::of(lightRoleColors());
        // Matching names alone wouldn't show that a property holds its own role's colour, so two
        // values are compared as well.
        QCOMPARE(light.priest, *lightRoleColors().value(Role::priest));
        QCOMPARE(light.background, *lightRoleColors().value(Role::background));
        RoleVisibility visibility;
        // One role is off and the others are on, so a flag filled from the wrong role can be
        // noticed.
        for (Role role : visibilityRoles())
            visibility.set(role, role != Role::deacon);
        const RoleVisibilityTable flags = RoleVisibilityTable::of(visibility);
        QVERIFY(!flags.deacon);
        QVERIFY(flags.priestInaudible);
        QVERIFY(flags.role);
    }

    // A key is "pref_", the role's text form, then "_visibility" or "_color". Changing any part
    // would leave saved preferences unread under their old keys.
    void keysCarryTheTextForm() {
        QCOMPARE(roleVisibilityKeys().value(Role::congregationNorth),
                 std::optional<QString>("pref_Role.congregationNorth_visibility"));
        QCOMPARE(roleColorKeys().value(Role::priest), std::optional<QString>("pref_Role.priest_color"));
        // Eleven roles have a colour but only nine a visibility: divider and background can be
        // coloured, not hidden.
        QCOMPARE(roleColorKeys().size(), 11);
        QCOMPARE(roleVisibilityKeys().size(), 9);
        QVERIFY(!roleVisibilityKeys().contains(Role::divider));
        QVERIFY(!roleVisibilityKeys().contains(Role::background));
        QVERIFY(roleColorKeys().contains(Role::divider));
        QVERIFY(roleColorKeys().contains(Role::background));
        QVERIFY(!roleColorKeys().contains(Role::bible));
        // Compares the order too, so the colour keys must list the roles as the dark table does.
        QCOMPARE(roleColorKeys().roles(), darkRoleColors().roles());
    }

    // The tables share their first five and last four roles. Between them, dark has
    // priestInaudible before bishop and light has them the other way round.
    void tablesKeepTheirOwnOrder() {
        const QList<Role> common{Role::comment, Role::congregationNorth, Role::congregationSouth,
                                 Role::deacon, Role::priest};
        const QList<Role> tail{Role::sectionTitle, Role::role, Role::divider, Role::background};
        QCOMPARE(darkRoleColors().roles(),
                 (common + QList<Role>{Role::priestInaudible, Role::bishop} + tail));
        QCOMPARE(lightRoleColors().roles(),
                 (common + QList<Role>{Role::bishop, Role::priestInaudible} + tail));
        QCOMPARE(darkRoleColors().value(Role::priest), darkRoleColors().value(Role::priestInaudible));
        // The stored number is alpha, red, green, blue from the high byte down: FF, FF, 6F, 00.
        QCOMPARE(colorToStored(*lightRoleColors().value(Role::priestInaudible)), 0xFFFF6F00u);
    }

    void storedColors_data() {
        // An opaque colour has FF in its top byte and doesn't fit a signed 32-bit int, so the
        // stored column is 64 bits wide. Black, for example, is 0xFF000000, or 4278190080.
        QTest::addColumn<QColor>("color");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("white") << QColor(Qt::white) << qint64(4294967295);
        QTest::newRow("black") << QColor(Qt::black) << qint64(4278190080);
        QTest::newRow("priest") << QColor::fromRgba(0xFFFFF9C4) << qint64(0xFFFFF9C4);
        // A fully transparent colour keeps its red, green and blue: only the top byte is zero.
        QTest::newRow("transparent") << QColor(0x12, 0x34, 0x56, 0) << qint64(0x00123456);
        // Components are rounded to 8 bits: 0.25 × 255 = 63.75 gives 64 (0x40), and 0.5 × 255 =
        // 127.5 gives 128 (0x80).
        QTest::newRow("float components") << QColor::fromRgbF(1.0f, 0.5f, 0.0f, 0.25f) << qint64(0x40FF8000);
    }
    void storedColors() {
        QFETCH(QColor, color);
        QFETCH(qint64, stored);
        QCOMPARE(qint64(colorToStored(color)), stored);
        // Compared as 8-bit values, because a QColor made from floats keeps finer components that
        // the stored number can't hold.
        QCOMPARE(colorFromStored(quint32(stored)).rgba(), color.rgba());
    }

    // An alpha of 0 must be read as it stands, not taken as a missing alpha and made opaque. The
    // colour is also a valid RGB one, not an invalid QColor.
    void alphaZeroReadsTransparent() {
        const QColor color = colorFromStored(0x00FFFFFF);
        QCOMPARE(color.alpha(), 0);
        QCOMPARE(color.spec(), QColor::Rgb);
    }

    void everyTableColourRoundTrips() {
        for (const RoleColors *table : {&darkRoleColors(), &lightRoleColors()}) {
            for (const auto &[role, color] : table->entries())
                QCOMPARE(colorFromStored(colorToStored(color)), color);
        }
    }

    // A text that no mode stores reads as the user's own colours.
    void unknownContrastText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ContrastMode>("mode");
        QTest::newRow("unknown") << "sepia" << ContrastMode::custom;
        // Matching is by exact case, so "Dark" counts as unknown and gives custom, not dark.
        QTest::newRow("case") << "Dark" << ContrastMode::custom;
    }
    void unknownContrastText() {
        QFETCH(QString, text);
        QFETCH(ContrastMode, mode);
        QCOMPARE(contrastModeFromText(text), mode);
    }

    void activeColoursFollowTheMode() {
        // A copy with one changed colour, so that the user's table differs from both built-in ones
        // and a mix-up would show.
        RoleColors custom = darkRoleColors();
        custom.set(Role::priest, QColor(Qt::red));
        QCOMPARE(activeRoleColors(ContrastMode::light, custom), lightRoleColors());
        QCOMPARE(activeRoleColors(ContrastMode::dark, custom), darkRoleColors());
        QCOMPARE(activeRoleColors(ContrastMode::custom, custom), custom);
        // Setting a role that is already in the table replaces its colour in place and keeps the
        // order.
        QCOMPARE(custom.roles(), darkRoleColors().roles());
    }
};

QTEST_GUILESS_MAIN(TestRoles)
#include "tst_roles.moc"
