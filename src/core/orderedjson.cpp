/*
 * Turns JSON text into OrderedJson values and back without losing the order of object keys.
 * fromJson() hands the text to a recursive-descent reader that moves one position, m_at, forward
 * through it, and a failure at any level travels up as nullopt, so no partial value comes out.
 * toJson() walks the value with write(), which appends to a single string shared by the whole
 * recursion. Objects are plain vectors of pairs, so insert() adds at the end and member() searches
 * from the front.
 */
#include "core/orderedjson.h"

#include <QLocale>

#include <cmath>

namespace {

void writeString(QString &out, const QString &text) {
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\b':
            out += QLatin1String("\\b");
            break;
        case '\f':
            out += QLatin1String("\\f");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
}

// A reader of RFC 8259 JSON text that keeps the order of object keys.
class Reader {
public:
    // Keeps a reference, not a copy, so the text must outlive the reader; fromJson() uses the
    // reader up within one expression.
    explicit Reader(const QString &text) : m_text(text) {}

    // Requires the value to be the whole text apart from blanks around it. For "1 2" the value
    // ends at 1, the blank moves m_at to 2, and 2 is short of the size 3, so the result is
    // nullopt.
    std::optional<OrderedJson> document() {
        std::optional<OrderedJson> value = read(0);
        skipBlanks();
        if (!value || m_at != m_text.size())
            return std::nullopt;
        return value;
    }

private:
    // Deeper nesting is refused rather than risk the stack.
    static constexpr int maxDepth = 64;

    void skipBlanks() {
        while (m_at < m_text.size() && (m_text[m_at] == u' ' || m_text[m_at] == u'\t' ||
                                        m_text[m_at] == u'\n' || m_text[m_at] == u'\r'))
            ++m_at;
    }

    // Moves on only after a full match, so callers can try one word after another from the same
    // place. Near the end mid() gives a shorter view, which compares unequal, so no bounds check
    // is needed.
    bool take(QStringView word) {
        if (QStringView(m_text).mid(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    // Chooses the reader by the first character after blanks. The outermost value has depth 0 and
    // each container reads its contents one deeper, so a value at depth 65 is refused.
    std::optional<OrderedJson> read(int depth) {
        skipBlanks();
        if (m_at >= m_text.size() || depth > maxDepth)
            return std::nullopt;
        const QChar c = m_text[m_at];
        if (c == u'{')
            return readObject(depth);
        if (c == u'[')
            return readArray(depth);
        if (c == u'"') {
            std::optional<QString> text = readString();
            if (!text)
                return std::nullopt;
            return OrderedJson(std::move(*text));
        }
        if (take(u"true"))
            return OrderedJson(true);
        if (take(u"false"))
            return OrderedJson(false);
        if (take(u"null"))
            return OrderedJson();
        // What matched nothing above must be a number. A misspelt word such as "tru" fails there,
        // as it has no digits.
        return readNumber();
    }

    // Expects m_at on the opening brace and leaves it just past the closing one.
    std::optional<OrderedJson> readObject(int depth) {
        ++m_at;
        OrderedJson object = OrderedJson::object();
        skipBlanks();
        if (take(u"}"))
            return object;
        while (true) {
            skipBlanks();
            // Insisting on a quote here also refuses a comma before the closing brace, as in
            // {"a":1,}.
            if (m_at >= m_text.size() || m_text[m_at] != u'"')
                return std::nullopt;
            std::optional<QString> key = readString();
            skipBlanks();
            if (!key || !take(u":"))
                return std::nullopt;
            std::optional<OrderedJson> value = read(depth + 1);
            if (!value)
                return std::nullopt;
            // A repeated key is kept as a second field, in the text's order, and does not replace
            // the first.
            object.insert(*key, std::move(*value));
            skipBlanks();
            if (take(u"}"))
                return object;
            if (!take(u","))
                return std::nullopt;
        }
    }

    std::optional<OrderedJson> readArray(int depth) {
        ++m_at;
        OrderedJson array = OrderedJson::array();
        skipBlanks();
        if (take(u"]"))
            return array;
        while (true) {
            // After a comma this must find a value, so [1,] fails: the bracket reaches
            // readNumber(), which finds no digits.
            std::optional<OrderedJson> value = read(depth + 1);
            if (!value)
                return std::nullopt;
            array.append(std::move(*value));
            skipBlanks();
            if (take(u"]"))
                return array;
            if (!take(u","))
                return std::nullopt;
        }
    }

    // Expects m_at on the opening quote and leaves it just past the closing one. Running out of
    // text before that quote gives nullopt.
    std::optional<QString> readString() {
        ++m_at;
        QString text;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            if (c == u'"')
                return text;
            // JSON allows control characters in a string only as escapes, so a raw line break or
            // tab ends the reading.
            if (c.unicode() < 0x20)
                return std::nullopt;
            if (c != u'\\') {
                text += c;
                continue;
            }
            if (m_at >= m_text.size())
                return std::nullopt;
            switch (m_text[m_at++].unicode()) {
            case '"':
                text += u'"';
                break;
            case '\\':
                text += u'\\';
                break;
            case '/':
                text += u'/';
                break;
            case 'b':
                text += u'\b';
                break;
            case 'f':
                text += u'\f';
                break;
            case 'n':
                text += u'\n';
                break;
            case 'r':
                text += u'\r';
                break;
            case 't':
                text += u'\t';
                break;
            case 'u': {
                // A surrogate pair arrives as two escapes, kept as the two code units.
                bool ok = false;
                const ushort unit = QStringView(m_text).mid(m_at, 4).toUShort(&ok, 16);
                if (!ok || m_at + 4 > m_text.size())
                    return std::nullopt;
                m_at += 4;
                text += QChar(unit);
                break;
            }
            default:
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Checks the JSON grammar by hand first, since the Qt conversions accept a wider range of
    // spellings, then converts the span it walked over.
    std::optional<OrderedJson> readNumber() {
        const qsizetype start = m_at;
        bool whole = true;
        if (m_at < m_text.size() && m_text[m_at] == u'-')
            ++m_at;
        const auto digits = [this] {
            const qsizetype from = m_at;
            while (m_at < m_text.size() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9')
                ++m_at;
            return m_at - from;
        };
        const qsizetype integerStart = m_at;
        const qsizetype integerDigits = digits();
        // A leading zero may only stand alone: "0" and "-0.5" pass, "01" has two integer digits
        // and is refused. integerStart lies after the sign, so the sign does not hide the zero.
        if (integerDigits == 0 || (integerDigits > 1 && m_text[integerStart] == u'0'))
            return std::nullopt;
        if (m_at < m_text.size() && m_text[m_at] == u'.') {
            ++m_at;
            whole = false;
            if (digits() == 0)
                return std::nullopt;
        }
        if (m_at < m_text.size() && (m_text[m_at] == u'e' || m_text[m_at] == u'E')) {
            ++m_at;
            // A fraction or an exponent makes the number a double even when its value is whole, so
            // 1e2 is stored as 100.0 and not as an integer.
            whole = false;
            if (m_at < m_text.size() && (m_text[m_at] == u'+' || m_text[m_at] == u'-'))
                ++m_at;
            if (digits() == 0)
                return std::nullopt;
        }
        const QStringView number = QStringView(m_text).mid(start, m_at - start);
        bool ok = false;
        // An integer too big for 64 bits falls through to the double below: 9223372036854775807
        // stays exact, 9223372036854775808 does not fit and is read as a double.
        if (whole) {
            const qint64 integer = number.toLongLong(&ok);
            if (ok)
                return OrderedJson(integer);
        }
        const double real = QLocale::c().toDouble(number, &ok);
        if (!ok)
            return std::nullopt;
        return OrderedJson(real);
    }

    const QString &m_text;
    qsizetype m_at = 0;
};

} // namespace

std::optional<OrderedJson> OrderedJson::fromJson(const QString &text) {
    return Reader(text).document();
}

OrderedJson OrderedJson::fromStrings(const QStringList &strings) {
    Array array;
    array.reserve(strings.size());
    for (const QString &s : strings)
        array.emplace_back(s);
    return OrderedJson(std::move(array));
}

// Searches from the front, so the cost grows with the number of fields. The pointer leads into
// this object's vector; a later insert() may move the fields and leave it dangling.
const OrderedJson *OrderedJson::member(QStringView key) const {
    const auto *fields = asObject();
    if (!fields)
        return nullptr;
    for (const auto &[name, value] : *fields) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

// Does not look for an existing key: inserting "a" twice writes both fields, and member() finds
// the first. On a value that is neither null nor an object std::get throws
// std::bad_variant_access.
OrderedJson &OrderedJson::insert(const QString &key, OrderedJson value) {
    if (isNull())
        m_value = Object{};
    std::get<Object>(m_value).emplace_back(key, std::move(value));
    return *this;
}

// Throws std::bad_variant_access, as insert() does, when the value is neither null nor an array.
OrderedJson &OrderedJson::append(OrderedJson value) {
    if (isNull())
        m_value = Array{};
    std::get<Array>(m_value).push_back(std::move(value));
    return *this;
}

QString OrderedJson::toJson() const {
    QString out;
    write(out);
    return out;
}

// Each alternative of the variant has a branch, and the final else is the object. A new
// alternative would land in that else, so it needs a branch of its own before it.
void OrderedJson::write(QString &out) const {
    std::visit(
        [&out](const auto &value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                out += QLatin1String("null");
            } else if constexpr (std::is_same_v<V, bool>) {
                out += value ? QLatin1String("true") : QLatin1String("false");
            } else if constexpr (std::is_same_v<V, qint64>) {
                out += QString::number(value);
            } else if constexpr (std::is_same_v<V, double>) {
                // JSON has no spelling for infinity or NaN, so such a number reads back as null.
                if (!std::isfinite(value))
                    out += QLatin1String("null"); // as JSON.stringify does
                else
                    out += QString::number(value, 'g', QLocale::FloatingPointShortest);
            } else if constexpr (std::is_same_v<V, QString>) {
                writeString(out, value);
            } else if constexpr (std::is_same_v<V, Array>) {
                out += u'[';
                for (std::size_t i = 0; i < value.size(); ++i) {
                    if (i)
                        out += u',';
                    value[i].write(out);
                }
                out += u']';
            } else {
                out += u'{';
                for (std::size_t i = 0; i < value.size(); ++i) {
                    if (i)
                        out += u',';
                    writeString(out, value[i].first);
                    out += u':';
                    value[i].second.write(out);
                }
                out += u'}';
            }
        },
        m_value);
}
