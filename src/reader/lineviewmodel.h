#pragma once

#include "reader/lineviewcells.h"
#include "reader/readerlineview.h"
#include "reader/visiblelines.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class FontRegistry;
class Localizations;
class ReaderController;
class SettingsController;

// Line views as rows for the one line delegate (ReaderLineView.qml). Each row's
// roles carry what the delegate draws, computed here from the line and the
// current settings: the cells of the row, the role label, the section heading.
// When the settings controller, the open book or the interface catalog change,
// the affected roles of every row are announced with dataChanged; the rows
// themselves only change through the edits below, so a view keeps its place.
class LineViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum LineRole {
        IsSectionHeadingRole = Qt::UserRole + 1,
        // The line's id, or null (reading lines have none).
        LineIdRole,
        // The id of the line's section, or null.
        SectionIdRole,
        // A lineCellRow: the cells in visual order and the divider colour.
        CellsRole,
        // A roleLabelData.
        RoleLabelRole,
        // A sectionHeadingData (meaningful for headings only).
        HeadingRole,
        // The texts a screen reader reads for the row.
        AccessibleTextRole,
    };
    Q_ENUM(LineRole)

    // Over the registered settings controller, reader controller, catalog scope
    // and font registry (what a model made in QML uses).
    explicit LineViewModel(QObject *parent = nullptr);
    // Over the given ones; none of them may be null.
    LineViewModel(SettingsController *settings, ReaderController *reader, Localizations *l10n,
                  const FontRegistry *fonts, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const;
    [[nodiscard]] const QList<ReaderLineView> &views() const { return m_views; }
    [[nodiscard]] const ReaderLineView &viewAt(int row) const;

    // The edits, each announced as row inserts, removes or dataChanged, never as
    // a reset. The reader's visible list is kept up to date with them.
    // Inserts the views before `row` (0 ≤ row ≤ count).
    void insertViews(int row, const QList<ReaderLineView> &views);
    // Removes `count` rows from `row` on (the range must lie within the rows).
    void removeViews(int row, int count);
    // Sets a view's role-label flag; a real change announces the role label.
    void setShowRoleLabel(int row, bool show);
    // All rows replaced: the old rows removed, then the new ones inserted. Meant
    // for a first fill and for the short lists of a preview, not for a reader
    // that should keep its scroll position.
    void setViews(const QList<ReaderLineView> &views);
    // The reader's visible list: rows that are a subsequence of `all` (always the
    // same list of the open book), each the view at its source index with its
    // role-label flag. The model keeps each row's source, walks its rows and the
    // new ones together and changes only what differs: runs of rows that left are
    // removed, runs that came are inserted, and a kept row whose flag changed
    // announces its role label. Rows put in by the other edits have no source
    // and leave. One pass over the rows, however many runs change.
    void showVisibleRows(const QList<ReaderLineView> &all, const QList<VisibleRow> &rows);
    // The source index of each row (-1 for a row put in by the other edits).
    [[nodiscard]] const QList<qsizetype> &rowSources() const { return m_sources; }

    // What the roles hold, computed with the current settings.
    [[nodiscard]] LineCellRow cellsAt(int row) const;
    [[nodiscard]] RoleLabelData roleLabelAt(int row) const;
    [[nodiscard]] SectionHeadingData headingAt(int row) const;
    [[nodiscard]] const LineViewSettings &settings() const { return m_settings; }

signals:
    void countChanged();

private:
    void connectSources();
    // Takes the settings again and announces the roles of every row.
    void restyle(const QList<int> &roles);
    [[nodiscard]] bool isCollapsed(const ReaderLineView &view) const;
    // A row's view, also while showVisibleRows is between its steps.
    [[nodiscard]] const ReaderLineView &rowView(int row) const;

    QPointer<SettingsController> m_settingsController;
    QPointer<ReaderController> m_reader;
    QPointer<Localizations> m_l10n;
    const FontRegistry *m_fonts;
    LineViewSettings m_settings;
    QList<ReaderLineView> m_views;
    QList<qsizetype> m_sources;
    // While showVisibleRows runs, the rows are the merged ones followed by the old
    // ones from m_mergeOldFrom on, so that every signal sees the rows as they are.
    bool m_merging = false;
    QList<ReaderLineView> m_merged;
    qsizetype m_mergeOldFrom = 0;
};
