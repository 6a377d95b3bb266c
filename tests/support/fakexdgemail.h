#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <utility>

// Stands in for xdg-email: records its arguments (one a line) and whether the
// attachments existed while it ran, exits with FAKE_MAIL_EXIT, and with
// FAKE_MAIL_HOLD set stays running until the test makes the file "release".
inline constexpr char fakeXdgEmailScript[] =
    "#!/bin/sh\n"
    "dir=\"$FAKE_MAIL_DIR\"\n"
    ": > \"$dir/arguments\"\n"
    "for argument in \"$@\"; do\n"
    "  printf '%s\\n' \"$argument\" >> \"$dir/arguments\"\n"
    "done\n"
    "while [ $# -gt 0 ]; do\n"
    "  if [ \"$1\" = \"--attach\" ] && [ -f \"$2\" ]; then cat \"$2\" > \"$dir/attached\"; fi\n"
    "  shift\n"
    "done\n"
    "if [ -n \"$FAKE_MAIL_HOLD\" ]; then\n"
    "  : > \"$dir/running\"\n"
    "  n=0\n"
    "  while [ ! -e \"$dir/release\" ] && [ $n -lt 600 ]; do /bin/sleep 0.05; n=$((n + 1)); done\n"
    "fi\n"
    ": > \"$dir/ended\"\n"
    "exit \"${FAKE_MAIL_EXIT:-0}\"\n";

// Writes the stand-in as "xdg-email" into the folder (which the test puts first
// on PATH); false when it cannot be written.
inline bool installFakeXdgEmail(const QString &folder) {
    QFile script(folder + QStringLiteral("/xdg-email"));
    if (!script.open(QIODevice::WriteOnly) || script.write(fakeXdgEmailScript) < 0)
        return false;
    script.close();
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The arguments the stand-in was last run with, from the folder FAKE_MAIL_DIR names.
inline QStringList recordedArguments(const QString &folder) {
    QFile file(folder + QStringLiteral("/arguments"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The query of a mailto address as its fields, in order, each percent-decoded.
inline QList<std::pair<QString, QString>> mailtoFields(const QString &mailto) {
    QList<std::pair<QString, QString>> fields;
    const QString query = mailto.section(u'?', 1);
    for (const QString &field : query.split(u'&')) {
        const qsizetype equals = field.indexOf(u'=');
        fields.append({field.first(equals), QUrl::fromPercentEncoding(field.sliced(equals + 1).toLatin1())});
    }
    return fields;
}
