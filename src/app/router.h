#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

// The screens behind the routes.
enum class Screen { home, introduction, settings, reader, signIn, signUp, forgotPassword };

struct Route {
    QString pattern; // "/book/:bookSlug" and the like; ":name" is a path parameter
    Screen screen;
};

// A location matched against the route table.
struct RouteMatch {
    Route route;
    // The location as the navigation stack compares it: the path without an
    // ignored empty last segment, then the query as it was given.
    QString location;
    // The query keys, then the path parameters over them (decoded texts).
    QVariantMap parameters;
};

// The route table and the matching of a location against it. Matching is a pure
// function of the text: a location from a link is only ever compared with the
// table, never used as a path, a query or a command.
class Router {
public:
    // In matching order: the longer book route before the shorter one.
    [[nodiscard]] static const QList<Route> &routes();

    // The route of a location such as "/book/12-psalms/3-matins?lineID=7", or
    // nothing when no route of the table has that shape.
    [[nodiscard]] static std::optional<RouteMatch> match(const QString &location);

    // The page that shows a screen.
    [[nodiscard]] static QUrl pageOf(Screen screen);
};
