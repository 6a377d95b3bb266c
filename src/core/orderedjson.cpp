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

} // namespace

OrderedJson OrderedJson::fromStrings(const QStringList &strings) {
    Array array;
    array.reserve(strings.size());
    for (const QString &s : strings)
        array.emplace_back(s);
    return OrderedJson(std::move(array));
}

OrderedJson &OrderedJson::insert(const QString &key, OrderedJson value) {
    if (isNull())
        m_value = Object{};
    std::get<Object>(m_value).emplace_back(key, std::move(value));
    return *this;
}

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
