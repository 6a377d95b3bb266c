/*
 * Offers the section runs to QML as rows whose values are worked out on request from the section,
 * the title language and the current row. Each setter updates that state and announces the rows
 * and roles it touched. Replacing the sections drops the selection, so the current section has to
 * be set again afterwards.
 */
#include "reader/sectionlistmodel.h"

#include "settings/bookinfo.h"

SectionListModel::SectionListModel(QObject *parent) : QAbstractListModel(parent) {}

int SectionListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_sections.size());
}

QVariant SectionListModel::data(const QModelIndex &index, int role) const {
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const ReaderSection &section = *m_sections.at(index.row());
    const bool rightToLeft = textDirectionOf(m_language) == Qt::RightToLeft;
    switch (role) {
    case TitleRole:
        return textForLanguage(section, m_language);
    case DisplayTitleRole:
        // The mark has a strong direction of its own, so a title that begins with a digit or with
        // letters of the other direction still follows the title language.
        return QChar(rightToLeft ? u'\u200f' : u'\u200e') + textForLanguage(section, m_language);
    case RightToLeftRole:
        return rightToLeft;
    case SelectedRole:
        return index.row() == m_current;
    default:
        return {};
    }
}

QHash<int, QByteArray> SectionListModel::roleNames() const {
    return {
        {TitleRole, "title"},
        {DisplayTitleRole, "displayTitle"},
        {RightToLeftRole, "rightToLeft"},
        {SelectedRole, "selected"},
    };
}

void SectionListModel::setSections(const QList<SharedReaderSection> &sections) {
    // An empty list must skip this, as it would announce the removal of rows 0 to -1.
    if (!m_sections.isEmpty()) {
        beginRemoveRows({}, 0, int(m_sections.size()) - 1);
        m_sections.clear();
        m_current = -1;
        endRemoveRows();
    }
    if (sections.isEmpty())
        return;
    beginInsertRows({}, 0, int(sections.size()) - 1);
    m_sections = sections;
    endInsertRows();
}

void SectionListModel::setTitleLanguage(const LanguageDescriptor &language) {
    if (m_language == language)
        return;
    m_language = language;
    if (!m_sections.isEmpty())
        emit dataChanged(index(0), index(int(m_sections.size()) - 1),
                         {TitleRole, DisplayTitleRole, RightToLeftRole});
}

int SectionListModel::indexOf(const SharedReaderSection &section) const {
    if (!section)
        return -1;
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        // Compares values, not pointers, so the section object of another line in the same run
        // still finds the row.
        if (*m_sections[i] == *section)
            return int(i);
    }
    return -1;
}

void SectionListModel::setCurrentSection(const SharedReaderSection &section) {
    const int row = indexOf(section);
    if (row == m_current)
        return;
    // Updated before the signals, because data() compares against m_current: going from row 2 to
    // 5, both rows must already read the new value. A -1 on either side has no row to announce.
    const int previous = std::exchange(m_current, row);
    for (const int changed : {previous, row}) {
        if (changed >= 0)
            emit dataChanged(index(changed), index(changed), {SelectedRole});
    }
}
