#include "settings/role.h"

#include <QTest>

class TestRoles : public QObject {
    Q_OBJECT

private slots:
    void storedNumbers_data() {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<Role>("role");
        QTest::newRow("no role") << qint64(0) << Role::undefined;
        QTest::newRow("priest") << qint64(3) << Role::priest;
        QTest::newRow("last") << qint64(14) << Role::divider;
        QTest::newRow("past the end") << qint64(15) << Role::undefined;
        QTest::newRow("negative") << qint64(-1) << Role::undefined;
        QTest::newRow("beyond int") << (qint64(1) << 40) + 3 << Role::undefined;
    }
    void storedNumbers() {
        QFETCH(qint64, number);
        QFETCH(Role, role);
        QCOMPARE(roleFromStored(number), role);
    }

    void keysCarryTheTextForm() {
        QCOMPARE(roleVisibilityKeys().value(Role::congregationNorth),
                 std::optional<QString>("pref_Role.congregationNorth_visibility"));
        QCOMPARE(roleColorKeys().value(Role::priest), std::optional<QString>("pref_Role.priest_color"));
        QCOMPARE(roleColorKeys().size(), 11);
        QCOMPARE(roleVisibilityKeys().size(), 9);
        QVERIFY(!roleVisibilityKeys().contains(Role::divider));
        QVERIFY(!roleVisibilityKeys().contains(Role::background));
        QVERIFY(roleColorKeys().contains(Role::divider));
        QVERIFY(roleColorKeys().contains(Role::background));
        QVERIFY(!roleColorKeys().contains(Role::bible));
        QCOMPARE(roleColorKeys().roles(), darkRoleColors().roles());
    }

    void tablesKeepTheirOwnOrder() {
        const QList<Role> common{Role::comment, Role::congregationNorth, Role::congregationSouth,
                                 Role::deacon, Role::priest};
        const QList<Role> tail{Role::sectionTitle, Role::role, Role::divider, Role::background};
        QCOMPARE(darkRoleColors().roles(),
                 (common + QList<Role>{Role::priestInaudible, Role::bishop} + tail));
        QCOMPARE(lightRoleColors().roles(),
                 (common + QList<Role>{Role::bishop, Role::priestInaudible} + tail));
        QCOMPARE(darkRoleColors().value(Role::priest), darkRoleColors().value(Role::priestInaudible));
        QCOMPARE(colorToStored(*lightRoleColors().value(Role::priestInaudible)), 0xFFFF6F00u);
    }

    void storedColors_data() {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("white") << QColor(Qt::white) << qint64(4294967295);
        QTest::newRow("black") << QColor(Qt::black) << qint64(4278190080);
        QTest::newRow("priest") << QColor::fromRgba(0xFFFFF9C4) << qint64(0xFFFFF9C4);
        QTest::newRow("transparent") << QColor(0x12, 0x34, 0x56, 0) << qint64(0x00123456);
        QTest::newRow("float components") << QColor::fromRgbF(1.0f, 0.5f, 0.0f, 0.25f) << qint64(0x40FF8000);
    }
    void storedColors() {
        QFETCH(QColor, color);
        QFETCH(qint64, stored);
        QCOMPARE(qint64(colorToStored(color)), stored);
        QCOMPARE(colorFromStored(quint32(stored)).rgba(), color.rgba());
    }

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

    void contrastText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ContrastMode>("mode");
        QTest::newRow("light") << "light" << ContrastMode::light;
        QTest::newRow("dark") << "dark" << ContrastMode::dark;
        QTest::newRow("custom") << "custom" << ContrastMode::custom;
        QTest::newRow("unknown") << "sepia" << ContrastMode::custom;
        QTest::newRow("case") << "Dark" << ContrastMode::custom;
    }
    void contrastText() {
        QFETCH(QString, text);
        QFETCH(ContrastMode, mode);
        QCOMPARE(contrastModeFromText(text), mode);
    }

    void activeColoursFollowTheMode() {
        RoleColors custom = darkRoleColors();
        custom.set(Role::priest, QColor(Qt::red));
        QCOMPARE(activeRoleColors(ContrastMode::light, custom), lightRoleColors());
        QCOMPARE(activeRoleColors(ContrastMode::dark, custom), darkRoleColors());
        QCOMPARE(activeRoleColors(ContrastMode::custom, custom), custom);
        QCOMPARE(custom.roles(), darkRoleColors().roles());
    }
};

QTEST_GUILESS_MAIN(TestRoles)
#include "tst_roles.moc"
