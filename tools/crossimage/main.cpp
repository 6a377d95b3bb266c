/*
 * Renders the cross and saves it as a PNG at the one path given on the command line.
 */
#include "crossimage.h"

#include <QCoreApplication>

#include <cstdio>

// Writes the tiles' cross to the file given (assets/images/cross.png).
int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts too, so one path makes two.
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: velmora-cross-image <file.png>\n");
        return 2;
    }
    if (!renderCrossImage().save(arguments.at(1), "PNG", 9)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
