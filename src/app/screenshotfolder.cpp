/*
 * Keeps one temporary folder for the process in a function-local static and writes each screenshot
 * to the same name inside it, so the returned path stays the same while the folder exists.
 */
#include "app/screenshotfolder.h"

#include "core/apperror.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <memory>

QString screenshotFolder() {
    static std::unique_ptr<QTemporaryDir> folder;
    // A folder removed meanwhile (a cleaner of the temporary folder) is made again.
    if (!folder || !folder->isValid() || !QFileInfo::exists(folder->path())) {
        folder =
            std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("velmora-report-XXXXXX")));
        folder->setAutoRemove(false);
    }
    return folder->isValid() ? folder->path() : QString();
}

QString storeScreenshot(const QByteArray &png) {
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        throw AppError(QStringLiteral("Could not make a private folder for the screenshot"));
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // or short write leaves the previous screenshot whole.
    QSaveFile file(QDir(folder).filePath(QStringLiteral("screenshot.png")));
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit())
        throw AppError(QStringLiteral("Could not write the screenshot: ") + file.errorString());
    return file.fileName();
}
