#pragma once

#include "settings/languagedescriptor.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;
class BookLine;

// What one issue report says about a line: the user's description and chosen
// languages, and the line it is about.
struct IssueReport {
    QString description;
    QList<LanguageDescriptor> languages;
    // The book's table key, shown to the content team as the book identifier.
    std::optional<QString> bookId;
};

// "[VMR Content] " and the description up to its first line break or full stop,
// trimmed; the whole trimmed description when it has neither.
[[nodiscard]] QString issueSubject(const QString &description);

// The message body in the fixed layout the content team's tools read: the
// description, then the internal data (date, languages, identifiers, version)
// and the device information. Absent identifiers are written "null".
[[nodiscard]] QString issueBody(const IssueReport &report, const BookLine &line,
                                const AppLocalizations &catalog, QDate sentOn, const QString &platformInfo);

// "Platform: Linux", then the operating system's pretty name from its
// os-release file, or the reason it could not be read. osReleasePath empty: the
// system's file (/etc/os-release, else /usr/lib/os-release).
[[nodiscard]] QString platformInfoText(const QString &osReleasePath = {});
