/*
 * Turns a list of line views into model rows whose drawing data is computed on each read from the
 * stored views and one snapshot of the settings. A notification from the settings, the reader or
 * the catalog retakes the snapshot and then announces the affected roles, so a delegate that reads
 * them again gets fresh values. Edits change the views and their source indexes together, between
 * the begin and end signals. While a new visible list is merged in, count() and rowView() read two
 * lists joined at a moving seam, so a handler called midway sees consistent rows.
 */
#include "reader/lineviewmodel.h"

#include "l10n/localizations.h"
#include "reader/readercontroller.h"
#include "settings/fontregistry.h"
#include "settings/settingscontroller.h"

namespace {

// An empty optional gives an invalid QVariant, so an id of 0 still differs from no id.
QVariant optionalValue(const std::optional<qint64> &value) {
    return value ? QVariant(*value) : QVariant();
}

} // namespace

LineViewModel::LineViewModel(QObject *parent)
    : LineViewModel(settingsController(), readerController(), localizations(), fontRegistry(), parent) {}

LineViewModel::LineViewModel(SettingsController *settings, ReaderController *reader, Localizations *l10n,
                             const FontRegistry *fonts, QObject *parent)
    : QAbstractListModel(parent), m_settingsController(settings), m_reader(reader), m_l10n(l10n),
      m_fonts(fonts), m_settings(LineViewSettings::of(*settings, fonts)) {
    // The initialiser list has already taken a snapshot, so rows can be computed before any
    // notification arrives.
    connectSources();
}

void LineViewModel::connectSources() {
    SettingsController *settings = m_settingsController;
    // With this as the context, each connection ends with the model. The roles are captured by
    // value because the slot outlives this call.
    const auto on = [this](auto *source, auto signal, QList<int> roles) {
        connect(source, signal, this, [this, roles] { restyle(roles); });
    };
    const QList<int> styled{CellsRole, RoleLabelRole, HeadingRole};
    on(settings, &SettingsController::fontSizeChanged, styled);
    on(settings, &SettingsController::roleColorsChanged, styled);
    on(settings, &SettingsController::roleVisibilityChanged, {RoleLabelRole});
    on(settings, &SettingsController::mainLanguageChanged,
       {CellsRole, RoleLabelRole, HeadingRole, AccessibleTextRole});
    on(settings, &SettingsController::languagesChanged, {CellsRole, AccessibleTextRole});
    on(settings, &SettingsController::collapseMissingColumnsChanged, {CellsRole});
    on(settings, &SettingsController::showLangDividerChanged, {CellsRole});
    on(settings, &SettingsController::collapsedSectionsChanged, {HeadingRole});
    // The collapsed state is looked up under the open book's id, so opening another book can
    // change the headings.
    on(m_reader.data(), &ReaderController::currentBookIdChanged, {HeadingRole});
    // The role names come from the catalog in force.
    on(m_l10n.data(), &Localizations::catalogChanged, {RoleLabelRole});
}

void LineViewModel::restyle(const QList<int> &roles) {
    // Taken even when there are no rows, since rows inserted later are computed from it. Once the
    // controller is gone, the last snapshot stays in use.
    if (m_settingsController)
        m_settings = LineViewSettings::of(*m_settingsController, m_fonts);
    if (count() == 0)
        return;
    emit dataChanged(index(0), index(count() - 1), roles);
}

int LineViewModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count();
}

int LineViewModel::count() const {
    // Mid-merge, 3 merged rows, 10 old ones and a seam at 6 make 3 + 10 - 6 = 7 rows.
    if (m_merging)
        return int(m_merged.size() + m_views.size() - m_mergeOldFrom);
    return int(m_views.size());
}

const ReaderLineView &LineViewModel::viewAt(int row) const {
    return rowView(row);
}

const ReaderLineView &LineViewModel::rowView(int row) const {
    if (!m_merging)
        return m_views.at(row);
    if (row < m_merged.size())
        return m_merged.at(row);
    // With 3 merged rows and the seam at 6, row 4 is the old view at 6 + 4 - 3 = 7.
    return m_views.at(m_mergeOldFrom + row - m_merged.size());
}

QVariant LineViewModel::data(const QModelIndex &index, int role) const {
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const ReaderLineView &view = rowView(index.row());
    switch (role) {
    case IsSectionHeadingRole:
        return view.isSectionHeading;
    case LineIdRole:
        return optionalValue(view.line.lineId());
    case SectionIdRole:
        return optionalValue(view.line.section() ? view.line.section()->id() : std::nullopt);
    case CellsRole:
        // Built anew on each call and not stored, which is why restyle() only has to replace the
        // snapshot and announce the role.
        return QVariant::fromValue(cellsAt(index.row()));
    case RoleLabelRole:
        return QVariant::fromValue(roleLabelAt(index.row()));
    case HeadingRole:
        return QVariant::fromValue(headingAt(index.row()));
    case AccessibleTextRole:
        return accessibleTextOf(view, m_settings);
    default:
        return {};
    }
}

QHash<int, QByteArray> LineViewModel::roleNames() const {
    return {
        {IsSectionHeadingRole, "isSectionHeading"},
        {LineIdRole, "lineId"},
        {SectionIdRole, "sectionId"},
        {CellsRole, "cells"},
        {RoleLabelRole, "roleLabel"},
        {HeadingRole, "heading"},
        {AccessibleTextRole, "accessibleText"},
    };
}

void LineViewModel::insertViews(int row, const QList<ReaderLineView> &views) {
    Q_ASSERT(row >= 0 && row <= count());
    if (views.isEmpty())
        return;
    beginInsertRows({}, row, row + int(views.size()) - 1);
    // One pass over the list, however many views come in.
    QList<ReaderLineView> merged;
    merged.reserve(m_views.size() + views.size());
    merged.append(m_views.cbegin(), m_views.cbegin() + row);
    merged.append(views);
    merged.append(m_views.cbegin() + row, m_views.cend());
    m_views = std::move(merged);
    // Keeps m_sources parallel to m_views; the -1 makes a later showVisibleRows() drop these rows.
    m_sources.insert(row, views.size(), -1);
    endInsertRows();
    emit countChanged();
}

void LineViewModel::removeViews(int row, int count) {
    Q_ASSERT(row >= 0 && count >= 0 && row + count <= this->count());
    if (count == 0)
        return;
    beginRemoveRows({}, row, row + count - 1);
    m_views.remove(row, count);
    m_sources.remove(row, count);
    endRemoveRows();
    emit countChanged();
}

void LineViewModel::setShowRoleLabel(int row, bool show) {
    Q_ASSERT(!m_merging);
    ReaderLineView &view = m_views[row];
    if (view.showRoleLabel == show)
        return;
    view.showRoleLabel = show;
    emit dataChanged(index(row), index(row), {RoleLabelRole});
}

void LineViewModel::setViews(const QList<ReaderLineView> &views) {
    removeViews(0, count());
    insertViews(0, views);
}

void LineViewModel::showVisibleRows(const QList<ReaderLineView> &all, const QList<VisibleRow> &rows) {
    Q_ASSERT(!m_merging);
    const int countBefore = count();
    const qsizetype oldCount = m_views.size();
    QList<qsizetype> sources;
    sources.reserve(rows.size());
    QList<int> relabelled;
    m_merged.clear();
    m_merged.reserve(rows.size());
    m_mergeOldFrom = 0;
    m_merging = true;
    const auto shown = [&rows, &all](qsizetype j) {
        ReaderLineView view = all.at(rows[j].source);
        view.showRoleLabel = rows[j].showRoleLabel;
        return view;
    };
    // The walk needs source indexes that ascend in both lists. Old sources 0, 1, 4 against new 1,
    // 2, 4: 0 is removed at row 0, 1 is kept, 2 is inserted at row 1 and 4 is kept.
    qsizetype i = 0;
    qsizetype j = 0;
    // An old row leaves when it has no source or comes before the next new one.
    const auto leaves = [&] { return m_sources[i] < 0 || j == rows.size() || m_sources[i] < rows[j].source; };
    while (i < oldCount || j < rows.size()) {
        if (i < oldCount && j < rows.size() && m_sources[i] == rows[j].source) {
            // The moved-from view is never read as a row: the seam passes it below before another
            // signal is emitted.
            ReaderLineView view = std::move(m_views[i]);
            if (view.showRoleLabel != rows[j].showRoleLabel) {
                view.showRoleLabel = rows[j].showRoleLabel;
                // This position is already the final row number, because later steps only append
                // to m_merged.
                relabelled.append(int(m_merged.size()));
            }
            m_merged.append(std::move(view));
            sources.append(rows[j].source);
            // The merged part gains one row and the old tail loses one, so the count stays the
            // same and a kept row needs no insert or remove signal.
            m_mergeOldFrom = ++i;
            ++j;
        } else if (i < oldCount && leaves()) {
            const qsizetype first = i;
            while (i < oldCount && leaves())
                ++i;
            const int row = int(m_merged.size());
            beginRemoveRows({}, row, row + int(i - first) - 1);
            // The seam moves only after beginRemoveRows(), whose handlers may still read the
            // leaving rows. Until here i has run ahead of it.
            m_mergeOldFrom = i;
            endRemoveRows();
        } else {
            const qsizetype first = j;
            // Takes at least one row: either the old rows are used up, or the old source here is
            // larger than the new one. The range announced below is therefore not empty.
            while (j < rows.size() && (i == oldCount || rows[j].source < m_sources[i]))
                ++j;
            const int row = int(m_merged.size());
            beginInsertRows({}, row, row + int(j - first) - 1);
            for (qsizetype k = first; k < j; ++k) {
                m_merged.append(shown(k));
                sources.append(rows[k].source);
            }
            endInsertRows();
        }
    }
    // The seam now stands at the end of the old rows, so the merged list alone is the model.
    // Swapping it in and ending the merge leaves the count and the rows as the last signal left
    // them.
    m_views = std::exchange(m_merged, {});
    m_sources = std::move(sources);
    m_merging = false;
    // The flags announced in runs of neighbouring rows.
    for (qsizetype k = 0; k < relabelled.size();) {
        qsizetype end = k + 1;
        // Relabelled rows 2, 3 and 7 give two signals, for 2 to 3 and for 7 alone.
        while (end < relabelled.size() && relabelled[end] == relabelled[end - 1] + 1)
            ++end;
        emit dataChanged(index(relabelled[k]), index(relabelled[end - 1]), {RoleLabelRole});
        k = end;
    }
    // Compares only the totals: one row removed and another inserted emits no countChanged.
    if (count() != countBefore)
        emit countChanged();
}

LineCellRow LineViewModel::cellsAt(int row) const {
    return buildLineCells(rowView(row).line, m_settings);
}

RoleLabelData LineViewModel::roleLabelAt(int row) const {
    const AppLocalizations &catalog = m_l10n ? *m_l10n->catalog() : localizationsOf();
    return buildRoleLabel(rowView(row), m_settings, catalog);
}

SectionHeadingData LineViewModel::headingAt(int row) const {
    const ReaderLineView &view = rowView(row);
    return buildSectionHeading(view.line.section().get(), m_settings, isCollapsed(view));
}

bool LineViewModel::isCollapsed(const ReaderLineView &view) const {
    const std::optional<qint64> book = m_reader ? m_reader->currentBookId() : std::nullopt;
    const std::optional<qint64> section = view.line.section() ? view.line.section()->id() : std::nullopt;
    // Without an open book, a section id or a settings controller, the heading counts as expanded.
    return book && section && m_settingsController &&
           m_settingsController->isSectionCollapsed(*book, *section);
}
