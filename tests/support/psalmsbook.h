#pragma once

#include "support/fixturedatabase.h"

// A small book for the reader's screen tests: book 12, "Psalms" (Arabic title
// too), three sections of twenty lines, the roles in turn, each line in
// English, Coptic and Arabic; its line count says it is complete, so opening it
// downloads nothing. The views: headings at rows 0, 21 and 42.
inline FixtureStatements psalmsBook() {
    FixtureStatements statements{
        {"INSERT INTO book (id, \"table\", english, arabic, lines) VALUES (12, 'psalms', 'Psalms', ?, 60)",
         {QStringLiteral(u"المزامير")}},
    };
    const QList<int> roles{3, 1, 2, 5, 6, 3, 4};
    for (int section = 1; section <= 3; ++section)
        statements.append(
            {"INSERT INTO section (id, english, arabic) VALUES (?, ?, ?)",
             {section, QStringLiteral("Section %1").arg(section), QStringLiteral(u"القسم %1").arg(section)}});
    for (int line = 1; line <= 60; ++line) {
        statements.append({"INSERT INTO book_contents (book_id, line_id, response_id, role, section) "
                           "VALUES (12, ?, ?, ?, ?)",
                           {line, 1000 + line, roles[line % roles.size()], (line - 1) / 20 + 1}});
        statements.append(
            {"INSERT INTO responses (response_id, english, coptic, arabic) VALUES (?, ?, ?, ?)",
             {1000 + line, QStringLiteral("Line %1: O give thanks unto the Lord, for he is good.").arg(line),
              QStringLiteral(u"ⲟⲩⲱⲛϩ ⲉⲃⲟⲗ ⲙ̀Ⲡⲟ̄ⲥ̄"), QStringLiteral(u"احمدوا الرب لأنه صالح")}});
    }
    return statements;
}
