import QtQuick
import QtTest
import Velmora.L10n
import Velmora.Settings

TestCase {
    name: "SettingsFromQml"

    function test_languageTable() {
        compare(Languages.all.length, 17)
        compare(Languages.fromValue("th").iso, "th")
        compare(Languages.fromValue({ iso: "ur" }).langKey, "urdu")
        compare(Languages.fromValue(42).iso, "en")
        compare(Languages.fromValue("ar").textDirection, Qt.RightToLeft)
        compare(Languages.textDirectionOf(Languages.fromValue("ar_t")), Qt.LeftToRight)
        verify(Languages.sameLanguage(Languages.fromValue("ur"), Languages.fromValue("ur")))
        verify(!Languages.sameLanguage(Languages.fromValue("ur"), "ur"))
        compare(JSON.parse(Languages.toJson(Languages.fromValue("cop"))).fontFamily, "Noto Sans Coptic")
        verify(FontRegistry.familyFor(Languages.fromValue("zh_Hans")).length > 0)
    }

    function test_controller() {
        const spy = createTemporaryObject(signalSpyComponent, this,
                                          { target: SettingsController, signalName: "fontSizeChanged" })
        SettingsController.fontSize = 18
        compare(SettingsController.fontSize, 18)
        SettingsController.fontSize = 0
        compare(SettingsController.fontSize, 18)
        compare(spy.count, 1)

        compare(SettingsController.languages.map(l => l.iso), ["en", "cop", "ar"])
        SettingsController.languages = ["th", Languages.fromValue("de")]
        compare(SettingsController.languages.map(l => l.iso), ["th", "de"])

        SettingsController.mainLanguage = Languages.fromValue("zh_Hant")
        compare(SettingsController.mainLanguage.iso, "zh_Hant")
        compare(SettingsController.titleLanguage.iso, "zh_Hant")
        compare(L10n.catalog.localeName, "zh_Hant")

        compare(SettingsController.roleColors.length, 11)
        SettingsController.contrastMode = ContrastMode.Custom
        compare(SettingsController.contrastMode, ContrastMode.Custom)
        SettingsController.setRoleColor(Role.Priest, "#80112233")
        compare(SettingsController.roleColor.priest, Qt.rgba(0x11 / 255, 0x22 / 255, 0x33 / 255, 0x80 / 255))
        compare(SettingsController.customRoleColor.priest, SettingsController.roleColor.priest)
        SettingsController.setRoleVisible(Role.Priest, false)
        verify(!SettingsController.roleVisible.priest)
        verify(SettingsController.roleVisible["deacon"])
        compare(SettingsController.roleVisible["divider"], undefined)

        SettingsController.toggleSection(12, 345)
        compare(SettingsController.collapsedSections, ["12_345"])
        verify(SettingsController.sectionCollapsed["12_345"])
        SettingsController.toggleSection(12, 345)
        compare(SettingsController.sectionCollapsed["12_345"], undefined)
        compare(SettingsController.orientations.length, 4)
        compare(SettingsController.offline["en"], false)
    }

    property Component signalSpyComponent: Component {
        SignalSpy {}
    }
}
