#include "core/booklinks.h"

#include "core/apperror.h"
#include "core/deploymentsettings.h"

#include <QRegularExpression>

std::optional<qint64> decimalId(QStringView text) {
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return text.toLongLong();
}

std::optional<qint64> slugId(QStringView slug) {
    const qsizetype dash = slug.indexOf(u'-');
    return decimalId(dash < 0 ? slug : slug.left(dash));
}

QString slugCharacters(QString text) {
    static const QRegularExpression notSlug(QStringLiteral("[^\\p{L}\\p{N}-]"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression dashes(QStringLiteral("-+"));
    text.replace(u' ', u'-');
    text.remove(notSlug);
    text.replace(dashes, QStringLiteral("-"));
    return text;
}

QString slugText(const QString &title) {
    QString text = slugCharacters(title.trimmed());
    if (text.endsWith(u'-'))
        text.chop(1);
    return text;
}

QString buildBookLinkPath(std::optional<qint64> bookId, const std::optional<QString> &bookTitle,
                          std::optional<qint64> sectionId, const std::optional<QString> &sectionTitle,
                          std::optional<qint64> lineId) {
    if (!bookId)
        throw ArgumentError(QStringLiteral("ID is required"));
    const auto slug = [](qint64 id, const std::optional<QString> &title) {
        QString text = QString::number(id);
        const QString words = title ? slugText(*title) : QString();
        if (!words.isEmpty())
            text += QLatin1Char('-') + words;
        return text + QLatin1Char('/');
    };
    QString path = QStringLiteral("/book/") + slug(*bookId, bookTitle);
    if (sectionId)
        path += slug(*sectionId, sectionTitle);
    if (lineId)
        path += QStringLiteral("?lineID=") + QString::number(*lineId);
    return path;
}

QString absoluteAppLink(const QString &path) {
    QString base = DeploymentSettings::current().webAddress;
    if (base.endsWith(u'/'))
        base.chop(1);
    return base + path;
}
