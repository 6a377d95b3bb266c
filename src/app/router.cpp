/*
 * Resolves a location text to a screen, its parameters and a normalised location. match() cuts the
 * text at the first "?", splits the path into decoded segments and tries the table's patterns in
 * order; the first that fits wins. Patterns go through the same pathSegments() as locations, so
 * both sides are split alike. pageOf() then gives the QML file for the matched screen.
 */
#include "app/router.h"

#include "core/qmlmodule.h"

#include <QUrlQuery>

namespace {

QList<QString> pathSegments(QStringView path) {
    // "/" is the root with no segments; "/book/12-x/" ends in one empty segment,
    // which the book links that we build ourselves carry, so it is dropped.
    QList<QString> segments;
    // Split before decoding, so an encoded slash stays inside its segment: "/book/a%2Fb" gives
    // "book" and "a/b", not three segments.
    const auto parts = path.mid(1).split(u'/');
    for (const auto &part : parts)
        segments.append(QUrl::fromPercentEncoding(part.toUtf8()));
    if (!segments.isEmpty() && segments.last().isEmpty())
        segments.removeLast();
    return segments;
}

bool matchSegments(const QString &pattern, const QList<QString> &segments, QVariantMap &parameters) {
    const QList<QString> wanted = pathSegments(pattern);
    if (wanted.size() != segments.size())
        return false;
    // Collected apart, so a pattern that fails halfway leaves the caller's parameters untouched.
    QVariantMap found;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        if (wanted[i].startsWith(u':')) {
            // Only one empty last segment is dropped earlier, so "/book//" still arrives here with
            // an empty slug and is refused.
            if (segments[i].isEmpty())
                return false;
            found.insert(wanted[i].mid(1), segments[i]);
        } else if (wanted[i] != segments[i]) {
            return false;
        }
    }
    // Inserting the map overwrites equal keys, so the path wins over the query:
    // "/book/12-x?bookSlug=9" gives "12-x" for bookSlug.
    parameters.insert(found);
    return true;
}

} // namespace

const QList<Route> &Router::routes() {
    static const QList<Route> table{
        {QStringLiteral("/"), Screen::home},
        {QStringLiteral("/introduction"), Screen::introduction},
        {QStringLiteral("/settings"), Screen::settings},
        {QStringLiteral("/book"), Screen::reader},
        {QStringLiteral("/book/:bookSlug/:sectionSlug"), Screen::reader},
        {QStringLiteral("/book/:bookSlug"), Screen::reader},
        {QStringLiteral("/signIn"), Screen::signIn},
        {QStringLiteral("/signUp"), Screen::signUp},
        {QStringLiteral("/forgotPassword"), Screen::forgotPassword},
    };
    return table;
}

std::optional<RouteMatch> Router::match(const QString &location) {
    if (!location.startsWith(u'/'))
        return std::nullopt;
    const qsizetype queryStart = location.indexOf(u'?');
    const QStringView path = QStringView(location).left(queryStart < 0 ? location.size() : queryStart);
    const QString query = queryStart < 0 ? QString() : location.mid(queryStart + 1);
    const QList<QString> segments = pathSegments(path);

    QVariantMap queryParameters;
    const QUrlQuery items(query);
    for (const auto &[key, value] : items.queryItems(QUrl::FullyDecoded)) {
        // The first of a repeated key counts: "?lineID=7&lineID=8" keeps 7.
        if (!queryParameters.contains(key))
            queryParameters.insert(key, value);
    }

    for (const Route &route : routes()) {
        QVariantMap parameters = queryParameters;
        if (!matchSegments(route.pattern, segments, parameters))
            continue;
        // Built from the path as written, not from the decoded segments: "/book/12-x/?lineID=7"
        // becomes "/book/12-x?lineID=7", but two encodings of one path remain different locations.
        // The size check keeps the root "/" from becoming empty.
        QString canonical = path.toString();
        if (canonical.size() > 1 && canonical.endsWith(u'/'))
            canonical.chop(1);
        if (queryStart >= 0)
            canonical += QLatin1Char('?') + query;
        return RouteMatch{route, canonical, parameters};
    }
    return std::nullopt;
}

QUrl Router::pageOf(Screen screen) {
    const auto page = [](const char *name) {
        return qmlModuleFile(u"Velmora.App", QStringLiteral("pages/%1.qml").arg(QLatin1String(name)));
    };
    switch (screen) {
    case Screen::home:
        return page("HomeScreen");
    case Screen::introduction:
        return page("IntroductionScreen");
    case Screen::settings:
        return page("SettingsScreen");
    case Screen::reader:
        return page("ReaderPage");
    case Screen::signIn:
        return page("SignInScreen");
    case Screen::signUp:
        return page("SignUpScreen");
    case Screen::forgotPassword:
        return page("ForgotPasswordScreen");
    }
    return {};
}
