/*
 * Checks how the reader's controller is registered, signals changes, takes book ids,
 * transliterates text and is shared with QML. Tests of plain state build their own controller on
 * the stack, while the first and the last go through readerController() and the global Services
 * registry, which is emptied after every test. A slot ending in _data fills a table, and the slot
 * it is named after then runs once per row and reads its values with QFETCH. The last test lets a
 * QML engine die before its final checks, because the controller has to outlive it.
 */
#include "core/services.h"
#include "reader/readercontroller.h"

#include <QMetaProperty>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Pulls the statically linked QML plugin into the test program, so that "import Velmora.Reader"
// resolves in the engine test.
Q_IMPORT_QML_PLUGIN(Velmora_ReaderPlugin)

namespace {

// Keeps the order of the list, so comparing the result also fixes that arabic-t comes before
// coptic-t.
QStringList columnsOf(const QList<Transliterator> &transliterators) {
    QStringList columns;
    for (const Transliterator &transliterator : transliterators)
        columns.append(transliterator.column());
    return columns;
}

const QString amen = QStringLiteral("\u2C81\u2C99\u2C8F\u2C9B");

} // namespace

class TestReaderController : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and every data row. Without it a controller registered by one
    // test would be found by the next, with that test's state still in it.
    void cleanup() { Services::global().clear(); }

    void firstLookupRegistersTheOneController() {
        ReaderController *controller = readerController();
        QVERIFY(controller);
        QCOMPARE(Services::global().find<ReaderController>(), controller);
        QCOMPARE(columnsOf(controller->transliterators()), QStringList({"arabic-t", "coptic-t"}));
        QCOMPARE(controller->quickSettingsVisible(), false);
        QCOMPARE(controller->topBarVisible(), true);
        QCOMPARE(controller->currentBookId(), std::nullopt);
        QCOMPARE(controller->readingProgressValue(), 0.0);

        QCOMPARE(readerController(), controller);
        // Offering a second controller gives back the first one, so pointers handed out earlier
        // still point at the registered object.
        QCOMPARE(Services::global().put(std::make_unique<ReaderController>(nullptr)), controller);
        QCOMPARE(controller->transliterators().size(), 2);
    }

    void settersNotifyOnlyOnAChange_data() {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("quickSettingsVisible") << QByteArray("quickSettingsVisible") << QVariant(true);
        QTest::newRow("topBarVisible") << QByteArray("topBarVisible") << QVariant(false);
        QTest::newRow("currentBookId") << QByteArray("currentBookId") << QVariant(qint64(42));
        QTest::newRow("readingProgressValue") << QByteArray("readingProgressValue") << QVariant(0.5);
    }

    void settersNotifyOnlyOnAChange() {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        ReaderController controller(nullptr);
        // Going through the meta-object lets one test body serve four properties. A name that is
        // not a property gives index -1 and an invalid QMetaProperty, whose write() returns false
        // and fails the first check.
        const QMetaProperty meta =
            controller.metaObject()->property(controller.metaObject()->indexOfProperty(property));
        QSignalSpy spy(&controller, meta.notifySignal());
        const QVariant initial = meta.read(&controller);
        // Writing back the value just read succeeds but must not signal; the spy would otherwise
        // count 1 here.
        QVERIFY(meta.write(&controller, initial));
        QCOMPARE(spy.count(), 0);
        QVERIFY(meta.write(&controller, value));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(meta.read(&controller), value);
        QVERIFY(meta.write(&controller, value));
        QCOMPARE(spy.count(), 1);
    }

    void bookIdFromQmlValues_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<std::optional<qint64>>("expected");
        QTest::newRow("number") << QVariant(7.0) << std::optional<qint64>(7);
        QTest::newRow("null") << QVariant::fromValue(nullptr) << std::optional<qint64>();
        QTest::newRow("undefined") << QVariant() << std::optional<qint64>();
        QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << std::optional<qint64>();
    }

    void bookIdFromQmlValues() {
        QFETCH(QVariant, value);
        QFETCH(std::optional<qint64>, expected);
        ReaderController controller(nullptr);
        // Starts from 3 so that the rows expecting no id prove that the write cleared it. From an
        // empty start, a write that was ignored would pass as well.
        controller.setCurrentBookId(3);
        QVERIFY(controller.setProperty("currentBookId", value));
        QCOMPARE(controller.currentBookId(), expected);
        // An empty id reads back as an invalid QVariant, not as 0 or -1.
        QCOMPARE(controller.property("currentBookId"), expected ? QVariant(*expected) : QVariant());
    }

    void stateOutlivesTheBook() {
        ReaderController controller(nullptr);
        controller.setCurrentBookId(1);
        controller.setTopBarVisible(false);
        controller.setQuickSettingsVisible(true);
        controller.setReadingProgressValue(0.25);
        // Only the id changes with the new book: the hidden bar, the open quick settings and the
        // 0.25 must all survive it.
        controller.setCurrentBookId(2);
        QCOMPARE(controller.topBarVisible(), false);
        QCOMPARE(controller.quickSettingsVisible(), true);
        QCOMPARE(controller.readingProgressValue(), 0.25);
    }

    void transliteratedTextByColumn_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("coptic-t") << QStringLiteral("coptic-t") << amen << QStringLiteral("am\u0113n");
        QTest::newRow("arabic-t") << QStringLiteral("arabic-t") << QStringLiteral("\u0628\u0648")
                                  << QStringLiteral("b\u016B");
        QTest::newRow("not transliterated") << QStringLiteral("english") << amen << QString();
        QTest::newRow("no column") << QString() << amen << QString();
    }

    void transliteratedTextByColumn() {
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        ReaderController controller(nullptr);
        // An unknown or empty column yields a transliterator whose own column is empty, which is
        // how a caller can tell that there is none.
        QCOMPARE(controller.transliteratorFor(column).column(), expected.isEmpty() ? QString() : column);
        QCOMPARE(controller.transliteratedText(column, text), expected);
        // The repeated call has to agree with the first, whether its answer is worked out again or
        // remembered.
        QCOMPARE(controller.transliteratedText(column, text), expected);
    }

    // A result remembered for one list of transliterators must not outlive it.
    void cacheFollowsTheTransliterators() {
        ReaderController controller(nullptr);
        QSignalSpy spy(&controller, &ReaderController::transliteratorsChanged);
        QCOMPARE(controller.transliteratedText("coptic-t", amen), QStringLiteral("am\u0113n"));
        // Same column name but no rules: if results were remembered by column and text alone, the
        // old word would come back instead of the error text.
        const QList<Transliterator> withoutRules{Transliterator(QStringLiteral("coptic-t"), {})};
        controller.setTransliterators(withoutRules);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(controller.transliteratedText("coptic-t", amen), QStringLiteral("Error transliterating"));
        QCOMPARE(controller.transliteratedText("arabic-t", amen), QString());
        // An equal list is no change, so the count stays at 1.
        controller.setTransliterators(withoutRules);
        QCOMPARE(spy.count(), 1);
        controller.setTransliterators({Transliterator::arabic(), Transliterator::coptic()});
        QCOMPARE(spy.count(), 2);
        QCOMPARE(controller.transliteratedText("coptic-t", amen), QStringLiteral("am\u0113n"));
    }

    void qmlSingletonIsTheRegisteredOneAndOutlivesTheEngine_data() {
        QTest::addColumn<bool>("registeredBefore");
        QTest::newRow("registered by C++ first") << true;
        QTest::newRow("first looked up from QML") << false;
    }

    void qmlSingletonIsTheRegisteredOneAndOutlivesTheEngine() {
        QFETCH(bool, registeredBefore);
        // QPointer turns null when its object is destroyed, so the checks after the engine's scope
        // can test for survival without touching freed memory.
        QPointer<ReaderController> before = registeredBefore ? readerController() : nullptr;
        QPointer<ReaderController> seen;
        {
            // Declared first in the scope and therefore destroyed last, after the component and
            // the object created from it.
            QQmlEngine engine;
            QQmlComponent component(&engine);
            component.setData("import QtQml\nimport Velmora.Reader\n"
                              "QtObject {\n"
                              "    property QtObject controller: ReaderController\n"
                              "    property bool bar: ReaderController.topBarVisible\n"
                              "}\n",
                              QUrl());
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            seen = qobject_cast<ReaderController *>(object->property("controller").value<QObject *>());
            QVERIFY(seen);
            QCOMPARE(object->property("bar"), QVariant(true));
            // Changed from C++ to show that the QML binding is evaluated again through the
            // property's notify signal.
            seen->setTopBarVisible(false);
            QCOMPARE(object->property("bar"), QVariant(false));
        }
        QVERIFY(seen);
        // In the other row QML makes the first lookup, so there is no earlier pointer to compare
        // with; the registry check below covers both rows.
        if (registeredBefore)
            QCOMPARE(seen.data(), before.data());
        QCOMPARE(Services::global().find<ReaderController>(), seen.data());
        QCOMPARE(seen->transliterators().size(), 2);
    }
};

QTEST_MAIN(TestReaderController)
#include "tst_readercontroller.moc"
