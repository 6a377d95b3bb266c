/*
 * Builds the text of an issue report: a subject from the start of the description, a body with
 * Markdown headings, and the device details that go at its end. The functions share no state. The
 * caller fetches the platform text first and passes it to issueBody together with the date, so the
 * body depends on its arguments and the package version alone. Missing values and an unreadable
 * system file become text, so they don't stop a report.
 */
#include "app/issuereport.h"

#include "core/packageinfo.h"
#include "l10n/applocalizations.h"
#include "reader/bookline.h"

#include <QFile>
#include <QStringList>

namespace {

// Only an absent value becomes "null"; a present but empty string stays empty.
template <class T> QString orNull(const std::optional<T> &value) {
    if (!value)
        return QStringLiteral("null");
    // The choice has to be made at compile time, because QString::number does not accept a QString
    // and a plain if would not compile.
    if constexpr (std::is_same_v<T, QString>)
        return *value;
    else
        return QString::number(*value);
}

// The value of an os-release assignment: quotes removed and the shell escapes
// \" \\ \$ \` undone, as the file's format allows.
QString unquoted(QStringView value) {
    // The size check keeps a lone quote character from being taken as both the opening and the
    // closing one.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash is dropped only before one of the four characters: a\$b becomes a$b, while
        // a\nb and a backslash at the very end stay as they are.
        if (value[i] == u'\\' && i + 1 < value.size() && QStringView(u"\"\\$`").contains(value[i + 1]))
            ++i;
        text.append(value[i]);
    }
    return text;
}

} // namespace

// The cut falls at the first match, even inside a number: "Verse 1.5 is wrong" gives "[VMR
// Content] Verse 1".
QString issueSubject(const QString &description) {
    qsizetype end = description.size();
    for (qsizetype i = 0; i < description.size(); ++i) {
        const QChar c = description[i];
        if (c == u'\n' || c == u'\r' || c == u'.') {
            end = i;
            break;
        }
    }
    return QStringLiteral("[VMR Content] ") + QStringView(description).first(end).trimmed().toString();
}

QString issueBody(const IssueReport &report, const BookLine &line, const AppLocalizations &catalog,
                  QDate sentOn, const QString &platformInfo) {
    QStringList labels;
    for (const LanguageDescriptor &language : report.languages)
        labels.append(language.langNameShort());
    const std::optional<Response> &texts = line.response();
    const SharedReaderSection &section = line.section();

    QString body;
    body += QStringLiteral("## ") + catalog.text(Message::Description) + QStringLiteral("\n\n");
    body += report.description;
    body += QStringLiteral("\n\n\n## ") + catalog.text(Message::InternalDataHeader);
    body += QStringLiteral("\n\nDate: ") + sentOn.toString(QStringLiteral("yyyy-MM-dd"));
    body += QStringLiteral("\n\nLanguages: ") + labels.join(QStringLiteral(", "));
    body += QStringLiteral("\n\nBook_ID: ") + orNull(report.bookId);
    body += QStringLiteral("\n\nLine_ID: ") + orNull(line.lineId());
    // A line without a response and a response without an identifier both end up as "null"; the
    // section fields work the same way.
    body += QStringLiteral("\n\nResponse_ID: ") + orNull(texts ? texts->responseId() : std::nullopt);
    body += QStringLiteral("\n\nSection_ID: ") + orNull(section ? section->id() : std::nullopt);
    body += QStringLiteral("\n\nSection_Name: ") + orNull(section ? section->english() : std::nullopt);
    body += QStringLiteral("\n\nBib_Reference: ") + orNull(texts ? texts->bibleReference() : std::nullopt);
    body += QStringLiteral("\n\nVersion Number: ") + PackageInfo::current().versionLine();
    body += QStringLiteral("\n\n### Device Info ###\n\n");
    body += platformInfo;
    body += QStringLiteral("\n");
    return body;
}

QString platformInfoText(const QString &osReleasePath) {
    QFile file(osReleasePath.isEmpty() ? QStringLiteral("/etc/os-release") : osReleasePath);
    // The fallback applies to the default path only. A path given by the caller that does not
    // exist is reported as an error text.
    if (osReleasePath.isEmpty() && !file.exists())
        file.setFileName(QStringLiteral("/usr/lib/os-release"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("Couldn't get platform and OS version: ") + file.errorString();
    // The format's own default when the file names no pretty name.
    QString prettyName = QStringLiteral("Linux");
    const QString contents = QString::fromUtf8(file.readAll());
    for (QStringView entry : QStringView(contents).split(u'\n')) {
        entry = entry.trimmed();
        // 12 is the length of "PRETTY_NAME=". If the key occurs more than once, the last one wins.
        if (entry.startsWith(u"PRETTY_NAME="))
            prettyName = unquoted(entry.sliced(12));
    }
    return QStringLiteral("Platform: Linux\n\nOS and Version: ") + prettyName + QStringLiteral("\n");
}
