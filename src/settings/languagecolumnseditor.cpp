/*
 * Applies edits to the list of shown languages and presents that list as model rows. An action
 * computes a whole new list with the pure functions of languagecolumns and hands it to the
 * settings controller. The rows do not change at that point: they change in follow(), when the
 * controller signals its languages. The controller's list is therefore the authority, and m_shown
 * is a copy that trails it.
 */
#include "settings/languagecolumnseditor.h"

#include "settings/fontregistry.h"
#include "settings/settingscontroller.h"

namespace languagecolumns {

namespace {

bool isPosition(int position, int count) {
    return position >= 0 && position < count;
}

} // namespace

bool canMoveEarlier(int position, int count) {
    return isPosition(position, count) && position >= 1;
}

bool canMoveLater(int position, int count) {
    return isPosition(position, count) && position < count - 1;
}

bool canRemove(int position, int count) {
    return isPosition(position, count) && count >= 2;
}

bool canAdd(int count) {
    return count < maxShown;
}

// The list is taken by value, so the caller's own stays as it was whether the move succeeds or
// not.
std::optional<QList<LanguageDescriptor>> movedEarlier(QList<LanguageDescriptor> shown, int position) {
    if (!canMoveEarlier(position, int(shown.size())))
        return std::nullopt;
    shown.move(position, position - 1);
    return shown;
}

std::optional<QList<LanguageDescriptor>> movedLater(QList<LanguageDescriptor> shown, int position) {
    // The check also guarantees that position + 1 exists, which the move needs.
    if (!canMoveLater(position, int(shown.size())))
        return std::nullopt;
    shown.move(position, position + 1);
    return shown;
}

std::optional<QList<LanguageDescriptor>> removed(QList<LanguageDescriptor> shown, int position) {
    if (!canRemove(position, int(shown.size())))
        return std::nullopt;
    shown.removeAt(position);
    return shown;
}

std::optional<QList<LanguageDescriptor>> replaced(QList<LanguageDescriptor> shown, int position,
                                                  const LanguageDescriptor &language) {
    // The position is checked first because choicesAt accepts one outside the list, while the
    // assignment below does not. The box's present language is among its choices, so choosing it
    // again gives an equal list rather than a refusal.
    if (!isPosition(position, int(shown.size())) || !choicesAt(shown, position).contains(language))
        return std::nullopt;
    shown[position] = language;
    return shown;
}

std::optional<QList<LanguageDescriptor>> added(QList<LanguageDescriptor> shown) {
    if (!canAdd(int(shown.size())))
        return std::nullopt;
    for (const LanguageDescriptor &language : languagesInNativeNameOrder()) {
        if (!shown.contains(language)) {
            shown.append(language);
            return shown;
        }
    }
    return std::nullopt;
}

// With en, de and fr shown, position 1 is offered everything except en and fr. A position outside
// the list owns no box, so it gets just the languages shown nowhere.
QList<LanguageDescriptor> choicesAt(const QList<LanguageDescriptor> &shown, int position) {
    QList<LanguageDescriptor> choices;
    for (const LanguageDescriptor &language : languagesInNativeNameOrder()) {
        bool inAnotherBox = false;
        for (int i = 0; i < shown.size(); ++i)
            inAnotherBox = inAnotherBox || (i != position && shown.at(i) == language);
        const bool ownLanguage = isPosition(position, int(shown.size())) && shown.at(position) == language;
        // The own language is tested first, so a box still offers it if the list holds it twice.
        if (ownLanguage || !inAnotherBox)
            choices.append(language);
    }
    return choices;
}

} // namespace languagecolumns

LanguageColumnsEditor::LanguageColumnsEditor(QObject *parent) : LanguageColumnsEditor(nullptr, parent) {}

// A null controller means the registered one. m_shown is read through m_settings, so m_settings
// must stay declared before it.
LanguageColumnsEditor::LanguageColumnsEditor(SettingsController *settings, QObject *parent)
    : QAbstractListModel(parent), m_settings(settings ? settings : settingsController()),
      m_shown(m_settings->languages()) {
    connect(m_settings, &SettingsController::languagesChanged, this, &LanguageColumnsEditor::follow);
}

int LanguageColumnsEditor::rowCount(const QModelIndex &parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant LanguageColumnsEditor::data(const QModelIndex &index, int role) const {
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const int row = index.row();
    const LanguageDescriptor &language = m_shown.at(row);
    switch (role) {
    case Qt::DisplayRole:
    case NativeNameRole:
        return language.nativeName();
    case IsoRole:
        return language.iso();
    case FontFamilyRole:
        return fontRegistry()->familyFor(language);
    case TextDirectionRole:
        return int(language.textDirection());
    case CanMoveEarlierRole:
        return languagecolumns::canMoveEarlier(row, count());
    case CanMoveLaterRole:
        return languagecolumns::canMoveLater(row, count());
    case CanRemoveRole:
        return languagecolumns::canRemove(row, count());
    case ChoicesRole: {
        QVariantList items;
        for (const LanguageDescriptor &choice : languagecolumns::choicesAt(m_shown, row)) {
            items.append(QVariantMap{{QStringLiteral("iso"), choice.iso()},
                                     {QStringLiteral("nativeName"), choice.nativeName()},
                                     {QStringLiteral("fontFamily"), fontRegistry()->familyFor(choice)},
                                     {QStringLiteral("textDirection"), int(choice.textDirection())}});
        }
        return items;
    }
    case ChoiceIndexRole:
        // Must come from the same choicesAt list as the items, since choose() reads the index
        // against it. The row's own language is in that list, so it is found.
        return int(languagecolumns::choicesAt(m_shown, row).indexOf(language));
    default:
        return {};
    }
}

QHash<int, QByteArray> LanguageColumnsEditor::roleNames() const {
    return {{IsoRole, "iso"},
            {NativeNameRole, "nativeName"},
            {FontFamilyRole, "fontFamily"},
            {TextDirectionRole, "textDirection"},
            {CanMoveEarlierRole, "canMoveEarlier"},
            {CanMoveLaterRole, "canMoveLater"},
            {CanRemoveRole, "canRemove"},
            {ChoicesRole, "choices"},
            {ChoiceIndexRole, "choiceIndex"}};
}

void LanguageColumnsEditor::moveEarlier(int row) {
    apply(languagecolumns::movedEarlier(m_shown, row));
}

void LanguageColumnsEditor::moveLater(int row) {
    apply(languagecolumns::movedLater(m_shown, row));
}

void LanguageColumnsEditor::remove(int row) {
    apply(languagecolumns::removed(m_shown, row));
}

// The choices are computed anew from the current list. An index outside them, such as -1 for no
// selection, changes nothing; a row outside the list is refused by replaced().
void LanguageColumnsEditor::choose(int row, int choiceIndex) {
    const QList<LanguageDescriptor> choices = languagecolumns::choicesAt(m_shown, row);
    if (choiceIndex < 0 || choiceIndex >= choices.size())
        return;
    apply(languagecolumns::replaced(m_shown, row, choices.at(choiceIndex)));
}

void LanguageColumnsEditor::add() {
    apply(languagecolumns::added(m_shown));
}

// An empty optional is a refused edit and stops here. m_shown is left alone, because follow()
// needs the old list to tell which rows come and go.
void LanguageColumnsEditor::apply(const std::optional<QList<LanguageDescriptor>> &languages) {
    if (languages && m_settings)
        m_settings->setLanguages(*languages);
}

// From two languages to four, rows 0 and 1 are announced as changed and rows 2 to 3 as inserted. A
// mere reordering keeps the count and gives only dataChanged.
void LanguageColumnsEditor::follow() {
    const QList<LanguageDescriptor> next = m_settings->languages();
    const int before = count();
    const int after = int(next.size());
    // Every box's buttons and drop-down depend on the whole list, so the rows
    // that stay are all announced; only the tail is inserted or removed, each
    // step on a list that is whole in itself.
    if (after < before) {
        // The last row is inclusive: from four languages to three this removes 3 to 3.
        beginRemoveRows({}, after, before - 1);
        m_shown.resize(after);
        endRemoveRows();
    }
    const int kept = std::min(before, after);
    // Holds exactly the rows announced so far, so a view that reads back during dataChanged sees a
    // matching count. The new tail waits for beginInsertRows.
    m_shown = next.first(kept);
    if (kept > 0)
        emit dataChanged(index(0), index(kept - 1));
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_shown = next;
        endInsertRows();
    }
    // Sent last, when rows and count agree; canAdd is notified by it too.
    if (after != before)
        emit countChanged();
}
