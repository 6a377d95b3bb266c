#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <variant>

// One SQLite value, as stored: null, 64-bit integer, double, text or blob.
class SqlValue {
public:
    SqlValue() = default;
    SqlValue(std::nullptr_t) {}
    SqlValue(int value) : m_value(static_cast<qint64>(value)) {}
    SqlValue(qint64 value) : m_value(value) {}
    SqlValue(double value) : m_value(value) {}
    SqlValue(const char *value) : m_value(QString::fromUtf8(value)) {}
    SqlValue(QString value) : m_value(std::move(value)) {}
    SqlValue(QByteArray value) : m_value(std::move(value)) {}

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    [[nodiscard]] const qint64 *asInt() const { return std::get_if<qint64>(&m_value); }
    [[nodiscard]] const double *asDouble() const { return std::get_if<double>(&m_value); }
    [[nodiscard]] const QString *asText() const { return std::get_if<QString>(&m_value); }
    [[nodiscard]] const QByteArray *asBlob() const { return std::get_if<QByteArray>(&m_value); }

    // For log lines and test messages.
    [[nodiscard]] QString toDebugString() const;
    // The same for error texts: a text or blob cut to an excerpt.
    [[nodiscard]] QString toMessageText() const;

    bool operator==(const SqlValue &other) const = default;

private:
    std::variant<std::monostate, qint64, double, QString, QByteArray> m_value;
};

using SqlValues = QList<SqlValue>;
