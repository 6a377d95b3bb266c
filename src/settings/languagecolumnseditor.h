#pragma once

#include "settings/languagedescriptor.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SettingsController;

// The rules of the language-columns editor over a list of shown languages. Each
// edit gives the new list, or nothing when the edit is not possible (its button
// is disabled), so a refused edit never reaches the settings.
namespace languagecolumns {

// The add box is offered only while fewer languages than this are shown.
inline constexpr int maxShown = 5;

[[nodiscard]] bool canMoveEarlier(int position, int count);
[[nodiscard]] bool canMoveLater(int position, int count);
[[nodiscard]] bool canRemove(int position, int count);
[[nodiscard]] bool canAdd(int count);

[[nodiscard]] std::optional<QList<LanguageDescriptor>> movedEarlier(QList<LanguageDescriptor> shown,
                                                                    int position);
[[nodiscard]] std::optional<QList<LanguageDescriptor>> movedLater(QList<LanguageDescriptor> shown,
                                                                  int position);
[[nodiscard]] std::optional<QList<LanguageDescriptor>> removed(QList<LanguageDescriptor> shown, int position);
// The language put at the position in place of the one there.
[[nodiscard]] std::optional<QList<LanguageDescriptor>> replaced(QList<LanguageDescriptor> shown, int position,
                                                                const LanguageDescriptor &language);
// The first language in native-name order that is not shown yet, appended.
[[nodiscard]] std::optional<QList<LanguageDescriptor>> added(QList<LanguageDescriptor> shown);

// The drop-down of the box at the position: every language not shown in another
// box, and the box's own, in native-name order.
[[nodiscard]] QList<LanguageDescriptor> choicesAt(const QList<LanguageDescriptor> &shown, int position);

} // namespace languagecolumns

// The boxes of the language-columns editor: one row per shown language, in
// column order, with what its buttons may do and the items of its drop-down.
// Every action hands a new list to the settings controller; the rows follow the
// controller's languages (rows added or removed at the end, the rest announced
// as changed), never by a reset.
class LanguageColumnsEditor : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Whether the add box is shown.
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY countChanged)

public:
    enum Roles {
        IsoRole = Qt::UserRole + 1,
        NativeNameRole,
        FontFamilyRole,
        // Qt::LayoutDirection of the language's own script.
        TextDirectionRole,
        CanMoveEarlierRole,
        CanMoveLaterRole,
        CanRemoveRole,
        // The drop-down's items: maps with "iso", "nativeName", "fontFamily" and
        // "textDirection", in native-name order.
        ChoicesRole,
        // The row's own language among its choices.
        ChoiceIndexRole,
    };
    Q_ENUM(Roles)

    // Over the registered settings controller.
    explicit LanguageColumnsEditor(QObject *parent = nullptr);
    LanguageColumnsEditor(SettingsController *settings, QObject *parent);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_shown.size()); }
    [[nodiscard]] bool canAdd() const { return languagecolumns::canAdd(count()); }

    // The box actions; one that is not possible changes nothing.
    Q_INVOKABLE void moveEarlier(int row);
    Q_INVOKABLE void moveLater(int row);
    Q_INVOKABLE void remove(int row);
    // The item at choiceIndex of the row's drop-down becomes the row's language.
    Q_INVOKABLE void choose(int row, int choiceIndex);
    Q_INVOKABLE void add();

signals:
    void countChanged();

private:
    void follow();
    void apply(const std::optional<QList<LanguageDescriptor>> &languages);

    QPointer<SettingsController> m_settings;
    QList<LanguageDescriptor> m_shown;
};
