#include "core/keyvaluestore.h"
#include "core/qmlmodule.h"
#include "core/services.h"
#include "data/appdatabase.h"
#include "reader/booklines.h"
#include "reader/lineviewmodel.h"
#include "reader/readerscreenstate.h"
#include "reader/readings.h"
#include "reader/visiblelines.h"
#include "settings/settingscontroller.h"
#include "support/awaitsync.h"

#include "benchbook.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <sys/resource.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Velmora_CorePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_L10nPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_ReaderPlugin)

using namespace benchbook;

namespace {

constexpr int runs = 7;

// The raw join of the book's lines through the C API.
double rawJoin(const QString &file) {
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        qFatal("cannot open %s", qPrintable(file));
    QElapsedTimer timer;
    timer.start();
    const PlainResult result = runPlainJoin(db);
    const double elapsed = milliseconds(timer);
    sqlite3_close(db);
    if (result.rows != lineCount)
        qFatal("the join gave %lld rows", result.rows);
    return elapsed;
}

// The rows of the screen's model without any QML: the lines, their views, the
// sections and the visible rows.
double bareModelBuild(AppDatabase &database) {
    QElapsedTimer timer;
    timer.start();
    const BookData book({.id = bookId, .lines = lineCount});
    const QList<BookLine> lines = awaitSync(selectBookLines(database, book));
    const QList<ReaderLineView> views = awaitSync(bookLineViews(database, CalendarDay(), lines));
    SettingsController &settings = *settingsController();
    (void)collectSections(lines, settings, bookId);
    LineViewModel model;
    model.showVisibleRows(views, visibleLineViews(views, VisibilityFilter::of(settings, bookId)));
    const double elapsed = milliseconds(timer);
    if (model.count() < lineCount / 2)
        qFatal("the model has %d rows", model.count());
    return elapsed;
}

// The reader screen made for the book's route and shown in a window, until the
// first frame with its lines has been drawn.
double openFromRoute(QQmlEngine &engine, QQuickWindow &window) {
    QQmlComponent component(&engine, qmlModuleFile(u"Velmora.Reader", u"ReaderScreen.qml"));
    QElapsedTimer timer;
    timer.start();
    QObject *made = component.createWithInitialProperties(
        {{QStringLiteral("parameters"), QVariantMap{{QStringLiteral("bookSlug"), QStringLiteral("3-Book")}}},
         {QStringLiteral("width"), window.width()},
         {QStringLiteral("height"), window.height()}});
    auto *screen = qobject_cast<QQuickItem *>(made);
    if (!screen)
        qFatal("%s", qPrintable(component.errorString()));
    screen->setParentItem(window.contentItem());
    auto *state = screen->property("screenState").value<ReaderScreenState *>();
    bool drawn = false;
    QMetaObject::Connection frames;
    const auto waitForFrame = [&] {
        frames = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { drawn = true; });
        window.update();
    };
    if (state->body() == ReaderScreenState::Body::Reading)
        waitForFrame();
    else
        QObject::connect(state, &ReaderScreenState::bodyChanged, &window, [&] {
            if (state->body() == ReaderScreenState::Body::Reading && !frames)
                waitForFrame();
        });
    if (!QTest::qWaitFor([&] { return drawn; }, 60000))
        qFatal("the reader did not draw its lines");
    const double elapsed = milliseconds(timer);
    QObject::disconnect(frames);
    if (state->lines()->count() < lineCount / 2)
        qFatal("the reader shows %d rows", state->lines()->count());
    delete screen;
    QCoreApplication::processEvents();
    return elapsed;
}

long peakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// A book of ten thousand lines opened from its route to the first frame that
// shows its lines (offscreen, in this process), beside the raw join of the
// same lines and the bare model build; then the process's peak memory with the
// book open. Each figure is the median of several runs.
int main(int argc, char *argv[]) {
    // As the application does: the time zone is read once, not at every conversion.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QTemporaryDir dir;
    Services &services = Services::global();
    services.put(std::make_unique<KeyValueStores>(dir.filePath("config")))->open("preferences");
    const QString file = dir.filePath("app.db");
    auto *database = services.put(std::make_unique<AppDatabase>(file));
    fillBook(*database);
    awaitSync(database->customStatement(
        QStringLiteral("INSERT INTO book (id, \"table\", english, lines) VALUES (%1, 'bench', 'Book', %2)")
            .arg(bookId)
            .arg(lineCount)));

    QList<double> joins;
    QList<double> builds;
    QList<double> opens;
    // Each build is compared with the join right before it: the machine's speed
    // drifts less within a pair than across the runs.
    QList<double> buildRatios;
    for (int run = 0; run < runs; ++run) {
        joins.append(rawJoin(file));
        builds.append(bareModelBuild(*database));
        buildRatios.append(builds.last() / joins.last());
    }
    {
        QQmlEngine engine;
        QQuickWindow window;
        window.resize(1024, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was not shown");
        for (int run = 0; run < runs; ++run)
            opens.append(openFromRoute(engine, window));
        std::printf("raw join of %lld lines:             %8.1f ms\n", lineCount, median(joins));
        std::printf("bare model build:                    %8.1f ms\n", median(builds));
        std::printf("route to the first drawn frame:      %8.1f ms\n", median(opens));
        std::printf("peak memory with the book open:      %8.1f MiB\n", double(peakMemoryKiB()) / 1024.0);
        std::printf("bare model build / raw join (median of %d paired runs): %.2f\n", runs,
                    median(buildRatios));
        std::printf("route to first frame / raw join: %.2f\n", median(opens) / median(joins));
    }
    services.clear();
    return 0;
}
