#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

// A JSON value whose objects keep their keys in insertion order. The content
// server's payloads depend on key order, which QJsonObject does not keep.
class OrderedJson {
public:
    using Array = std::vector<OrderedJson>;
    using Object = std::vector<std::pair<QString, OrderedJson>>;

    OrderedJson() = default; // null
    OrderedJson(std::nullptr_t) {}
    OrderedJson(bool value) : m_value(value) {}
    OrderedJson(int value) : m_value(static_cast<qint64>(value)) {}
    OrderedJson(qint64 value) : m_value(value) {}
    OrderedJson(double value) : m_value(value) {}
    OrderedJson(const char *value) : m_value(QString::fromUtf8(value)) {}
    OrderedJson(QString value) : m_value(std::move(value)) {}
    OrderedJson(Array value) : m_value(std::move(value)) {}
    OrderedJson(Object value) : m_value(std::move(value)) {}

    // The value of a JSON text, objects keeping their keys in the text's order;
    // none when the text is not one JSON value. Whole numbers that fit 64 bits
    // read as integers, so that what toJson() wrote reads back equal.
    static std::optional<OrderedJson> fromJson(const QString &text);

    static OrderedJson object() { return OrderedJson(Object{}); }
    static OrderedJson array() { return OrderedJson(Array{}); }
    static OrderedJson fromStrings(const QStringList &strings);

    // Appends a key to an object (a null value becomes an object first).
    OrderedJson &insert(const QString &key, OrderedJson value);
    // Appends an item to an array (a null value becomes an array first).
    OrderedJson &append(OrderedJson value);

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    [[nodiscard]] const Object *asObject() const { return std::get_if<Object>(&m_value); }
    [[nodiscard]] const Array *asArray() const { return std::get_if<Array>(&m_value); }
    [[nodiscard]] const QString *asString() const { return std::get_if<QString>(&m_value); }
    [[nodiscard]] const qint64 *asInteger() const { return std::get_if<qint64>(&m_value); }
    // The value under the first such key of an object; nullptr when there is none.
    [[nodiscard]] const OrderedJson *member(QStringView key) const;

    // Compact JSON text, as JSON.stringify writes it: no blanks, non-ASCII text
    // kept as is, numbers in their shortest round-trip form.
    [[nodiscard]] QString toJson() const;

    bool operator==(const OrderedJson &other) const = default;

private:
    void write(QString &out) const;
    std::variant<std::monostate, bool, qint64, double, QString, Array, Object> m_value;
};
