/*
 * Builds a module file's resource URL, turning "Velmora.App" into "Velmora/App".
 */
#include "core/qmlmodule.h"

QUrl qmlModuleFile(QStringView uri, QStringView file) {
    QString path = uri.toString();
    path.replace(u'.', u'/');
    return QUrl(QStringLiteral("qrc:/qt-project.org/imports/") + path + u'/' + file.toString());
}
