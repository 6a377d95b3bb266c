#pragma once

#include "core/orderedjson.h"
#include "data/response.h"
#include "reader/readersection.h"
#include "settings/role.h"

#include <QPointer>
#include <QString>

#include <optional>

class ReaderController;

// Marks a line whose stored season column holds a value; the value itself is
// not kept, as nothing reads it.
struct LineSeason {
    bool operator==(const LineSeason &) const = default;
};

// One line of the open book: a stored line, a section heading the reader adds,
// or a verse of a reading. Never changed once made; its section object is
// shared (see SharedReaderSection) and only that object's first line changes.
class BookLine {
public:
    // The values initBookLine takes by name, each none unless given:
    // initBookLine(texts, Role::priest, {.lineId = 12, .section = section}).
    struct Options {
        std::optional<qint64> lineId{};
        std::optional<LineSeason> season{};
        std::optional<qint64> chapter{};
        std::optional<qint64> verse{};
        SharedReaderSection section{};
        // None: the registered controller, registered now when there is none.
        // Whoever makes the thousands of lines of a book resolves it once and
        // passes it here instead of looking it up per line.
        ReaderController *readerController = nullptr;
    };

    [[nodiscard]] std::optional<qint64> lineId() const { return m_lineId; }
    // None for a stored role number of none or 0.
    [[nodiscard]] std::optional<Role> role() const { return m_role; }
    [[nodiscard]] std::optional<LineSeason> season() const { return m_season; }
    [[nodiscard]] const SharedReaderSection &section() const { return m_section; }
    [[nodiscard]] const std::optional<Response> &response() const { return m_response; }
    [[nodiscard]] std::optional<qint64> chapter() const { return m_chapter; }
    // None or 0: the line shows no verse number.
    [[nodiscard]] std::optional<qint64> verse() const { return m_verse; }
    // The holder of the transliterators; none once the registry has been cleared.
    [[nodiscard]] ReaderController *readerController() const;

private:
    friend BookLine initBookLine(std::optional<Response> response, std::optional<Role> role,
                                 BookLine::Options options);
    BookLine(std::optional<Response> response, std::optional<Role> role, Options options);

    std::optional<qint64> m_lineId;
    std::optional<Role> m_role;
    std::optional<LineSeason> m_season;
    SharedReaderSection m_section;
    std::optional<Response> m_response;
    std::optional<qint64> m_chapter;
    std::optional<qint64> m_verse;
    QPointer<ReaderController> m_readerController;
};

[[nodiscard]] BookLine initBookLine(std::optional<Response> response, std::optional<Role> role,
                                    BookLine::Options options = {});

// The role of a stored role number: none for none and 0. Throws ArgumentError
// for a number outside 0..14, which names no role.
[[nodiscard]] std::optional<Role> lineRoleOf(std::optional<qint64> number);

// The line's text for a language column (a langKey: "english", "coptic-t", ...):
// none when the line has no such text or it is empty; for "arabic-t" and
// "coptic-t" the Arabic or Coptic text transliterated, none when no
// transliterator serves the column; "language not supported" for a name that
// is no column.
[[nodiscard]] std::optional<QString> lineText(const BookLine &line, const QString &column);

// "line_id", "role" (the role's name), "season" (an empty object when marked),
// "section" and "response" (their maps of columns), and "updated_at", always null.
[[nodiscard]] OrderedJson lineToJson(const BookLine &line);
