/*
 * Exercises the shared Localizations object that holds the current catalog: its first state,
 * switching, the fallback to English, and QML bindings that read through it. The object lives in
 * the global Services registry and is made on first use, so the slots rely on cleanup to start
 * afresh.
 */
#include "core/services.h"
#include "l10n/localizations.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Refers to the module's plugin from code, so that a static build links it in and the QML import
// below can find it.
Q_IMPORT_QML_PLUGIN(Velmora_L10nPlugin)

class TestLocalizations : public QObject {
    Q_OBJECT

private slots:
    // Runs after each slot. Without it, the German set by the last slot or the Arabic of another
    // would leak into the next one.
    void cleanup() { Services::global().clear(); }

    void startsInEnglishAndIsRegisteredOnce() {
        QCOMPARE(localizationsOf().localeName(), QStringLiteral("en"));
        // The call above has already created the object; this one must find the same instance, not
        // register a second.
        QCOMPARE(localizations(), Services::global().find<Localizations>());
        QCOMPARE(&localizationsOf(), localizations()->catalog());
    }

    void switchingMakesANewCatalogOnce() {
        auto *scope = localizations();
        QSignalSpy changed(scope, &Localizations::catalogChanged);
        QPointer<AppLocalizations> english = scope->catalog();
        scope->setLocale(LocaleKey(u"ar", {}, u"EG"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(localizationsOf().localeName(), QStringLiteral("ar"));
        scope->setLocale(LocaleKey(u"ar"));
        // ar_EG and ar lead to the same catalog, so the second switch neither replaces it nor
        // signals.
        QCOMPARE(changed.count(), 1);
        scope->setLocale(LocaleKey(u"zh", u"Hant", u"TW"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(localizationsOf().localeName(), QStringLiteral("zh_Hant"));
        // Waits while events are processed, so the old catalog may be deleted later than the
        // switch itself.
        QTRY_VERIFY(english.isNull());
    }

    void unsupportedLocaleFallsBackToEnglish() {
        auto *scope = localizations();
        scope->setLocale(LocaleKey(u"fr"));
        // The spy starts after the switch to French and counts only the fallback. Hebrew moves to
        // English, one signal; Coptic finds English already there, so the count stays 1.
        QSignalSpy changed(scope, &Localizations::catalogChanged);
        scope->setLocale(LocaleKey(u"he"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(localizationsOf().localeName(), QStringLiteral("en"));
        scope->setLocale(LocaleKey(u"cop"));
        QCOMPARE(changed.count(), 1);
    }

    void qmlBindingsFollowTheLocale() {
        // Declared first and so destroyed last, after the object and component that depend on it.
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

        localizations()->setLocale(LocaleKey(u"de"));
        // Read straight after the switch with no event loop in between, so catalogChanged has to
        // update the bindings synchronously.
        QCOMPARE(object->property("library").toString(), QStringLiteral("Bibliothek"));
        QCOMPARE(object->property("updates").toString(), QStringLiteral("3 aktualisierungen"));
        QCOMPARE(object->property("role").toString(), QStringLiteral("Volk"));
        QCOMPARE(object->property("locale").toString(), QStringLiteral("de"));
    }
};

QTEST_GUILESS_MAIN(TestLocalizations)
#include "tst_localizations.moc"
