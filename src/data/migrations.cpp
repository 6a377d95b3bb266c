/*
 * Upgrades the schema of an SQLite file one version at a time. stepOperations lists the changes of
 * each step, and that list is used twice: SchemaVersion replays it with describe on an in-memory
 * description of the tables, and runMigrationStep executes it as SQL through a Migrator, which
 * takes column definitions from the description of the version being reached. upgradeSchema
 * repeats this in one transaction per step. A further version therefore needs a case in
 * stepOperations, a higher limit in the SchemaVersion constructor and, for a new kind of column, a
 * type in addedColumn.
 */
#include "data/migrations.h"

#include "core/apperror.h"
#include "core/logging.h"
#include "data/sqlconnection.h"

namespace {

// Doubles each inner quote, so a"b becomes "a""b". Quoting also lets a name be an SQL keyword, as
// the column "table" of books is.
QString quoted(const QString &name) {
    QString text = name;
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

SchemaColumn integer(const char *name, const char *constraint = "") {
    return {QString::fromLatin1(name), ColumnType::integer, QString::fromLatin1(constraint)};
}

SchemaColumn text(const char *name) {
    return {QString::fromLatin1(name), ColumnType::text, {}};
}

SchemaColumn dateTime(const char *name) {
    return {QString::fromLatin1(name), ColumnType::dateTime, {}};
}

// Every column an upgrade step adds: language and description columns are
// texts, is_collapsed an integer, updated_at a date-time; none has a constraint.
SchemaColumn addedColumn(const QString &name) {
    // The name alone decides, whatever the table. A name not listed falls through to text, so a
    // step that adds a column of another type needs a branch here.
    if (name == u"is_collapsed")
        return {name, ColumnType::integer, {}};
    if (name == u"updated_at" || name == u"last_updated")
        return {name, ColumnType::dateTime, {}};
    return {name, ColumnType::text, {}};
}

// The tables of a version-2 file.
QList<SchemaTable> versionTwoTables() {
    const QList<SchemaColumn> titles{text("english"), text("arabic"), text("coptic"), text("german"),
                                     text("french")};
    SchemaTable sections{"sections", {integer("id", "PRIMARY KEY")}, {}};
    sections.columns += titles;
    sections.columns += dateTime("last_updated");
    // A copy, so subsection starts with the same columns as sections, but later steps must change
    // each of the two by its own operation.
    SchemaTable subsection = sections;
    subsection.name = QStringLiteral("subsection");
    SchemaTable responses{"responses", {integer("response_id", "PRIMARY KEY")}, {}};
    responses.columns += titles;
    responses.columns += {dateTime("last_updated"), text("bible_reference")};
    return {
        {"books",
         {integer("id", "PRIMARY KEY"), text("table"), integer("lines"), text("english"), text("arabic"),
          text("german"), text("french"), text("description_english"), text("description_arabic"),
          text("description_german"), text("description_french"), SchemaColumn{"price", ColumnType::real, {}},
          integer("released"), dateTime("date_updated")},
         {}},
        sections,
        subsection,
        responses,
        {"internal_days",
         {integer("_id", "PRIMARY KEY"), integer("MonthID"), integer("Day"), integer("FromMonth"),
          integer("FromDay"), text("VerseOfTheDay"), text("Comment"), text("DayName"), text("PictureFile"),
          text("PictureSaintName")},
         {}},
        {"internal_sundays",
         {integer("_id", "PRIMARY KEY"), text("DayName"), text("VerseOfTheDay"), text("Comment"),
          integer("Month"), integer("Week"), text("Sound"), text("Image")},
         {}},
        {"internal_readings",
         {integer("_id", "PRIMARY KEY"), integer("KataType"), integer("DayID"), integer("ReadingTime"),
          integer("Order1"), integer("ReadingType"), integer("BookID"), integer("StartChapter"),
          integer("StartVerse"), integer("EndChapter"), integer("EndVerse"), integer("StartSkipWords"),
          integer("EndSkipWords")},
         {}},
        {"updates", {integer("id", "PRIMARY KEY"), text("book")}, {}},
        {"bible",
         {integer("line_id", "PRIMARY KEY"), integer("response_id"), integer("role"), integer("season"),
          integer("section"), integer("subsection", "DEFAULT 0"), integer("chapter"), integer("verse")},
         {}},
    };
}

// The book_contents table as version 5 creates it. Written out rather than
// taken from the current table list: version 5's layout must not move with it.
SchemaTable bookContentsOfVersionFive() {
    // The columns are those of bible with book_id in front and updated_at at the end. The key
    // spans two columns, so a line_id may recur in different books; it therefore has to be a table
    // constraint, not one on a column.
    return {"book_contents",
            {integer("book_id"), integer("line_id"), integer("response_id"), integer("role"),
             integer("season"), integer("section"), integer("subsection", "DEFAULT 0"), integer("chapter"),
             integer("verse"), dateTime("updated_at")},
            {QStringLiteral("PRIMARY KEY(book_id, line_id)")}};
}

// One schema change of an upgrade step.
struct Operation {
    // describe and run each switch over these kinds, so a new kind needs a case in both.
    enum Kind { createTable, addColumn, renameColumn, renameTable, dropTable };
    Kind kind;
    QString table;   // the table; renameTable: its old name
    QString name;    // addColumn: the column; renameColumn: its old name; renameTable: the new name
    QString newName; // renameColumn: the new name
};

Operation createTable(const char *table) {
    return {Operation::createTable, QString::fromLatin1(table), {}, {}};
}
Operation addColumn(const QString &table, const QString &column) {
    return {Operation::addColumn, table, column, {}};
}
Operation renameColumn(const char *table, const char *from, const char *to) {
    return {Operation::renameColumn, QString::fromLatin1(table), QString::fromLatin1(from),
            QString::fromLatin1(to)};
}
Operation renameTable(const char *from, const char *to) {
    return {Operation::renameTable, QString::fromLatin1(from), QString::fromLatin1(to), {}};
}
Operation dropTable(const char *table) {
    return {Operation::dropTable, QString::fromLatin1(table), {}, {}};
}

// For each language: the title and the description column of the book table,
// then the language column of sections, subsections and responses.
QList<Operation> addLanguages(const QStringList &languages, const QString &books, const QString &sections) {
    // Each language gives five operations, so {"dutch", "spanish"} gives ten. The book and section
    // tables are parameters because step 4 renames them; subsection and responses keep their names
    // throughout.
    QList<Operation> operations;
    for (const QString &language : languages) {
        operations +=
            {addColumn(books, language), addColumn(books, QStringLiteral("description_") + language),
             addColumn(sections, language), addColumn(QStringLiteral("subsection"), language),
             addColumn(QStringLiteral("responses"), language)};
    }
    return operations;
}

// The changes of the step from `from` to from + 1, in the order they run.
QList<Operation> stepOperations(int from) {
    switch (from) {
    // A version-1 file already has the tables of version 2, so this step changes only the version
    // number.
    case 1:
        return {};
    case 2:
        return addLanguages({"dutch", "spanish"}, "books", "sections");
    // The book's date column is renamed twice: date_updated becomes last_updated here and
    // updated_at in step 4.
    case 3:
        return {renameColumn("books", "date_updated", "last_updated"), addColumn("sections", "is_collapsed")};
    // Migrator::addColumn looks its table up in version 5, which knows "book" and "section" but
    // not the old names, while the file itself has the new names only once the renames have run.
    // So columns are added after the renames and under the new names. No operation copies rows:
    // those of bible go with the table.
    case 4: {
        // The tables are renamed before anything names "book" or "section".
        QList<Operation> operations{
            createTable("book_contents"),
            renameTable("books", "book"),
            renameTable("sections", "section"),
            addColumn("internal_days", "updated_at"),
            addColumn("internal_readings", "updated_at"),
            addColumn("internal_sundays", "updated_at"),
            dropTable("bible"),
            renameColumn("book", "last_updated", "updated_at"),
            renameColumn("responses", "last_updated", "updated_at"),
            renameColumn("section", "last_updated", "updated_at"),
            renameColumn("subsection", "last_updated", "updated_at"),
            renameColumn("internal_readings", "_id", "id"),
        };
        // Four languages add twenty operations to the twelve above.
        operations += addLanguages({"italian", "turkish", "simplified_chinese", "traditional_chinese"},
                                   "book", "section");
        return operations;
    }
    case 5:
        return addLanguages({"portuguese"}, "book", "section");
    case 6:
        return addLanguages({"urdu"}, "book", "section");
    case 7:
        return addLanguages({"indonesian"}, "book", "section");
    case 8:
        return addLanguages({"thai"}, "book", "section");
    // Reached by 0 or 9, for example. runMigrationStep asks for the list first, so the throw comes
    // before any statement is executed.
    default:
        throw ArgumentError(QStringLiteral("Unknown migration from %1").arg(from));
    }
}

// Returns a reference into the list so that describe can edit the table in place. Appending to or
// removing from the list may invalidate it.
SchemaTable &tableIn(QList<SchemaTable> &tables, const QString &name) {
    for (SchemaTable &table : tables) {
        if (table.name == name)
            return table;
    }
    throw ArgumentError(QStringLiteral("The schema has no table %1").arg(name));
}

// What an operation does to the file's tables, done to their description.
void describe(const Operation &operation, QList<SchemaTable> &tables) {
    switch (operation.kind) {
    case Operation::createTable:
        // Only this table has a layout written out here; a step that creates another must supply
        // its definition too.
        if (operation.table != u"book_contents")
            throw ArgumentError(QStringLiteral("No definition of table %1").arg(operation.table));
        tables.append(bookContentsOfVersionFive());
        return;
    case Operation::addColumn:
        // Appended last because SQLite's ADD COLUMN also puts the new column at the end, which
        // keeps the description in the file's physical order.
        tableIn(tables, operation.table).columns.append(addedColumn(operation.name));
        return;
    case Operation::renameColumn:
        // The column is renamed where it stands, so its position, type and constraint stay.
        for (SchemaColumn &column : tableIn(tables, operation.table).columns) {
            if (column.name == operation.name)
                column.name = operation.newName;
        }
        return;
    case Operation::renameTable:
        tableIn(tables, operation.table).name = operation.name;
        return;
    case Operation::dropTable:
        // Removes nothing when no table has the name, matching the IF EXISTS of the statement.
        tables.removeIf([&](const SchemaTable &table) { return table.name == operation.table; });
        return;
    }
}

void run(const Operation &operation, Migrator &migrator) {
    switch (operation.kind) {
    case Operation::createTable:
        return migrator.createTable(operation.table);
    case Operation::addColumn:
        return migrator.addColumn(operation.table, operation.name);
    case Operation::renameColumn:
        return migrator.renameColumn(operation.table, operation.name, operation.newName);
    case Operation::renameTable:
        return migrator.renameTable(operation.table, operation.name);
    case Operation::dropTable:
        return migrator.dropTable(operation.table);
    }
}

} // namespace

QString SchemaColumn::definition() const {
    // The constraint is appended as raw SQL, unquoted: subsection of bible gets its quoted name,
    // the type text and then DEFAULT 0.
    QString text = quoted(name) + u' ' + sqlTypeText(type);
    if (!constraint.isEmpty())
        text += u' ' + constraint;
    return text;
}

const SchemaColumn &SchemaTable::column(const QString &columnName) const {
    for (const SchemaColumn &each : columns) {
        // The comparison is case-sensitive, unlike SQLite's own treatment of names: "monthid" does
        // not find MonthID.
        if (each.name == columnName)
            return each;
    }
    throw ArgumentError(QStringLiteral("Table %1 has no column %2").arg(name, columnName));
}

QStringList SchemaTable::columnNames() const {
    QStringList names;
    for (const SchemaColumn &each : columns)
        names.append(each.name);
    return names;
}

SchemaVersion::SchemaVersion(int version) : m_version(version) {
    // 2 is the version written out in full and 9 the one that the last step, from 8, leads to.
    // Version 1 is refused although a step from it exists.
    if (version < 2 || version > 9)
        throw ArgumentError(QStringLiteral("No schema version %1").arg(version));
    // Each version is the one before it with that step's changes done.
    m_tables = versionTwoTables();
    // Version 4, for example, replays steps 2 and 3; version 2 replays none.
    for (int from = 2; from < version; ++from) {
        for (const Operation &operation : stepOperations(from))
            describe(operation, m_tables);
    }
}

// The reference points into this object and is valid only as long as it lives.
const SchemaTable &SchemaVersion::table(const QString &name) const {
    for (const SchemaTable &each : m_tables) {
        if (each.name == name)
            return each;
    }
    throw ArgumentError(QStringLiteral("Schema version %1 has no table %2").arg(m_version).arg(name));
}

// Both arguments are kept as references, so they must outlive the Migrator.
Migrator::Migrator(SqlConnection &connection, const SchemaVersion &target)
    : m_connection(connection), m_target(target) {}

void Migrator::createTable(const QString &table) {
    // The layout is the one at the end of the step. A column that a later operation of the same
    // step added to this table would already be in it, and SQLite would refuse the second one.
    m_connection.execute(createTableStatement(m_target.table(table)));
}

void Migrator::addColumn(const QString &table, const QString &column) {
    // Table and column are looked up under their names in the target version. A column added and
    // then renamed within one step would not be found here.
    m_connection.execute(addColumnStatement(table, m_target.table(table).column(column)));
}

void Migrator::renameColumn(const QString &table, const QString &from, const QString &to) {
    // The old name no longer exists in the target version, so the statement is built from the
    // arguments without a look-up.
    m_connection.execute(renameColumnStatement(table, from, to));
}

void Migrator::renameTable(const QString &from, const QString &to) {
    m_connection.execute(renameTableStatement(from, to));
}

void Migrator::dropTable(const QString &table) {
    m_connection.execute(dropTableStatement(table));
}

// Table constraints come after all columns, as SQLite's grammar requires: book_contents gives ten
// column definitions and then its key. With IF NOT EXISTS, a table already there is left as it is,
// whatever its columns.
QString Migrator::createTableStatement(const SchemaTable &table) {
    QStringList parts;
    for (const SchemaColumn &column : table.columns)
        parts.append(column.definition());
    parts += table.constraints;
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + quoted(table.name) + QStringLiteral(" (") +
           parts.join(QStringLiteral(", ")) + QStringLiteral(");");
}

// Existing rows read null in the new column unless its constraint gives a default. SQLite refuses
// PRIMARY KEY and UNIQUE on an added column.
QString Migrator::addColumnStatement(const QString &table, const SchemaColumn &column) {
    return QStringLiteral("ALTER TABLE ") + quoted(table) + QStringLiteral(" ADD COLUMN ") +
           column.definition() + u';';
}

QString Migrator::renameColumnStatement(const QString &table, const QString &from, const QString &to) {
    return QStringLiteral("ALTER TABLE ") + quoted(table) + QStringLiteral(" RENAME COLUMN ") + quoted(from) +
           QStringLiteral(" TO ") + quoted(to) + u';';
}

QString Migrator::renameTableStatement(const QString &from, const QString &to) {
    return QStringLiteral("ALTER TABLE ") + quoted(from) + QStringLiteral(" RENAME TO ") + quoted(to) + u';';
}

QString Migrator::dropTableStatement(const QString &table) {
    return QStringLiteral("DROP TABLE IF EXISTS ") + quoted(table) + u';';
}

// Opens no transaction itself: if an operation throws, those before it are undone only by a
// transaction of the caller, as in upgradeSchema.
int runMigrationStep(SqlConnection &connection, int fromVersion) {
    const QList<Operation> operations = stepOperations(fromVersion);
    // Declared before the migrator, which keeps a reference to it. From 4, this is the description
    // of version 5.
    const SchemaVersion target(fromVersion + 1);
    Migrator migrator(connection, target);
    for (const Operation &operation : operations)
        run(operation, migrator);
    return fromVersion + 1;
}

void upgradeSchema(SqlConnection &connection, int fromVersion, int toVersion) {
    // A file at 10 with 9 wanted is only logged here; its tables stay as they are.
    if (fromVersion > toVersion) {
        qCWarning(lcData) << "Database schema version" << fromVersion << "is newer than" << toVersion
                          << "and is relabelled" << toVersion;
        return;
    }
    // From 3 to 9 the loop commits six times. If the fourth step fails, the file stays at version
    // 6, with the first three steps done.
    int version = fromVersion;
    while (version < toVersion) {
        // A step and the version it reaches are committed together: SQLite rolls
        // back the schema changes and user_version alike, so a step that fails
        // part-way leaves the file as the step found it, and the next opening
        // runs the same step again instead of failing on its own half.
        version = connection.transaction([&] {
            // version is captured by reference but assigned only after the transaction returns, so
            // it still names the step's starting version here.
            const int reached = runMigrationStep(connection, version);
            connection.execute(QStringLiteral("pragma user_version = %1;").arg(reached));
            return reached;
        });
        qCDebug(lcData) << "Database schema upgraded to version" << version;
    }
}
