#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The book links that the application reads and writes: the reader reads its
// book, section and line from a link's route, the copy-link actions write
// them, and the link handler parses incoming ones. They share these rules.

// A record id as links write it: decimal digits only, small enough for a 64-bit
// integer; none for anything else (a sign, blanks, letters, an empty text).
[[nodiscard]] std::optional<qint64> decimalId(QStringView text);

// The id of a slug ("12-Holy-Week" gives 12): the text before its first "-",
// or the whole slug when it has none, read by decimalId.
[[nodiscard]] std::optional<qint64> slugId(QStringView slug);

// The path of a link to a book, a section of it or one line, such as
// "/book/12-Holy-Week/3-Matins/?lineID=15". Throws ArgumentError "ID is required"
// without a book id; a section title without a section id is ignored.
[[nodiscard]] QString buildBookLinkPath(std::optional<qint64> bookId,
                                        const std::optional<QString> &bookTitle = {},
                                        std::optional<qint64> sectionId = {},
                                        const std::optional<QString> &sectionTitle = {},
                                        std::optional<qint64> lineId = {});

// The slug text of a title: "Holy  Week!" gives "Holy-Week".
[[nodiscard]] QString slugText(const QString &title);
// The steps of it that every slug takes: each space becomes "-", only letters,
// digits (in the Unicode sense) and "-" stay, each run of "-" becomes one. The
// blanks at the ends are not removed first, nor a "-" at the end afterwards.
[[nodiscard]] QString slugCharacters(QString text);

// The web application's base address (one trailing "/" dropped) and the path.
[[nodiscard]] QString absoluteAppLink(const QString &path);
