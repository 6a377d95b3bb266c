// A store write in a process of its own, so that the test can limit the size of
// the files it may write (as a full disk would) without limiting itself:
//     storewrite_child <store file> <key> <length of the text to store>
// Exits with 0 when the store reported the write done, 3 when it reported it failed.
#include "core/keyvaluestore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: storewrite_child <store file> <key> <length>\n");
        return 2;
    }
    auto store = KeyValueStore::open(QStringLiteral("preferences"), arguments[1]);
    int failures = 0;
    store->setWriteFailureHandler([&failures](const QString &) { ++failures; });
    const bool written = store->setString(arguments[2], QString(arguments[3].toInt(), u'x'));
    if (written == (failures > 0))
        return 4; // the result and the handler disagree
    return written ? 0 : 3;
}
