#pragma once

#include "reader/bookline.h"
#include "reader/readerlineview.h"
#include "reader/readerroute.h"
#include "settings/role.h"

#include <QList>
#include <QSet>

#include <optional>

class SettingsController;

// The book whose lines never show role labels.
inline constexpr qint64 bookWithoutRoleLabels = 29;

// One row of the reader's visible list: the index of its view among all the
// book's views, and whether it shows its role label.
struct VisibleRow {
    qsizetype source = 0;
    bool showRoleLabel = false;
    bool operator==(const VisibleRow &other) const = default;
};

// What decides which of a book's views are shown, taken from the settings.
struct VisibilityFilter {
    std::optional<qint64> bookId;
    // The roles whose visibility entry is false.
    QList<Role> hiddenRoles;
    // The ids of the open book's collapsed sections.
    QSet<qint64> collapsedSections;

    [[nodiscard]] static VisibilityFilter of(const SettingsController &settings,
                                             std::optional<qint64> bookId);
};

// The views to show, in book order: every heading of a section with an id, and
// every other view whose section has an id and is not collapsed; then without
// the views of hidden roles (headings are sectionTitle); with their role labels.
[[nodiscard]] QList<VisibleRow> visibleLineViews(const QList<ReaderLineView> &all,
                                                 const VisibilityFilter &filter);

// Sets each kept row's role-label flag: shown where the role changes (the two
// congregation sides count as one role) or a run of reading-request lines goes
// on, never for a comment and never in the book without role labels.
void assignRoleLabels(const QList<ReaderLineView> &all, QList<VisibleRow> &rows,
                      std::optional<qint64> bookId);

// The book's sections, one per run of consecutive lines of a section with an
// id, in line order. Every line's section learns the line id that starts its run.
// A section stored as collapsed (is_collapsed 1) that is not collapsed yet is
// collapsed now, so it starts collapsed each time its book is opened.
[[nodiscard]] QList<SharedReaderSection> collectSections(const QList<BookLine> &lines,
                                                         SettingsController &settings, qint64 bookId);

// Where the list starts: the first visible view of the route's line (a heading
// carries its section's first line id), else of its section; 0 when that is not
// shown; none when the route names neither.
[[nodiscard]] std::optional<qsizetype> initialIndexOf(const QList<ReaderLineView> &visible,
                                                      const ReaderRoute &route);

// The section of the first view in rows first..last that is not a heading;
// none when there is none.
[[nodiscard]] SharedReaderSection currentSectionOf(const QList<ReaderLineView> &visible, qsizetype first,
                                                   qsizetype last);

// How far the reader has read: 0 while the last visible row is the first one,
// else (last + 1) of count.
[[nodiscard]] double readingProgressOf(qsizetype last, qsizetype count);

// The first visible view whose section is this one (its heading, or its first
// line when headings are hidden); none when no view of it is shown.
[[nodiscard]] std::optional<qsizetype> firstRowOfSection(const QList<ReaderLineView> &visible,
                                                         const ReaderSection &section);
