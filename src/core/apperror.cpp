#include "core/apperror.h"

AppError::AppError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

QString errorText(const std::exception &error) {
    if (const auto *app = dynamic_cast<const AppError *>(&error))
        return app->message();
    return QString::fromUtf8(error.what());
}

QString excerpt(const QString &text) {
    if (text.size() <= maxExcerptLength)
        return text;
    return text.left(maxExcerptLength) + QStringLiteral("… (%1 characters)").arg(text.size());
}
