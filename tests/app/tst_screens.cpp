/*
 * Drives the program's real main window with synthetic keys, clicks and navigation, and checks
 * what comes up on it. One engine, window and set of services, made in initTestCase(), serve the
 * whole run, so a test has to leave the dialog closed and the stack at depth 1 for the next. A
 * report goes from reportALine() or a QML grab to the dialog, and from its submit button to a fake
 * mail program, whose recorded arguments and attachment are read back from the temporary folder.
 * Language and theme also carry over from one test to the next.
 */
#include "app/issuereportcontroller.h"
#include "app/navigator.h"
#include "app/qmlplugins.h"
#include "core/keyvaluestore.h"
#include "core/qmlmodule.h"
#include "core/services.h"
#include "reader/issuereports.h"
#include "settings/settingscontroller.h"
#include "support/awaitsync.h"
#include "support/fakexdgemail.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The tour, the account screens and the issue-report dialog in the real window,
// in English and Arabic, light and dark: each must come up without a QML
// warning. With
// VELMORA_SCREENSHOT_DIR set (run under xvfb-run with QT_QPA_PLATFORM=xcb to
// see them as a desktop shows them) each is saved there as a PNG to be looked at.
class TestScreens : public QObject {
    Q_OBJECT

private:
    // Holds the fake mail program, the stores and what that program records. Declared before the
    // engine, so it is destroyed after it.
    QTemporaryDir m_dir;
    // PATH as it was before the run; cleanupTestCase() puts it back.
    QByteArray m_path;
    // Owns the window and all in it: m_window and m_stack are borrowed and dangle once this is
    // reset.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_stack = nullptr;

    // Null while the loader has nothing loaded, which the tests take as "closed and gone". A
    // pointer got here is good only until the dialog is unloaded, so the waiting loops ask again
    // at each turn.
    QObject *reportDialog() const {
        auto *loader = m_window->findChild<QQuickItem *>("reportDialogLoader");
        return loader ? loader->property("item").value<QObject *>() : nullptr;
    }
    // Depth first over the visual children, the root included; the first match wins. Hidden items
    // are found too, so a caller can check that one is not visible.
    static QQuickItem *findItem(QQuickItem *root, const QString &name) {
        if (root->objectName() == name)
            return root;
        for (QQuickItem *child : root->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }
    // The dialog's items stand in the window's overlay, found by the item tree.
    QQuickItem *inDialog(QObject *, const char *name) const {
        // Starting at the topmost item takes in the overlay beside the screens. The whole window
        // is searched, so a name looked up here has to be unique in it.
        QQuickItem *root = m_window->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        return findItem(root, QString::fromLatin1(name));
    }
    // One key click for each byte, so plain ASCII only. The keys go to whatever has the focus, so
    // callers check that first; a line break is sent apart, as Key_Return.
    void type(const char *text) {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(m_window, *c);
    }
    // Clicks the middle of the item in window coordinates: one of 40 by 20 at (100, 50) is hit at
    // (120, 60). The item has to be in view there, with nothing above it. On null the QVERIFY
    // records the failure and leaves this helper only; the calling test goes on.
    void click(QQuickItem *item) {
        QVERIFY(item);
        QTest::mouseClick(m_window, Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    // A line of the reader as its line menu reports it, with a picture as the
    // screenshot.
    static void reportALine() {
        auto section = std::make_shared<ReaderSection>(
            SectionData({.id = 4,
                         .english = "The Morning Doxology",
                         .arabic = "\u0630\u0643\u0364\u0627\u0644\u0635\u0628\u0627\u062D"}));
        // The line id 700 and the book "psalmody" are looked for again in the mail body by
        // reportDialogHandsTheMailOver(), so they change together.
        const BookLine line = initBookLine(
            Response({.responseId = 11,
                      .english = "Glory to You, O Lord, glory to You.",
                      .arabic = "\u0627\u0644\u0645\u062C\u062F \u0644\u0643 \u064A\u0627 \u0631\u0628",
                      .coptic = "\u2C61\u2C81\u2C93\u2CA9 \u2C99\u2C81\u2CA5"}),
            Role::priest, {.lineId = 700, .section = section});
        // The size is compared with the attachment at the end of the way. A new QImage has
        // undefined pixels, hence the fill.
        QImage screen(320, 200, QImage::Format_RGB32);
        screen.fill(QColor("#203040"));
        issueReports()->report(initLineView(line, false), QStringLiteral("psalmody"), screen);
    }

    // Asked anew after each navigation, since a pointer kept from before would belong to the
    // screen underneath or to one already gone.
    QQuickItem *currentScreen() const {
        return qvariant_cast<QQuickItem *>(m_stack->property("currentItem"));
    }

    // The tour shows the page it counts as current, not its neighbour.
    void verifyTourPage(int page) {
        // Nothing here waits, so shoot() has to run first to let the pager come to rest.
        auto *pager = currentScreen()->findChild<QQuickItem *>("tourPager");
        QVERIFY(pager);
        QCOMPARE(pager->property("currentIndex").toInt(), page);
        QList<QQuickItem *> pages = pager->childItems();
        // A Repeater is itself an item among the pages it makes. With it taken out, an index in
        // the list is a page number; its C++ type is private to Qt, hence the test by class name.
        pages.removeIf([](QQuickItem *item) {
            return QByteArray(item->metaObject()->className()).contains("Repeater");
        });
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(pages.at(i)->isVisible(), i == page);
        // A pager that stopped halfway, or one page too far, would have its current page at
        // another place than its own top left corner.
        QCOMPARE(pages.at(page)->mapToItem(pager, QPointF(0, 0)), QPointF(0, 0));
    }

    // Also the tests' way to wait until a navigation has settled, with or without a folder to save
    // to. A failure in here ends this helper, not the test that called it.
    void shoot(const QString &name) {
        QTRY_COMPARE(m_stack->property("busy").toBool(), false);
        // Let pictures load and page transitions end before the frame is taken.
        QTest::qWait(500);
        // Grabbed even when nothing is saved, so that the screen is rendered in every run.
        const QImage image = m_window->grabWindow();
        QVERIFY(!image.isNull());
        const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
        // save() does not create folders: the one named has to exist, or this fails.
        if (!folder.isEmpty())
            QVERIFY(image.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    // The settings screen: its top and its end, the role dialog over it and the
    // colour picker over that.
    void shootSettings(const QString &tag) {
        shoot(QStringLiteral("settings-top-") + tag);
        auto *scroller = currentScreen()->findChild<QQuickItem *>("settingsScroller");
        QVERIFY(scroller);
        // The lowest scroll position: content 2000 high in a view of 800 ends at 1200.
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        shoot(QStringLiteral("settings-end-") + tag);
        scroller->setProperty("contentY", 0);
        QObject *roles = currentScreen()->findChild<QObject *>("roleAppearanceDialog");
        QVERIFY(roles);
        // invokeMethod() returns false when the object has no such method, so a renamed one fails
        // here and not in the wait below.
        QVERIFY(QMetaObject::invokeMethod(roles, "open"));
        QTRY_VERIFY(roles->property("opened").toBool());
        shoot(QStringLiteral("settings-roles-") + tag);
        auto *picker = roles->property("colorDialog").value<QObject *>();
        QVERIFY(picker);
        // Set before open(), so that the picker comes up with the row and colour already in place.
        picker->setProperty("row", 4);
        picker->setProperty("startColor", QColor(0xFF, 0xF9, 0xC4));
        QVERIFY(QMetaObject::invokeMethod(picker, "open"));
        QTRY_VERIFY(picker->property("opened").toBool());
        shoot(QStringLiteral("settings-picker-") + tag);
        // The upper dialog goes first. The wait is on "visible" because "opened" is false as soon
        // as the closing transition starts, while the dialog can still be seen.
        QVERIFY(QMetaObject::invokeMethod(picker, "close"));
        QVERIFY(QMetaObject::invokeMethod(roles, "close"));
        QTRY_VERIFY(!roles->property("visible").toBool());
        // The narrow layout is taken for one of the four rows only.
        if (tag != QLatin1String("en-light"))
            return;
        // Narrower than 600: the move buttons of the language boxes point up and down.
        m_window->resize(480, 800);
        auto *columns = currentScreen()->findChild<QQuickItem *>("languageColumns");
        QVERIFY(columns);
        // The resize reaches the items later; until then the position of the columns is that of
        // the wide layout.
        QTRY_COMPARE(scroller->width(), 480.0);
        scroller->setProperty("contentY", columns->y() - 100);
        shoot(QStringLiteral("settings-narrow-") + tag);
        scroller->setProperty("contentY", 0);
        // Back to the size given in initTestCase(), which the rows and tests that follow count on.
        m_window->resize(1024, 800);
    }

private slots:
    void initTestCase() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qml|QML")));
        QVERIFY(QDir(m_dir.path()).mkpath("bin"));
        QVERIFY(QDir(m_dir.path()).mkpath("tmp"));
        QVERIFY(installFakeXdgEmail(m_dir.filePath("bin")));
        m_path = qgetenv("PATH");
        // The fake program's folder comes first, so its xdg-email is found before one of the
        // system; the two others keep ordinary programs in reach.
        qputenv("PATH", m_dir.filePath("bin").toLocal8Bit() + ":/usr/bin:/bin");
        qputenv("TMPDIR", m_dir.filePath("tmp").toLocal8Bit());
        // Here the fake program leaves its "arguments" and "attached" files for the tests to read.
        qputenv("FAKE_MAIL_DIR", m_dir.path().toLocal8Bit());
        // The program's own style, as main() sets it.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        // The order counts from here: the stores are registered before a box is opened, and both
        // boxes are open before Main.qml is loaded. The style above has to be set before any QML
        // that imports the controls.
        Services::global().put(std::make_unique<KeyValueStores>(m_dir.filePath("config")));
        awaitSync(openKeyValueBox("preferences"));
        awaitSync(openKeyValueBox("appData"));
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->load(qmlModuleFile(u"Velmora.App", u"Main.qml"));
        // value(0) gives null when Main.qml failed to load, so the QVERIFY reports it where at(0)
        // would abort.
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0));
        QVERIFY(m_window);
        m_window->resize(1024, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_stack = m_window->findChild<QQuickItem *>("frameStack");
        QVERIFY(m_stack);
    }
    void cleanupTestCase() {
        qputenv("PATH", m_path);
        // The engine goes before the services, so that no QML is left to call them while they are
        // being cleared.
        m_engine.reset();
        Services::global().clear();
    }

    // Four rows: en-light, en-dark, ar-light, ar-dark. The row name is the end of each picture's
    // file name, and shootSettings() compares it.
    void screens_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("dark");
        for (const char *language : {"en", "ar"}) {
            for (const bool dark : {false, true})
                QTest::addRow("%s-%s", language, dark ? "dark" : "light")
                    << QString::fromLatin1(language) << dark;
        }
    }
    // Each row changes language and theme in the running window, walks through the screens and
    // returns to the introduction, where the next row expects to begin.
    void screens() {
        QFETCH(QString, language);
        QFETCH(bool, dark);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        settingsController()->setMainLanguage(languageFromValue(language));
        settingsController()->setThemeMode(dark ? ThemeMode::dark : ThemeMode::light);
        QCOMPARE(navigator()->currentLocation(), QStringLiteral("/introduction"));

        QObject *tour = currentScreen()->property("tour").value<QObject *>();
        QVERIFY(tour);
        // Pages count from 0 and the pictures from 1, so page 3 is saved as tour-4.
        tour->setProperty("currentPage", 0);
        shoot(QStringLiteral("tour-1-") + tag);
        verifyTourPage(0);
        tour->setProperty("currentPage", 3);
        shoot(QStringLiteral("tour-4-") + tag);
        verifyTourPage(3);
        tour->setProperty("currentPage", 6);
        shoot(QStringLiteral("tour-7-") + tag);
        verifyTourPage(6);
        tour->setProperty("currentPage", 0);

        navigator()->open(QStringLiteral("/signIn"));
        shoot(QStringLiteral("signin-") + tag);
        navigator()->open(QStringLiteral("/signUp"));
        // No picture is taken here, so the transition has to be waited for by itself before the
        // button is looked up on the current screen.
        QTRY_COMPARE(m_stack->property("busy").toBool(), false);
        auto *signUp = currentScreen()->findChild<QQuickItem *>("signUpButton");
        QVERIFY(signUp);
        // Raises the signal directly, which works even if the button lies outside the visible part
        // of the form, where a mouse click would miss it. The form is still empty, so its errors
        // show.
        QVERIFY(QMetaObject::invokeMethod(signUp, "clicked"));
        shoot(QStringLiteral("signup-errors-") + tag);
        navigator()->open(QStringLiteral("/forgotPassword"));
        shoot(QStringLiteral("forgotpassword-") + tag);
        navigator()->open(QStringLiteral("/settings"));
        shootSettings(tag);
        // One step back for each of the four screens opened above.
        for (int i = 0; i < 4; ++i)
            navigator()->back();
        QTRY_COMPARE(m_stack->property("depth").toInt(), 1);

        reportALine();
        QTRY_VERIFY(reportDialog() && reportDialog()->property("opened").toBool());
        shoot(QStringLiteral("report-") + tag);
        click(inDialog(reportDialog(), "submitButton"));
        shoot(QStringLiteral("report-errors-") + tag);
        QMetaObject::invokeMethod(reportDialog(), "close");
        // Waits until the dialog is unloaded, or the next row could take this one for its own.
        QTRY_VERIFY(!reportDialog());
    }

    // The reader's "Report a Problem" to the mail program, through the dialog.
    void reportDialogHandsTheMailOver() {
        // screens() ends in Arabic, and the texts compared below are the English ones.
        settingsController()->setMainLanguage(languageFromValue(QStringLiteral("en")));
        reportALine();
        QTRY_VERIFY(reportDialog() && reportDialog()->property("opened").toBool());
        QObject *dialog = reportDialog();
        // The description has the keyboard from the start.
        QTRY_VERIFY(inDialog(dialog, "descriptionField")->hasActiveFocus());
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Report a Problem"));
        auto *preview = inDialog(dialog, "linePreview");
        QVERIFY(preview);
        QVERIFY(preview->height() > 20);

        // Nothing chosen, nothing typed: both fields say so, and nothing is sent.
        click(inDialog(dialog, "submitButton"));
        QCOMPARE(inDialog(dialog, "descriptionError")->property("text").toString(),
                 QStringLiteral("*Required Field"));
        QCOMPARE(inDialog(dialog, "languagesError")->property("text").toString(),
                 QStringLiteral("*Required Field"));
        // The fake program writes this file when it is called. Its absence proves something only
        // while no earlier test has sent a mail: screens() submits nothing but empty forms.
        QVERIFY(!QFile::exists(m_dir.filePath("arguments")));

        auto *description = inDialog(dialog, "descriptionField");
        QVERIFY(description);
        click(description);
        QTRY_VERIFY(description->hasActiveFocus());
        // A full stop and a second line, because the subject is to be the first sentence only:
        // "Wrong word" out of "Wrong word. Second\nline".
        type("Wrong word. Second");
        QTest::keyClick(m_window, Qt::Key_Return);
        type("line");
        QCOMPARE(description->property("text").toString(), QStringLiteral("Wrong word. Second\nline"));
        QQuickItem *arabic = inDialog(dialog, "languageChip2");
        QVERIFY(arabic);
        click(arabic);
        QVERIFY(arabic->property("checked").toBool());
        QVERIFY(!inDialog(dialog, "languagesError")->isVisible());
        // Nothing here sets the theme; dark is what the last row of screens() left behind.
        shoot(QStringLiteral("report-filled-en-dark"));

        // The mail program is not there: the notice says so and the dialog stays.
        qputenv("FAKE_MAIL_EXIT", "3");
        click(inDialog(dialog, "submitButton"));
        auto *notice = dialog->findChild<QObject *>("reportNotice");
        QVERIFY(notice);
        // Longer than the usual five seconds, since another process has to start and end first.
        QTRY_VERIFY_WITH_TIMEOUT(notice->property("visible").toBool(), 30000);
        QCOMPARE(notice->property("message").toString(), QStringLiteral("No email clients found."));
        QCOMPARE(notice->property("heading").toString(), QStringLiteral("Error"));
        QVERIFY(reportDialog());
        QVERIFY(dialog->property("opened").toBool());
        QMetaObject::invokeMethod(notice, "close");

        qputenv("FAKE_MAIL_EXIT", "0");
        // Nothing is typed or chosen again: that this submit goes through shows the dialog kept
        // its content after the failure.
        click(inDialog(dialog, "submitButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!reportDialog(), 30000);
        const QStringList arguments = recordedArguments(m_dir.path());
        QCOMPARE(arguments.size(), 4);
        QCOMPARE(arguments.at(1), QStringLiteral("--attach"));
        QImage attached;
        // The file name has no ending; naming the format makes a picture of another kind fail.
        QVERIFY(attached.load(m_dir.filePath("attached"), "PNG"));
        QCOMPARE(attached.size(), QSize(320, 200));
        // The fourth argument is the mailto address. Its first field is the subject and its second
        // the body, with line breaks as CR LF.
        const auto fields = mailtoFields(arguments.at(3));
        QCOMPARE(fields.at(0).second, QStringLiteral("[VMR Content] Wrong word"));
        QVERIFY(fields.at(1).second.contains(
            QStringLiteral("\r\n\r\nLanguages: ") + LanguageDescriptor(LANGUAGES::ar).langNameShort() +
            QStringLiteral("\r\n\r\nBook_ID: psalmody\r\n\r\nLine_ID: 700")));
        QCOMPARE(m_stack->property("depth").toInt(), 1);
    }

    // The reader's way in from QML: a row of its line model and an item grab.
    void aGrabFromQmlBecomesTheAttachment() {
        settingsController()->setMainLanguage(languageFromValue(QStringLiteral("en")));
        // The QML item holds a bare pointer to this model. Declared before the item, it is
        // destroyed after it.
        LineViewModel lines;
        lines.setViews({initLineView(
            initBookLine(Response({.responseId = 5, .english = "Amen."}), Role::comment, {.lineId = 81}),
            false)});
        QQmlComponent component(m_engine.get());
        // grabToImage() answers later, through the callback, so the dialog opens only some time
        // after report() has returned.
        component.setData("import QtQuick\n"
                          "import Velmora.Reader\n"
                          "Rectangle {\n"
                          "    property var lines\n"
                          "    width: 40; height: 30; color: \"red\"\n"
                          "    function report() {\n"
                          "        grabToImage(result => IssueReports.reportLine(lines, 0, \"horologion\", "
                          "result.image));\n"
                          "    }\n"
                          "}\n",
                          QUrl::fromLocalFile(m_dir.filePath("grab.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> item(
            component.createWithInitialProperties({{"lines", QVariant::fromValue<QObject *>(&lines)}}));
        QVERIFY2(item, qPrintable(component.errorString()));
        // An item can be grabbed only when it is in a window. This sets the visual parent alone;
        // the unique_ptr still owns the item and takes it out of the window at the end.
        qobject_cast<QQuickItem *>(item.get())->setParentItem(m_window->contentItem());
        QVERIFY(QMetaObject::invokeMethod(item.get(), "report"));
        QTRY_VERIFY(reportDialog() && reportDialog()->property("opened").toBool());
        QObject *dialog = reportDialog();
        auto *description = inDialog(dialog, "descriptionField");
        description->setProperty("text", QStringLiteral("Missing text"));
        click(inDialog(dialog, "languageChip0"));
        click(inDialog(dialog, "submitButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!reportDialog(), 30000);
        QImage attached;
        QVERIFY(attached.load(m_dir.filePath("attached"), "PNG"));
        // The previous test left a file of the same name, 320 by 200; the size and the red pixel
        // show that this one is the new grab.
        QCOMPARE(attached.size(), QSize(40, 30));
        QCOMPARE(attached.pixelColor(20, 15), QColor(Qt::red));
        const QString body = mailtoFields(recordedArguments(m_dir.path()).last()).at(1).second;
        QVERIFY2(
            body.contains(QStringLiteral("Book_ID: horologion\r\n\r\nLine_ID: 81\r\n\r\nResponse_ID: 5")),
            qPrintable(body));
    }

    // Tab leaves the description for the first language (it writes no tab
    // character), and Shift+Tab comes back.
    void tabLeavesTheDescription() {
        reportALine();
        QTRY_VERIFY(reportDialog() && reportDialog()->property("opened").toBool());
        QObject *dialog = reportDialog();
        auto *description = inDialog(dialog, "descriptionField");
        QTRY_VERIFY(description->hasActiveFocus());
        type("Wrong");
        QTest::keyClick(m_window, Qt::Key_Tab);
        QCOMPARE(description->property("text").toString(), QStringLiteral("Wrong"));
        QTRY_VERIFY(inDialog(dialog, "languageChip0")->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Space);
        QVERIFY(inDialog(dialog, "languageChip0")->property("checked").toBool());
        // Qt reports Shift+Tab as a key of its own, Backtab, with the modifier still set.
        QTest::keyClick(m_window, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(description->hasActiveFocus());
        QCOMPARE(description->property("text").toString(), QStringLiteral("Wrong"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!reportDialog());
    }

    // Escape closes the dialog, not the screen under it.
    void escapeClosesOnlyTheDialog() {
        // With a second screen on the stack, an Escape that got through to it would show as depth
        // 1 instead of 2.
        navigator()->open(QStringLiteral("/signIn"));
        QTRY_COMPARE(m_stack->property("busy").toBool(), false);
        reportALine();
        QTRY_VERIFY(reportDialog() && reportDialog()->property("opened").toBool());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!reportDialog());
        QCOMPARE(m_stack->property("depth").toInt(), 2);
        navigator()->back();
        QTRY_COMPARE(m_stack->property("depth").toInt(), 1);
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
