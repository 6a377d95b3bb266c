/*
 * Serves a list of languages that is fixed at construction, while the selection is not kept here.
 * choose() writes it to the settings controller, whose mainLanguageChanged comes back as
 * currentIndexChanged, and currentIndex() then looks the row up afresh.
 */
#include "settings/mainlanguagemodel.h"

#include "settings/fontregistry.h"
#include "settings/settingscontroller.h"

MainLanguageModel::MainLanguageModel(QObject *parent) : MainLanguageModel(nullptr, parent) {}

MainLanguageModel::MainLanguageModel(SettingsController *settings, QObject *parent)
    : QAbstractListModel(parent), m_settings(settings ? settings : settingsController()),
      m_languages(interfaceLanguagesInNativeNameOrder()) {
    connect(m_settings, &SettingsController::mainLanguageChanged, this,
            &MainLanguageModel::currentIndexChanged);
}

int MainLanguageModel::rowCount(const QModelIndex &parent) const {
    // The list is flat: a valid parent is one of the rows, and rows have no children.
    return parent.isValid() ? 0 : int(m_languages.size());
}

QVariant MainLanguageModel::data(const QModelIndex &index, int role) const {
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const LanguageDescriptor &language = m_languages.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NativeNameRole:
        return language.nativeName();
    case FontFamilyRole:
        return fontRegistry()->familyFor(language);
    case TextDirectionRole:
        return int(language.textDirection());
    case IsoRole:
        return language.iso();
    default:
        return {};
    }
}

QHash<int, QByteArray> MainLanguageModel::roleNames() const {
    return {{NativeNameRole, "nativeName"},
            {FontFamilyRole, "fontFamily"},
            {TextDirectionRole, "textDirection"},
            {IsoRole, "iso"}};
}

int MainLanguageModel::currentIndex() const {
    // Descriptors compare by language code alone. The result is -1, no selection, when the main
    // language is not among the interface languages.
    return int(m_languages.indexOf(m_settings->mainLanguage()));
}

void MainLanguageModel::choose(int row) {
    if (row < 0 || row >= m_languages.size())
        return;
    m_settings->setMainLanguage(m_languages.at(row));
}
