#include "core/setaside.h"

#include <QDateTime>
#include <QFile>

QString setAside(const QString &path) {
    const QString stem =
        path + QStringLiteral(".corrupt-") + QDateTime::currentDateTimeUtc().toString("yyyyMMddTHHmmsszzz");
    // Two files set aside within one millisecond must not meet under one name.
    QString aside = stem;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = stem + u'-' + QString::number(n);
    return QFile::rename(path, aside) ? aside : QString();
}
