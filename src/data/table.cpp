/*
 * Keeps the schema as data and answers from it what a table object is asked: names, columns,
 * constraints and the CREATE TABLE text. buildDefinitions fills one list, indexed by TableKind,
 * and definitionOf hands out its entries. A table object stores its kind, database pointer, alias
 * and column list; the rest is looked up by kind. An alias changes the owner written into the
 * columns, while their names, types and constraints stay those of the definition.
 */
#include "data/table.h"

#include "core/apperror.h"
#include "data/languagecolumns.h"
#include "data/record.h"
#include "data/sqlrow.h"

#include <QHash>

namespace {

struct ColumnDefinition {
    QString name;
    ColumnType type;
    QString constraint;
};

struct TableDefinition {
    const char *name;
    const char *className;
    const char *alias; // nullptr: never aliased
    QList<ColumnDefinition> columns;
    QStringList constraints;
    // Derived once from the columns: the column objects of the unaliased table
    // object, shared by all of them, and the names.
    QList<TableColumn> tableColumns = {};
    QStringList columnNames = {};
};

// The owner ends up in TableColumn::tableName, so it decides what qualifiedName writes: owner "bc"
// gives "bc"."line_id", owner "book_contents" gives "book_contents"."line_id".
QList<TableColumn> columnObjects(const QList<ColumnDefinition> &columns, const QString &owner) {
    QList<TableColumn> objects;
    objects.reserve(columns.size());
    for (const ColumnDefinition &column : columns)
        objects.append({column.name, owner, column.type, column.constraint});
    return objects;
}

#define VELMORA_COLUMN_NAME(field, Field, column, code) QStringLiteral(column),

const QStringList &languageColumns() {
    static const QStringList names{VELMORA_LANGUAGE_COLUMNS(VELMORA_COLUMN_NAME)};
    return names;
}

#undef VELMORA_COLUMN_NAME

QList<ColumnDefinition> textColumns(const QStringList &names, const QString &prefix) {
    QList<ColumnDefinition> columns;
    for (const QString &name : names)
        columns.append({prefix + name, ColumnType::text, {}});
    return columns;
}

QList<TableDefinition> buildDefinitions() {
    QStringList titleLanguages = languageColumns();
    // The book table has no coptic column, neither for titles nor for descriptions. The list is a
    // copy, so section, subsection and responses still get the full set from languageColumns.
    titleLanguages.removeOne(QStringLiteral("coptic"));
    const auto id = ColumnDefinition{"id", ColumnType::integer, "PRIMARY KEY"};
    const auto updatedAt = ColumnDefinition{"updated_at", ColumnType::dateTime, ""};
    const auto integer = [](const char *name) {
        return ColumnDefinition{QString::fromLatin1(name), ColumnType::integer, {}};
    };
    const auto text = [](const char *name) {
        return ColumnDefinition{QString::fromLatin1(name), ColumnType::text, {}};
    };

    // One slot per TableKind, assigned by enum value. A tenth kind needs a larger count here, or
    // its index runs past the end. The references taken below stay valid because the list does not
    // grow afterwards.
    QList<TableDefinition> definitions(9);

    TableDefinition &book = definitions[int(TableKind::book)];
    book = {"book", "BookTable", "b", {id, text("table"), integer("lines")}, {}};
    book.columns += textColumns(titleLanguages, {});
    book.columns += textColumns(titleLanguages, QStringLiteral("description_"));
    book.columns += {ColumnDefinition{"price", ColumnType::real, ""}, integer("released"), updatedAt};

    // The key spans two columns, so it stands as a table constraint instead of on a column. An
    // insert that leaves out subsection stores 0 there, not null.
    definitions[int(TableKind::bookContents)] = {
        "book_contents",
        "BookContentsTable",
        "bc",
        {integer("book_id"), integer("line_id"), integer("response_id"), integer("role"), integer("season"),
         integer("section"), ColumnDefinition{"subsection", ColumnType::integer, "DEFAULT 0"},
         integer("chapter"), integer("verse"), updatedAt},
        {QStringLiteral("PRIMARY KEY(book_id, line_id)")}};

    TableDefinition &section = definitions[int(TableKind::section)];
    section = {"section", "SectionTable", "s", {id}, {}};
    section.columns += textColumns(languageColumns(), {});
    section.columns += {integer("is_collapsed"), updatedAt};

    // Id, languages, updated_at: SubsectionData::Index lists the fields in this same order, so a
    // column moved or added here must change there too.
    TableDefinition &subsection = definitions[int(TableKind::subsection)];
    subsection = {"subsection", "SubsectionTable", "s", {id}, {}};
    subsection.columns += textColumns(languageColumns(), {});
    subsection.columns += updatedAt;

    TableDefinition &responses = definitions[int(TableKind::responses)];
    responses = {"responses",
                 "ResponsesTable",
                 "r",
                 {ColumnDefinition{"response_id", ColumnType::integer, "PRIMARY KEY"}},
                 {}};
    responses.columns += textColumns(languageColumns(), {});
    responses.columns += {text("bible_reference"), updatedAt};

    definitions[int(TableKind::internalReadings)] = {
        "internal_readings",
        "InternalReadingsTable",
        "r",
        {id, integer("KataType"), integer("DayID"), integer("ReadingTime"), integer("Order1"),
         integer("ReadingType"), integer("BookID"), integer("StartChapter"), integer("StartVerse"),
         integer("EndChapter"), integer("EndVerse"), integer("StartSkipWords"), integer("EndSkipWords"),
         updatedAt},
        {}};

    const auto key = ColumnDefinition{"_id", ColumnType::integer, "PRIMARY KEY"};
    definitions[int(TableKind::internalDays)] = {"internal_days",
                                                 "InternalDaysTable",
                                                 "d",
                                                 {key, integer("MonthID"), integer("Day"),
                                                  integer("FromMonth"), integer("FromDay"),
                                                  text("VerseOfTheDay"), text("Comment"), text("DayName"),
                                                  text("PictureFile"), text("PictureSaintName"), updatedAt},
                                                 {}};

    definitions[int(TableKind::internalSundays)] = {"internal_sundays",
                                                    "InternalSundaysTable",
                                                    "s",
                                                    {key, text("DayName"), text("VerseOfTheDay"),
                                                     text("Comment"), integer("Month"), integer("Week"),
                                                     text("Sound"), text("Image"), updatedAt},
                                                    {}};

    definitions[int(TableKind::updates)] = {"updates", "UpdatesTable", nullptr, {id, text("book")}, {}};
    // Runs after the last column has been appended, since both derived lists are copies that would
    // miss later additions.
    for (TableDefinition &table : definitions) {
        table.tableColumns = columnObjects(table.columns, QString::fromLatin1(table.name));
        for (const ColumnDefinition &column : table.columns)
            table.columnNames.append(column.name);
    }
    return definitions;
}

// Built once, at the first use of any table, and only read afterwards: table
// objects of every thread share them.
const TableDefinition &definitionOf(TableKind kind) {
    // C++ initializes a local static once even when several threads arrive together. The cast in
    // the next line relies on the enumerators counting up from 0.
    static const QList<TableDefinition> definitions = buildDefinitions();
    return definitions[int(kind)];
}

} // namespace

QString sqlTypeText(ColumnType type) {
    switch (type) {
    case ColumnType::text:
        return QStringLiteral("TEXT");
    case ColumnType::real:
        return QStringLiteral("REAL");
    case ColumnType::integer:
    case ColumnType::dateTime:
        break;
    }
    return QStringLiteral("INTEGER");
}

QString TableColumn::definition() const {
    // The quotes let a name that is an SQL keyword pass, such as the column "table" of book. The
    // id column comes out as "id" INTEGER PRIMARY KEY.
    QString text = u'"' + name + QStringLiteral("\" ") + sqlTypeText(type);
    if (!constraint.isEmpty())
        text += u' ' + constraint;
    return text;
}

QString TableColumn::qualifiedName() const {
    return u'"' + tableName + QStringLiteral("\".\"") + name + u'"';
}

// m_alias is declared before m_columns and thus set first; the column list must read the member,
// as the parameter has been moved from. An aliased object builds a list of its own, with the alias
// as owner.
Table::Table(TableKind kind, AppDatabase *database, std::optional<QString> alias)
    : m_kind(kind), m_database(database), m_alias(std::move(alias)),
      m_columns(m_alias ? columnObjects(definitionOf(kind).columns, *m_alias)
                        : definitionOf(kind).tableColumns) {}

QString Table::tableName() const {
    return QString::fromLatin1(definitionOf(m_kind).name);
}

QString Table::effectiveName() const {
    return m_alias ? *m_alias : tableName();
}

QString Table::className() const {
    return QString::fromLatin1(definitionOf(m_kind).className);
}

// The aliases are not unique: "s" serves section, subsection and internal_sundays, "r" serves
// responses and internal_readings. Two tables with the same one need distinct aliases, given
// through createAliased, to be joined.
std::optional<QString> Table::joinAlias() const {
    const char *alias = definitionOf(m_kind).alias;
    if (!alias)
        return std::nullopt;
    return QString::fromLatin1(alias);
}

// Searches the object's own list, so the column returned carries the alias as owner if there is
// one. Names compare case-sensitively: "bookid" does not find "BookID".
TableColumn Table::column(const QString &name) const {
    for (const TableColumn &column : m_columns) {
        if (column.name == name)
            return column;
    }
    throw ArgumentError(QStringLiteral("Table %1 has no column %2").arg(tableName(), name));
}

bool Table::hasColumn(const QString &name) const {
    for (const ColumnDefinition &column : definitionOf(m_kind).columns) {
        if (name == column.name)
            return true;
    }
    return false;
}

QStringList Table::columnNames() const {
    return definitionOf(m_kind).columnNames;
}

QStringList Table::tableConstraints() const {
    return definitionOf(m_kind).constraints;
}

Table Table::createAliased(const QString &alias) const {
    return Table(m_kind, m_database, alias);
}

// Uses tableName, not the alias, so an aliased object still creates the real table. For updates
// the result is CREATE TABLE IF NOT EXISTS "updates" ("id" INTEGER PRIMARY KEY, "book" TEXT);
QString Table::createStatement() const {
    QStringList parts;
    for (const ColumnDefinition &column : definitionOf(m_kind).columns)
        parts.append(TableColumn{column.name, tableName(), column.type, column.constraint}.definition());
    parts += tableConstraints();
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"") + tableName() + QStringLiteral("\" (") +
           parts.join(QStringLiteral(", ")) + QStringLiteral(");");
}

Record Table::map(const SqlRow &row, const std::optional<QString> &prefix) const {
    return RecordReader(*this, prefix).read(row);
}

// An alias equal to the table's own name makes no difference: book and book aliased as "book" are
// equal, while book and book aliased as "b" are not.
bool Table::operator==(const Table &other) const {
    return m_kind == other.m_kind && effectiveName() == other.effectiveName();
}

// Equal tables have the same kind and therefore the same tableName, so they hash alike. The
// database pointer must stay out, as it does in the comparison.
size_t qHash(const Table &table, size_t seed) {
    return qHashMulti(seed, table.effectiveName(), table.tableName());
}

// Matches the full name, case included; a join alias such as "bc" gives none.
std::optional<TableKind> tableKindNamed(const QString &name) {
    for (const TableKind kind : allTableKinds()) {
        if (name == QLatin1String(definitionOf(kind).name))
            return kind;
    }
    return std::nullopt;
}

// Written out by hand: a kind left out here is not found by tableKindNamed either.
QList<TableKind> allTableKinds() {
    return {TableKind::book,         TableKind::internalReadings, TableKind::updates,
            TableKind::internalDays, TableKind::responses,        TableKind::section,
            TableKind::subsection,   TableKind::internalSundays,  TableKind::bookContents};
}

Table aliasTable(const Table &table, const QString &alias) {
    return table.createAliased(alias);
}
