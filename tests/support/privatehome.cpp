// Linked into every test program (velmora_add_test): before anything asks for
// a folder, the process gets a private, empty home folder of its own, so that a
// test that forgets to inject a database or a store opens files in there and
// never the user's ~/Documents/app.db or ~/.config. Child processes that a test
// starts inherit it. The folder is removed when the program ends.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> &privateHome() {
    static std::unique_ptr<QTemporaryDir> home;
    return home;
}

void usePrivateHome() {
    auto &home = privateHome();
    home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velmora-test-home-XXXXXX"));
    if (!home->isValid())
        qFatal("Cannot make a private home folder for the test");
    qputenv("HOME", QFile::encodeName(home->path()));
    // The XDG folders would point past HOME; without them every folder lies in it.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    qAddPostRoutine([] { privateHome().reset(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(usePrivateHome)
