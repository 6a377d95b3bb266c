#pragma once

#include "reader/readersection.h"
#include "settings/languagedescriptor.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The section panel's list: one row per section run of the open book, titled in
// the title language, the current section selected.
class SectionListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The reader screen's state makes its section list")

public:
    enum SectionRole {
        // The title in the title language (plain text).
        TitleRole = Qt::UserRole + 1,
        // The same, led by a mark that sets the paragraph's direction.
        DisplayTitleRole,
        // The title language is written right to left.
        RightToLeftRole,
        // The row is the current section.
        SelectedRole,
    };
    Q_ENUM(SectionRole)

    explicit SectionListModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The sections, once the book is loaded (rows are inserted, never reset).
    void setSections(const QList<SharedReaderSection> &sections);
    [[nodiscard]] const QList<SharedReaderSection> &sections() const { return m_sections; }
    void setTitleLanguage(const LanguageDescriptor &language);
    [[nodiscard]] const LanguageDescriptor &titleLanguage() const { return m_language; }
    // Selects the row equal to the section (none: no row).
    void setCurrentSection(const SharedReaderSection &section);
    // The row of the first section equal to this one, or -1.
    [[nodiscard]] int indexOf(const SharedReaderSection &section) const;
    [[nodiscard]] int currentRow() const { return m_current; }

private:
    QList<SharedReaderSection> m_sections;
    LanguageDescriptor m_language;
    int m_current = -1;
};
