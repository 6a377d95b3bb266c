/*
 * Turns stored SQL values into checked, typed record fields and gives records their equality,
 * hash, JSON and text forms. A RecordReader finds the columns of its table in the first row it is
 * given, then sends each value through convertStoredValue, or through its date-time cache, and
 * hands the finished list to the Record constructor, which checks count and types again. Column
 * types and field names are built once per process and indexed by table kind, so they stay
 * parallel to the values of a record. Conversion failures surface as AppError, a wrong field list
 * as ArgumentError.
 */
#include "data/record.h"

#include "core/apperror.h"
#include "data/datetimecodec.h"

#include <QHash>

#include <cmath>

namespace {

// Lower camel case of a column name: underscores dropped, the letter after one
// raised, the first letter lowered ("simplified_chinese", "DayID", "_id").
QString fieldNameOf(const QString &column) {
    QString name;
    bool raise = false;
    for (QChar c : column) {
        if (c == u'_') {
            raise = true;
            continue;
        }
        name += raise ? c.toUpper() : c;
        raise = false;
    }
    // Done last, so that it also undoes the raise after a leading underscore: "_id" leaves the
    // loop as "Id" and becomes "id", while "DayID" becomes "dayID".
    if (!name.isEmpty())
        name[0] = name[0].toLower();
    return name;
}

// A null matches none of the types, so a caller that allows nulls has to test for them first, as
// the Record constructor does.
bool holdsType(const RecordValue &value, ColumnType type) {
    switch (type) {
    case ColumnType::integer:
        return std::holds_alternative<qint64>(value);
    case ColumnType::text:
        return std::holds_alternative<QString>(value);
    case ColumnType::real:
        return std::holds_alternative<double>(value);
    case ColumnType::dateTime:
        return std::holds_alternative<QDateTime>(value);
    }
    return false;
}

// Shortest text that reads back as the same double, with ".0" on whole numbers
// so that it still reads as a real.
QString realText(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // 3.0 is written as "3" and becomes "3.0"; 0.5 and 1e+30 already read as reals, and infinities
    // and NaN keep the text Qt gives them.
    if (std::isfinite(value) && !text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

// Text of any stored value but null. Blobs are decoded as UTF-8, so a text stored as a blob
// converts like one stored as text.
QString storedText(const SqlValue &value) {
    if (const auto *text = value.asText())
        return *text;
    if (const auto *blob = value.asBlob())
        return QString::fromUtf8(*blob);
    if (const auto *integer = value.asInt())
        return QString::number(*integer);
    // Dereferenced unchecked: with text, blob and integer ruled out, a value that is not null must
    // be a double. convertStoredValue returns early for null to keep this true.
    return realText(*value.asDouble());
}

// Being noreturn, it can end a branch of a function that returns a value, with no return after it.
[[noreturn]] void cannotConvert(const SqlValue &value, const char *what) {
    throw AppError(QStringLiteral("Cannot read %1 as %2").arg(value.toMessageText(), QLatin1String(what)));
}

// An optional sign and ASCII digits, within 64 bits; nothing else.
qint64 parseInteger(const QString &text, const SqlValue &value) {
    // The text is what gets parsed; the value goes along for the error message alone.
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        ++i;
    // Catches the empty text as well as a lone "-" or "+".
    if (i == text.size())
        cannotConvert(value, "an integer");
    // Accumulated as a negative number, whose range holds the minimum too.
    qint64 result = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            cannotConvert(value, "an integer");
        const int digit = c - u'0';
        // Tests before multiplying, as signed overflow is undefined. The division rounds toward
        // zero: at result -922337203685477580 the digit 8 gives the bound -922337203685477580 and
        // passes, reaching the minimum exactly, while 9 gives the bound -922337203685477579 and is
        // refused.
        if (result < (std::numeric_limits<qint64>::min() + digit) / 10)
            cannotConvert(value, "an integer");
        result = result * 10 - digit;
    }
    if (!negative) {
        // "9223372036854775808" without a minus sign gets here as the minimum, which has no
        // positive counterpart in 64 bits.
        if (result == std::numeric_limits<qint64>::min())
            cannotConvert(value, "an integer");
        result = -result;
    }
    return result;
}

// Reals lose their fraction toward zero (2.9 gives 2, -2.9 gives -2), but text is held to the
// strict form: "2.9" is refused.
qint64 toInteger(const SqlValue &value) {
    if (const auto *integer = value.asInt())
        return *integer;
    if (const auto *real = value.asDouble()) {
        const double truncated = std::trunc(*real);
        // -2^63 and 2^63 are exact doubles; NaN fails both comparisons.
        if (!(truncated >= -9223372036854775808.0 && truncated < 9223372036854775808.0))
            cannotConvert(value, "an integer");
        return static_cast<qint64>(truncated);
    }
    return parseInteger(storedText(value), value);
}

// The seed carries the hash of the fields before this one. A null passes it on unchanged, so two
// integer fields (null, 3) and (3, null) hash alike; equality still tells them apart.
size_t hashOf(const RecordValue &value, size_t seed) {
    return std::visit(
        [seed](const auto &held) -> size_t {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
                return seed;
            else
                return qHash(held, seed);
        },
        value);
}

QString textOf(const RecordValue &value) {
    if (const auto *integer = std::get_if<qint64>(&value))
        return QString::number(*integer);
    if (const auto *real = std::get_if<double>(&value))
        return realText(*real);
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    if (const auto *dateTime = std::get_if<QDateTime>(&value))
        return dateTime->toString(Qt::ISODateWithMs);
    return QStringLiteral("null");
}

// Every record checks its values against these; a table object would build
// its column list anew for each one.
const QList<ColumnType> &columnTypes(TableKind kind) {
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid. Indexing by int(kind) needs the kinds to be numbered from 0 without gaps.
    static const QList<QList<ColumnType>> types = [] {
        QList<QList<ColumnType>> all(allTableKinds().size());
        for (TableKind each : allTableKinds()) {
            const Table table(each);
            for (const TableColumn &column : table.columns())
                all[int(each)].append(column.type);
        }
        return all;
    }();
    return types[int(kind)];
}

} // namespace

// A default-constructed RecordValue holds std::monostate, so sizing the list is enough to make
// every field null.
Record::Record(TableKind kind) : m_kind(kind), m_values(Table(kind).columnNames().size()) {}

Record::Record(TableKind kind, QList<RecordValue> values) : m_kind(kind), m_values(std::move(values)) {
    const QList<ColumnType> &types = columnTypes(kind);
    // Comes before the type check, which uses positions in the type list to index the values.
    if (m_values.size() != types.size())
        throw ArgumentError(QStringLiteral("A %1 has %2 fields, not %3")
                                .arg(typeName(kind))
                                .arg(types.size())
                                .arg(m_values.size()));
    for (qsizetype i = 0; i < types.size(); ++i) {
        // Null is accepted whatever the column type; nothing is converted here, so an integer in a
        // real column is refused.
        if (!std::holds_alternative<std::monostate>(m_values[i]) && !holdsType(m_values[i], types[i]))
            throw ArgumentError(QStringLiteral("Field %1 of a %2 has the wrong type")
                                    .arg(fieldNames(kind)[i], typeName(kind)));
    }
}

// Gives nullopt both for a null and for a field of another type, without converting. The position
// must be in range, since QList::at merely asserts it; the three accessors below work the same
// way.
std::optional<qint64> Record::integer(qsizetype field) const {
    if (const auto *value = std::get_if<qint64>(&m_values.at(field)))
        return *value;
    return std::nullopt;
}

std::optional<QString> Record::text(qsizetype field) const {
    if (const auto *value = std::get_if<QString>(&m_values.at(field)))
        return *value;
    return std::nullopt;
}

std::optional<double> Record::real(qsizetype field) const {
    if (const auto *value = std::get_if<double>(&m_values.at(field)))
        return *value;
    return std::nullopt;
}

std::optional<QDateTime> Record::dateTime(qsizetype field) const {
    if (const auto *value = std::get_if<QDateTime>(&m_values.at(field)))
        return *value;
    return std::nullopt;
}

OrderedJson Record::toJson() const {
    // Keys are the raw column names, unlike toString, which uses the camel case field names. Nulls
    // get an explicit entry instead of being left out.
    const QStringList columns = Table(m_kind).columnNames();
    OrderedJson json = OrderedJson::object();
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        const RecordValue &value = m_values[i];
        if (const auto *integer = std::get_if<qint64>(&value))
            json.insert(columns[i], *integer);
        else if (const auto *real = std::get_if<double>(&value))
            json.insert(columns[i], *real);
        else if (const auto *text = std::get_if<QString>(&value))
            json.insert(columns[i], *text);
        else if (const auto *dateTime = std::get_if<QDateTime>(&value))
            json.insert(columns[i], dateTime->toMSecsSinceEpoch());
        else
            json.insert(columns[i], nullptr);
    }
    return json;
}

QString Record::toString() const {
    const QStringList &names = fieldNames(m_kind);
    QStringList fields;
    for (qsizetype i = 0; i < m_values.size(); ++i)
        fields.append(names[i] + QStringLiteral(": ") + textOf(m_values[i]));
    return typeName(m_kind) + u'(' + fields.join(QStringLiteral(", ")) + u')';
}

QString Record::typeName(TableKind kind) {
    switch (kind) {
    case TableKind::book:
        return QStringLiteral("BookData");
    case TableKind::internalReadings:
        return QStringLiteral("InternalReading");
    case TableKind::updates:
        return QStringLiteral("Update");
    case TableKind::internalDays:
        return QStringLiteral("InternalDay");
    case TableKind::responses:
        return QStringLiteral("Response");
    case TableKind::section:
        return QStringLiteral("SectionData");
    case TableKind::subsection:
        return QStringLiteral("SubsectionData");
    case TableKind::internalSundays:
        return QStringLiteral("InternalSunday");
    case TableKind::bookContents:
        return QStringLiteral("BookContent");
    }
    return {};
}

// Position i here names value i of a record of that kind; the Record constructor relies on this
// when it reports a field of the wrong type.
const QStringList &Record::fieldNames(TableKind kind) {
    static const QList<QStringList> names = [] {
        QList<QStringList> all(allTableKinds().size());
        for (TableKind each : allTableKinds()) {
            for (const QString &column : Table(each).columnNames())
                all[int(each)].append(fieldNameOf(column));
        }
        return all;
    }();
    return names[int(kind)];
}

bool Record::operator==(const Record &other) const {
    return this == &other || (m_kind == other.m_kind && m_values == other.m_values);
}

// Mixes in the same parts that operator== compares, kind first and then the fields in order, so
// that equal records hash equally.
size_t qHash(const Record &record, size_t seed) {
    size_t hash = qHash(int(record.kind()), seed);
    for (const RecordValue &value : record.values())
        hash = hashOf(value, hash);
    return hash;
}

RecordValue convertStoredValue(const SqlValue &value, ColumnType type) {
    if (value.isNull())
        return {};
    switch (type) {
    case ColumnType::integer:
        return toInteger(value);
    case ColumnType::text:
        return storedText(value);
    case ColumnType::real:
        // An integer in a real column is widened; beyond 2^53 it may be rounded to the nearest
        // double.
        if (const auto *integer = value.asInt())
            return double(*integer);
        if (const auto *real = value.asDouble())
            return *real;
        // Text and blobs end here even when they spell a number, such as "1.5".
        cannotConvert(value, "a real number");
    case ColumnType::dateTime:
        // Going through toInteger, seconds stored as digits in a text are accepted too.
        return DateTimeCodec::fromStoredSeconds(toInteger(value));
    }
    return {};
}

RecordReader::RecordReader(const Table &table, std::optional<QString> prefix)
    : m_kind(table.kind()), m_columns(table.columns()), m_prefix(std::move(prefix)) {}

void RecordReader::locate(const SqlRow &row) {
    // The first row fixes the positions, whether it came through holds or read. A reader must
    // therefore stay with one result: rows with another column order would be read from the wrong
    // places.
    if (!m_positions.isEmpty())
        return;
    QString key = m_prefix ? *m_prefix + u'.' : QString();
    const qsizetype stem = key.size();
    m_positions.reserve(m_columns.size());
    for (const TableColumn &column : m_columns) {
        // Reuses one buffer: with prefix "b" the stem is "b.", giving "b.id", then cut back to
        // "b." for the next name.
        key.truncate(stem);
        key += column.name;
        m_positions.append(row.position(key));
    }
}

bool RecordReader::holds(const SqlRow &row) {
    locate(row);
    const SqlValues &values = row.values();
    for (const qsizetype at : std::as_const(m_positions)) {
        if (at >= 0 && at < values.size() && !values[at].isNull())
            return true;
    }
    return false;
}

QDateTime RecordReader::dateTimeOf(const SqlValue &value) {
    const qint64 seconds = toInteger(value);
    const auto known = m_dateTimes.constFind(seconds);
    if (known != m_dateTimes.cend())
        return *known;
    // If this throws, nothing has been cached, so the same bad value fails again in the next row.
    QDateTime dateTime = DateTimeCodec::fromStoredSeconds(seconds);
    // Bounded, for a result whose every row has a time of its own.
    if (m_dateTimes.size() < 4096)
        m_dateTimes.insert(seconds, dateTime);
    return dateTime;
}

Record RecordReader::read(const SqlRow &row) {
    locate(row);
    const SqlValues &values = row.values();
    QList<RecordValue> fields;
    fields.reserve(m_columns.size());
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const qsizetype at = m_positions[i];
        const TableColumn &column = m_columns[i];
        if (at < 0 || at >= values.size() || values[at].isNull()) {
            // Adds a null, so that fields[i] keeps matching column i.
            fields.emplaceBack();
            continue;
        }
        try {
            if (column.type == ColumnType::dateTime)
                fields.emplaceBack(dateTimeOf(values[at]));
            else
                fields.append(convertStoredValue(values[at], column.type));
        } catch (const AppError &error) {
            // Adds the column and table, which the conversion itself does not know.
            throw AppError(QStringLiteral("Column %1 of %2: %3")
                               .arg(column.name, Table(m_kind).tableName(), error.message()));
        }
        if (column.type != ColumnType::text)
            continue;
        // Lines often carry one text in several languages' columns.
        QString &text = std::get<QString>(fields.last());
        // Looks back through the fields already read; nulls and other types are skipped because
        // get_if gives no pointer for them.
        for (qsizetype earlier = 0; earlier < i; ++earlier) {
            const auto *other = std::get_if<QString>(&fields[earlier]);
            if (other && other->size() == text.size() && *other == text) {
                // QString is implicitly shared, so the assignment drops this text's own buffer and
                // refers to the earlier one.
                text = *other;
                break;
            }
        }
    }
    return Record(m_kind, std::move(fields));
}
