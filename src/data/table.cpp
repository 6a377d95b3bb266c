#include "data/table.h"

#include "core/apperror.h"
#include "data/record.h"
#include "data/sqlrow.h"

#include <QHash>

namespace {

struct ColumnSpec {
    QString name;
    ColumnType type;
    QString constraint;
};

struct TableSpec {
    const char *name;
    const char *className;
    const char *alias; // nullptr: never aliased
    QList<ColumnSpec> columns;
    QStringList constraints;
};

const QStringList &languageColumns() {
    static const QStringList names{"english",
                                   "arabic",
                                   "coptic",
                                   "german",
                                   "french",
                                   "dutch",
                                   "spanish",
                                   "italian",
                                   "turkish",
                                   "simplified_chinese",
                                   "traditional_chinese",
                                   "portuguese",
                                   "urdu",
                                   "indonesian",
                                   "thai"};
    return names;
}

QList<ColumnSpec> textColumns(const QStringList &names, const QString &prefix) {
    QList<ColumnSpec> columns;
    for (const QString &name : names)
        columns.append({prefix + name, ColumnType::text, {}});
    return columns;
}

QList<TableSpec> buildSpecs() {
    QStringList titleLanguages = languageColumns();
    titleLanguages.removeOne(QStringLiteral("coptic"));
    const auto id = ColumnSpec{"id", ColumnType::integer, "PRIMARY KEY"};
    const auto updatedAt = ColumnSpec{"updated_at", ColumnType::dateTime, ""};
    const auto integer = [](const char *name) {
        return ColumnSpec{QString::fromLatin1(name), ColumnType::integer, {}};
    };
    const auto text = [](const char *name) {
        return ColumnSpec{QString::fromLatin1(name), ColumnType::text, {}};
    };

    QList<TableSpec> specs(9);

    TableSpec &book = specs[int(TableKind::book)];
    book = {"book", "BookTable", "b", {id, text("table"), integer("lines")}, {}};
    book.columns += textColumns(titleLanguages, {});
    book.columns += textColumns(titleLanguages, QStringLiteral("description_"));
    book.columns += {ColumnSpec{"price", ColumnType::real, ""}, integer("released"), updatedAt};

    specs[int(TableKind::bookContents)] = {"book_contents",
                                           "BookContentsTable",
                                           "bc",
                                           {integer("book_id"), integer("line_id"), integer("response_id"),
                                            integer("role"), integer("season"), integer("section"),
                                            ColumnSpec{"subsection", ColumnType::integer, "DEFAULT 0"},
                                            integer("chapter"), integer("verse"), updatedAt},
                                           {QStringLiteral("PRIMARY KEY(book_id, line_id)")}};

    TableSpec &section = specs[int(TableKind::section)];
    section = {"section", "SectionTable", "s", {id}, {}};
    section.columns += textColumns(languageColumns(), {});
    section.columns += {integer("is_collapsed"), updatedAt};

    TableSpec &subsection = specs[int(TableKind::subsection)];
    subsection = {"subsection", "SubsectionTable", "s", {id}, {}};
    subsection.columns += textColumns(languageColumns(), {});
    subsection.columns += updatedAt;

    TableSpec &responses = specs[int(TableKind::responses)];
    responses = {"responses",
                 "ResponsesTable",
                 "r",
                 {ColumnSpec{"response_id", ColumnType::integer, "PRIMARY KEY"}},
                 {}};
    responses.columns += textColumns(languageColumns(), {});
    responses.columns += {text("bible_reference"), updatedAt};

    specs[int(TableKind::internalReadings)] = {
        "internal_readings",
        "InternalReadingsTable",
        "r",
        {id, integer("KataType"), integer("DayID"), integer("ReadingTime"), integer("Order1"),
         integer("ReadingType"), integer("BookID"), integer("StartChapter"), integer("StartVerse"),
         integer("EndChapter"), integer("EndVerse"), integer("StartSkipWords"), integer("EndSkipWords"),
         updatedAt},
        {}};

    const auto key = ColumnSpec{"_id", ColumnType::integer, "PRIMARY KEY"};
    specs[int(TableKind::internalDays)] = {"internal_days",
                                           "InternalDaysTable",
                                           "d",
                                           {key, integer("MonthID"), integer("Day"), integer("FromMonth"),
                                            integer("FromDay"), text("VerseOfTheDay"), text("Comment"),
                                            text("DayName"), text("PictureFile"), text("PictureSaintName"),
                                            updatedAt},
                                           {}};

    specs[int(TableKind::internalSundays)] = {"internal_sundays",
                                              "InternalSundaysTable",
                                              "s",
                                              {key, text("DayName"), text("VerseOfTheDay"), text("Comment"),
                                               integer("Month"), integer("Week"), text("Sound"),
                                               text("Image"), updatedAt},
                                              {}};

    specs[int(TableKind::updates)] = {"updates", "UpdatesTable", nullptr, {id, text("book")}, {}};
    return specs;
}

const TableSpec &specOf(TableKind kind) {
    static const QList<TableSpec> specs = buildSpecs();
    return specs[int(kind)];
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
    QString text = u'"' + name + QStringLiteral("\" ") + sqlTypeText(type);
    if (!constraint.isEmpty())
        text += u' ' + constraint;
    return text;
}

QString TableColumn::qualifiedName() const {
    return u'"' + tableName + QStringLiteral("\".\"") + name + u'"';
}

Table::Table(TableKind kind, AppDatabase *database, std::optional<QString> alias)
    : m_kind(kind), m_database(database), m_alias(std::move(alias)),
      m_columns(std::make_shared<std::unique_ptr<QList<TableColumn>>>()) {}

QString Table::tableName() const {
    return QString::fromLatin1(specOf(m_kind).name);
}

QString Table::effectiveName() const {
    return m_alias ? *m_alias : tableName();
}

QString Table::className() const {
    return QString::fromLatin1(specOf(m_kind).className);
}

std::optional<QString> Table::joinAlias() const {
    const char *alias = specOf(m_kind).alias;
    if (!alias)
        return std::nullopt;
    return QString::fromLatin1(alias);
}

QList<TableColumn> Table::columns() const {
    auto &columns = *m_columns;
    if (!columns) {
        auto built = std::make_unique<QList<TableColumn>>();
        const QString owner = effectiveName();
        for (const ColumnSpec &spec : specOf(m_kind).columns)
            built->append({spec.name, owner, spec.type, spec.constraint});
        columns = std::move(built);
    }
    return *columns;
}

TableColumn Table::column(const QString &name) const {
    for (const TableColumn &column : columns()) {
        if (column.name == name)
            return column;
    }
    throw ArgumentError(QStringLiteral("Table %1 has no column %2").arg(tableName(), name));
}

bool Table::hasColumn(const QString &name) const {
    for (const ColumnSpec &spec : specOf(m_kind).columns) {
        if (name == spec.name)
            return true;
    }
    return false;
}

QStringList Table::columnNames() const {
    QStringList names;
    for (const ColumnSpec &spec : specOf(m_kind).columns)
        names.append(spec.name);
    return names;
}

QStringList Table::tableConstraints() const {
    return specOf(m_kind).constraints;
}

Table Table::createAliased(const QString &alias) const {
    return Table(m_kind, m_database, alias);
}

QString Table::createStatement() const {
    QStringList parts;
    for (const ColumnSpec &spec : specOf(m_kind).columns)
        parts.append(TableColumn{spec.name, tableName(), spec.type, spec.constraint}.definition());
    parts += tableConstraints();
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"") + tableName() + QStringLiteral("\" (") +
           parts.join(QStringLiteral(", ")) + QStringLiteral(");");
}

Record Table::map(const SqlRow &row, const std::optional<QString> &prefix) const {
    // One key text reused for every column: a joined book is thousands of rows
    // of dozens of columns each.
    QString key = prefix ? *prefix + u'.' : QString();
    const qsizetype stem = key.size();
    QList<RecordValue> values;
    values.reserve(specOf(m_kind).columns.size());
    for (const ColumnSpec &spec : specOf(m_kind).columns) {
        try {
            key.truncate(stem);
            key += spec.name;
            values.append(convertStoredValue(row.value(key), spec.type));
        } catch (const AppError &error) {
            throw AppError(
                QStringLiteral("Column %1 of %2: %3").arg(spec.name, tableName(), error.message()));
        }
    }
    return Record(m_kind, std::move(values));
}

bool Table::operator==(const Table &other) const {
    return m_kind == other.m_kind && effectiveName() == other.effectiveName();
}

size_t qHash(const Table &table, size_t seed) {
    return qHashMulti(seed, table.effectiveName(), table.tableName());
}

QList<TableKind> allTableKinds() {
    return {TableKind::book,         TableKind::internalReadings, TableKind::updates,
            TableKind::internalDays, TableKind::responses,        TableKind::section,
            TableKind::subsection,   TableKind::internalSundays,  TableKind::bookContents};
}

Table aliasTable(const Table &table, const QString &alias) {
    return table.createAliased(alias);
}
