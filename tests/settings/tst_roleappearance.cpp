/*
 * Tests the model behind the role colour and visibility settings, and the rule that one role must
 * stay visible. The rule is checked first as a function of a visibility table and then through the
 * model, which turns a refusal into a notice. The model keeps no separate truth: its edits are
 * read back from the settings controller, and changes made on the controller must appear in its
 * rows. Row numbers depend on the contrast mode, so the tests look rows up by role.
 */
#include "settings/roleappearancemodel.h"
#include "support/settingsfixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <optional>

class TestRoleAppearance : public QObject {
    Q_OBJECT

private:
    std::optional<SettingsFixture> m_fixture;
    // This pointer and the next one belong to the fixture and are fetched again in init for each
    // test.
    SettingsController *m_settings = nullptr;
    Localizations *m_l10n = nullptr;

    // Writes to the settings controller directly and not through the model's setter, so a starting
    // state can be set up without causing the model's notice.
    void showOnly(const QList<Role> &shown) {
        for (Role role : visibilityRoles())
            m_settings->setRoleVisible(role, shown.contains(role));
    }
    [[nodiscard]] QStringList namesOf(const RoleAppearanceModel &model) const {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names.append(model.data(model.index(row), RoleAppearanceModel::NameRole).toString());
        return names;
    }
    // The result holds only until the contrast mode changes, because that reorders the rows. A
    // role that isn't in the model gives -1.
    [[nodiscard]] int rowOf(const RoleAppearanceModel &model, Role role) const {
        return int(model.roles().indexOf(role));
    }

private slots:
    void init() {
        m_fixture.emplace();
        m_settings = m_fixture->settings();
        m_l10n = m_fixture->l10n();
    }
    void cleanup() { m_fixture.reset(); }

    // Turning a role on is allowed whatever the count. Turning one off needs at least two visible,
    // so that one remains.
    void ruleKeepsOneRoleVisible_data() {
        QTest::addColumn<int>("visible");
        QTest::addColumn<bool>("turnOn");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("last one off") << 1 << false << false;
        QTest::newRow("one of two off") << 2 << false << true;
        QTest::newRow("on with one visible") << 1 << true << true;
        QTest::newRow("on with none visible") << 0 << true << true;
        QTest::newRow("off with none visible") << 0 << false << false;
    }
    void ruleKeepsOneRoleVisible() {
        QFETCH(int, visible);
        QFETCH(bool, turnOn);
        QFETCH(bool, allowed);
        RoleVisibility visibility;
        // Makes the first roles of the list visible: with visible = 2, those at 0 and 1 are on and
        // the rest are off.
        for (int i = 0; i < visibilityRoles().size(); ++i)
            visibility.set(visibilityRoles().at(i), i < visible);
        QCOMPARE(mayChangeRoleVisibility(visibility, turnOn), allowed);
    }

    void lastVisibleRoleStaysOnWithANotice() {
        RoleAppearanceModel model(m_settings, m_l10n, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy refused(&model, &RoleAppearanceModel::refused);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        showOnly({Role::priest});
        // Drops the announcements caused by showOnly, so that the count below belongs to the
        // refused change alone.
        changed.clear();

        model.setRoleVisible(rowOf(model, Role::priest), false);
        QVERIFY(m_settings->isRoleVisible(Role::priest));
        QCOMPARE(refused.count(), 1);
        // The signal's first argument is the notice itself, already localized.
        QCOMPARE(refused.first().first().toString(), QStringLiteral("Must have at least one role visible"));
        // The row is announced again, so the switch the user turned shows "on".
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), rowOf(model, Role::priest));

        // With deacon on, two roles are visible and priest may now be turned off. The refusal
        // count therefore stays at 1.
        model.setRoleVisible(rowOf(model, Role::deacon), true);
        model.setRoleVisible(rowOf(model, Role::priest), false);
        QVERIFY(!m_settings->isRoleVisible(Role::priest));
        QVERIFY(m_settings->isRoleVisible(Role::deacon));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(model.data(model.index(rowOf(model, Role::priest)), RoleAppearanceModel::RoleVisibleRole),
                 false);
    }

    void lightTableOrderAndTheUsersOwnColours() {
        const QColor own(0x12, 0x34, 0x56);
        // Set before the model exists, so the model has to pick up the stored colour when it is
        // built.
        m_settings->setRoleColor(Role::priest, own);
        RoleAppearanceModel model(m_settings, m_l10n, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The order in which the roles are expected at the start, and again in custom mode at the
        // end.
        const QStringList dark{"comment",
                               "congregationNorth",
                               "congregationSouth",
                               "deacon",
                               "priest",
                               "priestInaudible",
                               "bishop",
                               "sectionTitle",
                               "role",
                               "divider",
                               "background"};
        QCOMPARE(namesOf(model), dark);

        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        m_settings->setContrastMode(ContrastMode::light);
        // The two orders differ only in that priestInaudible and bishop, rows 5 and 6, change
        // places, so a single row move is enough.
        QCOMPARE(moved.count(), 1);
        const QStringList names = namesOf(model);
        QVERIFY(names.indexOf("bishop") < names.indexOf("priestInaudible"));
        QCOMPARE(names.size(), 11);
        const int priest = rowOf(model, Role::priest);
        // Light mode is active, yet this role of the model still gives the user's own colour and
        // not the light table's.
        QCOMPARE(model.data(model.index(priest), RoleAppearanceModel::CustomColorRole).value<QColor>(), own);
        QCOMPARE(model.data(model.index(priest), RoleAppearanceModel::LabelRole).toString(),
                 QStringLiteral("Priest"));
        const int background = rowOf(model, Role::background);
        // The background has a colour but can't be hidden.
        QCOMPARE(model.data(model.index(background), RoleAppearanceModel::HasVisibilityRole), false);
        // A colour the user hasn't changed equals the one in the dark table.
        QCOMPARE(model.data(model.index(background), RoleAppearanceModel::CustomColorRole).value<QColor>(),
                 darkRoleColors().value(Role::background).value());

        // Custom mode lists the roles in the dark table's order, so the two rows move back.
        m_settings->setContrastMode(ContrastMode::custom);
        QCOMPARE(namesOf(model), dark);
    }

    void colourAndRestoreGoThroughTheSettings() {
        RoleAppearanceModel model(m_settings, m_l10n, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const int deacon = rowOf(model, Role::deacon);
        model.setRoleColor(deacon, QColor(Qt::red));
        QCOMPARE(m_settings->customColorOf(Role::deacon), QColor(Qt::red));
        QCOMPARE(model.data(model.index(deacon), RoleAppearanceModel::CustomColorRole).value<QColor>(),
                 QColor(Qt::red));
        // Only a lower bound, so the model is free to announce the change in more than one signal.
        QVERIFY(changed.count() >= 1);

        // Hides priest first, so that the last check can tell whether the restore also covers
        // visibility.
        showOnly({Role::comment});
        model.restoreDefaults();
        // The defaults for the user's own colours are those of the dark table.
        QCOMPARE(m_settings->customColorOf(Role::deacon), darkRoleColors().value(Role::deacon).value());
        QVERIFY(m_settings->isRoleVisible(Role::priest));
    }
};

QTEST_MAIN(TestRoleAppearance)
#include "tst_roleappearance.moc"
