/*
 * Reads three text parameters and parses each on its own, so one unusable value leaves the other
 * ids intact.
 */
#include "reader/readerroute.h"

#include "core/booklinks.h"

ReaderRoute ReaderRoute::fromParameters(const QVariantMap &parameters) {
    const auto text = [&parameters](const char *key) {
        const QVariant value = parameters.value(QLatin1String(key));
        // An absent key gives an invalid QVariant, so the parsers run only on keys that exist.
        return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
    };
    ReaderRoute route;
    if (const auto book = text("bookSlug"))
        route.bookId = slugId(*book);
    if (const auto section = text("sectionSlug"))
        route.sectionId = slugId(*section);
    if (const auto line = text("lineID"))
        route.lineId = decimalId(*line);
    return route;
}
