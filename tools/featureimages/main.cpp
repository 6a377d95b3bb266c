/*
 * Draws each tour picture and saves it as a PNG, stopping at the first failure.
 */
#include "featureimages.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

// Writes the tour's pictures into the folder given (assets/images/features).
int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: velmora-feature-images <folder>\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    // Makes the folder itself with any missing parents; one that already exists counts as success.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (const FeatureImage &image : featureImages()) {
        const QString path = folder.filePath(image.fileName);
        // PNG is lossless, so the low quality value only asks for stronger compression. Pictures
        // saved before a failure stay on disk.
        if (!renderFeatureImage(image).save(path, "PNG", 9)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
