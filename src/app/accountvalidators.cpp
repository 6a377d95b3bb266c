#include "app/accountvalidators.h"

#include <QRegularExpression>

#include <algorithm>

std::optional<Message> validateEmail(const QString &email) {
    // \w without Unicode properties is [A-Za-z0-9_]. The anchors are \A and \z,
    // so a final line break does not slip through as "$" would let it.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[\\w.\\-]+@([\\w\\-]+\\.)+[\\w\\-]{2,}")));
    if (email.isEmpty() || !pattern.match(email).hasMatch())
        return Message::EmailFormat;
    return std::nullopt;
}

std::optional<Message> validatePassword(const QString &password) {
    // The rule counts as a script-language pattern does without its Unicode
    // mode: "." is one UTF-16 code unit and matches no line terminator.
    const auto lineBreak = [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029';
    };
    const auto capital = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    const auto symbol = [](QChar c) { return QStringView(u"!@#$&*~").contains(c); };
    const bool valid = password.size() >= 8 && std::none_of(password.begin(), password.end(), lineBreak) &&
                       std::any_of(password.begin(), password.end(), capital) &&
                       std::any_of(password.begin(), password.end(), symbol);
    if (!valid)
        return Message::PasswordRule;
    return std::nullopt;
}

std::optional<Message> validateConfirmation(const QString &confirmation, const QString &password) {
    if (confirmation.isEmpty() || confirmation != password)
        return Message::NeedsToMatchPassword;
    return std::nullopt;
}
