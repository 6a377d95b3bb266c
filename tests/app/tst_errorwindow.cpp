// The start-up error window on a real display (CTest runs this under Xvfb): its
// button, its keyboard and its closing all end the event loop with 1, and its
// texts come from the catalog.
#include "app/qmlplugins.h"
#include "app/startup.h"
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "l10n/localizations.h"
#include "settings/settingscontroller.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// reportStartupFailure() hands back no window, so it is looked up among the application's
// top-level ones. Hidden windows and those that are not Qt Quick windows are passed over; null
// means that none is showing.
QQuickWindow *errorWindow() {
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

// Searches by objectName through all levels below the window, and gives null if no item has that
// name.
QQuickItem *itemNamed(QQuickWindow *window, const char *name) {
    return window->findChild<QQuickItem *>(QString::fromLatin1(name));
}

} // namespace

class TestErrorWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A skip in initTestCase() skips every test of the class, so on another platform nothing
        // here runs.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a display: run under xvfb-run with QT_QPA_PLATFORM=xcb");
        // The style has to be chosen before any QML that imports Qt Quick Controls is loaded.
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }
    void cleanup() {
        Services::global().clear();
        // This flag belongs to the application and outlives a test, so it is put back to Qt's
        // default after each row.
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }

    void everyWayOutEndsWithOne_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("the button") << "click";
        QTest::newRow("the Return key") << "return";
        QTest::newRow("the window closed") << "close";
    }
    void everyWayOutEndsWithOne() {
        QFETCH(QString, way);
        QQmlApplicationEngine engine;
        // No stores are registered in this test: the window has to come up without any preferences
        // to read.
        reportStartupFailure(&engine, "Cannot create the folder /home/reader/Documents");
        QQuickWindow *window = errorWindow();
        QVERIFY(window);
        // Items get active focus only in an active window, and the Return key depends on that.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QQuickItem *button = itemNamed(window, "okButton");
        QVERIFY(button);
        QCOMPARE(button->property("text").toString(), localizationsOf().text(Message::Ok));
        QCOMPARE(itemNamed(window, "failureMessage")->property("text").toString(),
                 QStringLiteral("Cannot create the folder /home/reader/Documents"));

        // Queued so that it runs inside exec() below: an exit requested before the loop has
        // started would be lost. The captured locals stay valid because exec() returns within this
        // function.
        QTimer::singleShot(0, window, [&] {
            if (way == "click") {
                // The button's middle is mapped to the scene, since mouseClick() expects a
                // position in the window, not in the item.
                const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
                QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
            } else if (way == "return") {
                QTest::keyClick(window, Qt::Key_Return);
            } else {
                window->close();
            }
        });
        // The application's own loop, as main() runs it: nothing else ends it, so a
        // button that did nothing would leave it running until the deadline.
        QTimer deadline;
        // -1 differs from the expected 1, so a run that hits the 20 seconds fails the comparison
        // and does not hang.
        deadline.callOnTimeout([] { QCoreApplication::exit(-1); });
        deadline.start(20000);
        QCOMPARE(QCoreApplication::exec(), 1);
    }

    // Once the preferences are open, the window speaks the user's language.
    void theWindowSpeaksTheMainLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("button");
        QTest::newRow("en light") << "en"
                                  << "light"
                                  << "OK";
        QTest::newRow("ar dark") << "ar"
                                 << "dark"
                                 << "موافق";
    }
    void theWindowSpeaksTheMainLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, theme);
        QFETCH(QString, button);
        QTemporaryDir dir;
        Services::global().put(std::make_unique<KeyValueStores>(dir.path()));
        // Only "preferences" is opened, and both values are written before the failure is
        // reported, because the window takes its language while it is being built.
        KeyValueStore *preferences = Services::global().find<KeyValueStores>()->open("preferences");
        preferences->setString("pref_main_language", language);
        preferences->setString("pref_theme", theme);
        QQmlApplicationEngine engine;
        reportStartupFailure(&engine, "Cannot create the folder /home/reader/Documents");
        QQuickWindow *window = errorWindow();
        QVERIFY(window);
        QCOMPARE(localizationsOf().localeName(), language);
        QCOMPARE(itemNamed(window, "okButton")->property("text").toString(), button);
        // Pictures are saved only if the variable names a folder, for example as
        // errorwindow-ar-dark.png. Only then is exposure waited for: the text checks above do not
        // need a drawn window.
        if (const QByteArray shots = qgetenv("VELMORA_SCREENSHOTS"); !shots.isEmpty()) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            window->grabWindow().save(QStringLiteral("%1/errorwindow-%2-%3.png")
                                          .arg(QString::fromLocal8Bit(shots), language, theme));
        }
        // No loop runs here, so the exit code is left to the test above. Closing keeps the window
        // from being found by the next row's errorWindow().
        window->close();
    }
};

QTEST_MAIN(TestErrorWindow)
#include "tst_errorwindow.moc"
