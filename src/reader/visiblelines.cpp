/*
 * Turns a book's full list of lines and views into what the reader shows, and answers questions
 * about positions in it. VisibilityFilter::of() reads the settings once, visibleLineViews()
 * filters with that snapshot, and assignRoleLabels() then marks the kept rows. Rows refer to views
 * by index into the full list, so they hold only as long as that list is unchanged.
 */
#include "reader/visiblelines.h"

#include "settings/settingscontroller.h"

namespace {

std::optional<qint64> sectionIdOf(const BookLine &line) {
    return line.section() ? line.section()->id() : std::nullopt;
}

bool hasReadingRequest(const BookLine &line) {
    const auto &texts = line.response();
    return texts && texts->bibleReference() && !texts->bibleReference()->isEmpty();
}

bool isCongregation(std::optional<Role> role) {
    return role == Role::congregationNorth || role == Role::congregationSouth;
}

} // namespace

VisibilityFilter VisibilityFilter::of(const SettingsController &settings, std::optional<qint64> bookId) {
    VisibilityFilter filter;
    filter.bookId = bookId;
    for (const auto &[role, visible] : settings.roleVisibility().entries()) {
        if (!visible)
            filter.hiddenRoles.append(role);
    }
    if (bookId) {
        // Collapsed sections are stored as "book_section". For book 2 the key "2_15" gives section
        // 15, while "21_15" fails the prefix test because the underscore is part of it.
        const QString prefix = QString::number(*bookId) + u'_';
        for (const QString &key : settings.collapsedSections()) {
            bool ok = false;
            // ok stays false for a foreign prefix and for a remainder that is not entirely a
            // number, so the 0 of either case is never inserted.
            const qint64 section = key.startsWith(prefix) ? key.mid(prefix.size()).toLongLong(&ok) : 0;
            if (ok)
                filter.collapsedSections.insert(section);
        }
    }
    return filter;
}

QList<VisibleRow> visibleLineViews(const QList<ReaderLineView> &all, const VisibilityFilter &filter) {
    QList<VisibleRow> rows;
    rows.reserve(all.size());
    for (qsizetype i = 0; i < all.size(); ++i) {
        const ReaderLineView &view = all[i];
        const std::optional<qint64> section = sectionIdOf(view.line);
        if (!section)
            continue;
        // A heading passes this test even when its section is collapsed, so the section keeps a
        // row in the list.
        if (!view.isSectionHeading && filter.collapsedSections.contains(*section))
            continue;
        if (view.line.role() && filter.hiddenRoles.contains(*view.line.role()))
            continue;
        rows.append({i, false});
    }
    // Labels come after filtering because they depend on the neighbours that remain: with roles A,
    // B, A and B hidden, the second A follows the first and counts as no change.
    assignRoleLabels(all, rows, filter.bookId);
    return rows;
}

void assignRoleLabels(const QList<ReaderLineView> &all, QList<VisibleRow> &rows,
                      std::optional<qint64> bookId) {
    const bool labelsAllowed = bookId != bookWithoutRoleLabels;
    std::optional<Role> remembered;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const BookLine &line = all[rows[i].source].line;
        const std::optional<Role> role = line.role();
        bool roleChange = true;
        if (remembered && remembered == role) {
            roleChange = false;
        } else if (isCongregation(remembered) && isCongregation(role)) {
            // remembered is left as it is here, so North, South, North is one run with a change
            // only at its first row. A row without a role goes to the branch below and clears
            // remembered, which makes the next role a change again.
            roleChange = false;
        } else {
            remembered = role;
        }
        // Looks at the previous kept row, not the previous line of the book. Consecutive readings
        // each get a label this way, even when the role stays the same.
        const bool bibleRun =
            i > 0 && hasReadingRequest(all[rows[i - 1].source].line) && hasReadingRequest(line);
        rows[i].showRoleLabel = (roleChange || bibleRun) && role != Role::comment && labelsAllowed;
    }
}

QList<SharedReaderSection> collectSections(const QList<BookLine> &lines, SettingsController &settings,
                                           qint64 bookId) {
    QList<SharedReaderSection> sections;
    std::optional<qint64> runSection;
    std::optional<qint64> runFirstLine;
    for (const BookLine &line : lines) {
        const SharedReaderSection &section = line.section();
        const std::optional<qint64> id = section ? section->id() : std::nullopt;
        // Runs are compared by id only. Sections in the order A, B, A give three entries, since A
        // starts a new run when it returns.
        if (id != runSection) {
            // A line without a section id ends the run before it but starts none.
            runSection = id;
            runFirstLine = line.lineId();
            if (!id)
                continue;
            section->setFirstLineId(runFirstLine);
            sections.append(section);
            // The check comes first because toggling a section that is already collapsed would
            // open it.
            if (section->isCollapsed() == 1 && !settings.isSectionCollapsed(bookId, *id))
                settings.toggleSection(bookId, *id);
        } else if (section) {
            // Lines of one run may carry separate section objects, so the run's first line id is
            // set through every line and not just the first.
            section->setFirstLineId(runFirstLine);
        }
    }
    return sections;
}

std::optional<qsizetype> initialIndexOf(const QList<ReaderLineView> &visible, const ReaderRoute &route) {
    if (!route.lineId && !route.sectionId)
        return std::nullopt;
    for (qsizetype i = 0; i < visible.size(); ++i) {
        const BookLine &line = visible[i].line;
        // A line id takes precedence: when the route has both, the section is not tried as a
        // fallback, and a line that is not shown leads to 0.
        if (route.lineId ? line.lineId() == route.lineId : sectionIdOf(line) == route.sectionId)
            return i;
    }
    return 0;
}

SharedReaderSection currentSectionOf(const QList<ReaderLineView> &visible, qsizetype first, qsizetype last) {
    if (first < 0)
        return {};
    // With rows 3 to 5 and a heading at 3, the answer is the section of row 4. A last beyond the
    // list is cut off by the size test.
    for (qsizetype i = first; i <= last && i < visible.size(); ++i) {
        if (!visible[i].isSectionHeading)
            return visible[i].line.section();
    }
    return {};
}

double readingProgressOf(qsizetype last, qsizetype count) {
    if (last <= 0 || count <= 0)
        return 0.0;
    // last is an index, hence the + 1: last 9 of count 40 gives 0.25. The cap covers a last at or
    // beyond count.
    return std::min(1.0, double(last + 1) / double(count));
}

std::optional<qsizetype> firstRowOfSection(const QList<ReaderLineView> &visible,
                                           const ReaderSection &section) {
    for (qsizetype i = 0; i < visible.size(); ++i) {
        const SharedReaderSection &own = visible[i].line.section();
        // Compares the sections themselves and not their pointers, so a separate but equal object
        // matches too.
        if (own && *own == section)
            return i;
    }
    return std::nullopt;
}
