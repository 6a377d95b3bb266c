#include "core/services.h"
#include "l10n/localizations.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmora_L10nPlugin)

class TestLocalizations : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Services::global().clear(); }

    void startsInEnglishAndIsRegisteredOnce() {
        QCOMPARE(localizationsOf().localeName(), QStringLiteral("en"));
        QCOMPARE(Localizations::instance(), Services::global().find<Localizations>());
        QCOMPARE(&localizationsOf(), Localizations::instance()->catalog());
    }

    void unsupportedLocaleFallsBackToEnglishWithoutReload() {
        auto *scope = Localizations::instance();
        QSignalSpy changed(scope, &Localizations::catalogChanged);
        AppLocalizations *before = scope->catalog();
        scope->setLocale(LocaleKey(u"he"));
        scope->setLocale(LocaleKey(u"en", {}, u"GB"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(scope->catalog(), before);
    }

    void qmlBindingFollowsTheCatalog() {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(
            "import QtQml\nimport Velmora.L10n\nQtObject {\n"
            "    property string library: L10n.catalog.text(Message.Library)\n"
            "    property string title: L10n.catalog.text(Message.ReportDialogTitle)\n"
            "    property string updates: L10n.catalog.LocalizedUpdateCount(3)\n"
            "    property string role: L10n.catalog.RoleDisplayName(\"Role.congregationSouth\")\n"
            "    property string locale: L10n.catalog.localeName\n"
            "}\n",
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("library").toString(), QStringLiteral("Library"));
        QCOMPARE(object->property("title").toString(), QStringLiteral("Report a Problem"));
        QCOMPARE(object->property("updates").toString(), QStringLiteral("3 updates"));
        QCOMPARE(object->property("role").toString(), QStringLiteral("People"));
        QCOMPARE(object->property("locale").toString(), QStringLiteral("en"));
    }
};

QTEST_GUILESS_MAIN(TestLocalizations)
#include "tst_localizations.moc"
