#pragma once

#include "l10n/message.h"

#include <QString>

#include <optional>

// The checks of the account screens' fields. Each gives the message to show
// under the field, or none when the text is valid. The screens run them only
// when their main button is pressed.

// Not empty and shaped like user@example.com: word characters (ASCII only), "."
// and "-" before the "@"; dot-separated labels after it, the last at least two
// long.
[[nodiscard]] std::optional<Message> validateEmail(const QString &email);
// At least 8 characters (UTF-16 code units) on one line, at least one capital
// A to Z and one of ! @ # $ & * ~.
[[nodiscard]] std::optional<Message> validatePassword(const QString &password);
// Not empty and equal to the password as it stands now.
[[nodiscard]] std::optional<Message> validateConfirmation(const QString &confirmation,
                                                          const QString &password);
