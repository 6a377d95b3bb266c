/*
 * Builds a reader line from its texts, role and options, and derives its shown text and its JSON
 * form. The line has no setters, so whatever it needs must be passed to initBookLine. lineText
 * goes from a column name to an accessor in a static table, then to the line's response, and for a
 * column ending in "-t" on to the controller's transliterator. lineRoleOf turns a stored number
 * into the role such a line takes.
 */
#include "reader/bookline.h"

#include "core/apperror.h"
#include "data/languagecolumns.h"
#include "reader/readercontroller.h"

#include <QHash>

namespace {

using TextOf = std::optional<QString> (Response::*)() const;

// A column is named by its language's key, which is the field's own name.
#define VELMORA_SOURCE_TEXT(field, Field, column, code) {QStringLiteral(#field), &Response::field},

// The text each column shows; a transliterated column shares its source's.
const QHash<QString, TextOf> &sourceTexts() {
    // Built on the first call and shared afterwards. The "-t" entries stand apart from the
    // macro's, so another transliterated column needs its own entry here as well as the ending
    // that lineText tests for.
    static const QHash<QString, TextOf> sources{{QStringLiteral("arabic-t"), &Response::arabic},
                                                {QStringLiteral("coptic-t"), &Response::coptic},
                                                VELMORA_LANGUAGE_COLUMNS(VELMORA_SOURCE_TEXT)};
    return sources;
}

#undef VELMORA_SOURCE_TEXT

template <class T> OrderedJson jsonOf(const std::optional<T> &value) {
    return value ? OrderedJson(*value) : OrderedJson();
}

} // namespace

// The :: is needed: inside the class the bare name would find the member function, which returns
// the very pointer being set here.
BookLine::BookLine(std::optional<Response> response, std::optional<Role> role, Options options)
    : m_lineId(options.lineId), m_role(role), m_season(options.season), m_section(std::move(options.section)),
      m_response(std::move(response)), m_chapter(options.chapter), m_verse(options.verse),
      m_readerController(options.readerController ? options.readerController : ::readerController()) {}

ReaderController *BookLine::readerController() const {
    return m_readerController;
}

BookLine initBookLine(std::optional<Response> response, std::optional<Role> role, BookLine::Options options) {
    return BookLine(std::move(response), role, std::move(options));
}

std::optional<Role> lineRoleOf(std::optional<qint64> number) {
    if (!number || *number == 0)
        return std::nullopt;
    // The upper bound follows the enum, so divider must stay the role with the highest number.
    constexpr auto last = static_cast<qint64>(Role::divider);
    if (*number < 0 || *number > last)
        throw ArgumentError(
            QStringLiteral("Role number %1 is not in the inclusive range 0..%2").arg(*number).arg(last));
    return roleFromStored(*number);
}

std::optional<QString> lineText(const BookLine &line, const QString &column) {
    const auto source = sourceTexts().constFind(column);
    // Tested before the response, so an unknown column gives this message even for a line without
    // texts.
    if (source == sourceTexts().cend())
        return QStringLiteral("language not supported");
    if (!line.response())
        return std::nullopt;
    std::optional<QString> text = ((*line.response()).*(*source))();
    if (!text || text->isEmpty())
        return std::nullopt;
    if (!column.endsWith(QStringLiteral("-t")))
        return text;
    ReaderController *controller = line.readerController();
    // The controller is held by a QPointer, which turns null when the object is destroyed. A
    // transliterator with an empty column name counts as none.
    if (!controller || controller->transliteratorFor(column).column().isEmpty())
        return std::nullopt;
    return controller->transliteratedText(column, *text);
}

// Chapter and verse are not written.
OrderedJson lineToJson(const BookLine &line) {
    OrderedJson json = OrderedJson::object();
    json.insert(QStringLiteral("line_id"), jsonOf(line.lineId()));
    json.insert(QStringLiteral("role"), line.role() ? OrderedJson(roleName(*line.role())) : OrderedJson());
    json.insert(QStringLiteral("season"), line.season() ? OrderedJson::object() : OrderedJson());
    json.insert(QStringLiteral("section"), line.section() ? line.section()->toJson() : OrderedJson());
    json.insert(QStringLiteral("response"), line.response() ? line.response()->toJson() : OrderedJson());
    json.insert(QStringLiteral("updated_at"), nullptr);
    return json;
}
