#pragma once

#include "reader/bookline.h"
#include "reader/readerlineview.h"
#include "settings/languagedescriptor.h"
#include "settings/role.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppLocalizations;
class FontRegistry;
class SettingsController;

// What a line view reads from the settings controller, taken at once for every
// row of a list and taken again when the controller notifies.
struct LineViewSettings {
    double fontSize = 14.0;
    RoleColors roleColors;
    RoleVisibility roleVisibility;
    LanguageDescriptor mainLanguage;
    // The shown language columns in their order.
    QList<LanguageDescriptor> languages;
    bool collapseMissingColumns = true;
    bool showLangDivider = false;
    // Stands in the interface's family for a language whose font is not
    // installed; none: each language's own family as it stands.
    const FontRegistry *fonts = nullptr;

    [[nodiscard]] static LineViewSettings of(const SettingsController &settings, const FontRegistry *fonts);
    [[nodiscard]] QString fontFamilyOf(const LanguageDescriptor &language) const;
    [[nodiscard]] bool mainIsRightToLeft() const;
};

// One cell of a row of language columns, as QML draws it. `text` is plain text
// that begins with a direction mark, or, for a line with a verse number, rich
// text made of our own tags and escaped content (see buildCellText).
class LineCell {
    Q_GADGET
    QML_VALUE_TYPE(lineCell)
    Q_PROPERTY(QString languageCode MEMBER languageCode)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool richText MEMBER richText)
    Q_PROPERTY(bool rightToLeft MEMBER rightToLeft)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily)
    Q_PROPERTY(int fontPixelSize MEMBER fontPixelSize)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(bool italic MEMBER italic)
    Q_PROPERTY(bool dividerAfter MEMBER dividerAfter)
    Q_PROPERTY(QString plainText MEMBER plainText)

public:
    // The language's code ("ar", "cop_t").
    QString languageCode;
    QString text;
    bool richText = false;
    bool rightToLeft = false;
    QString fontFamily;
    int fontPixelSize = 14;
    QColor color;
    bool italic = false;
    // A divider line stands at the cell's trailing (right) edge.
    bool dividerAfter = false;
    // What the cell reads: the verse prefix and the text, without marks or tags;
    // empty for a column kept without a text.
    QString plainText;

    bool operator==(const LineCell &other) const = default;
};

// The cells of one line in visual order, left to right, and the colour of the
// dividers between them.
class LineCellRow {
    Q_GADGET
    QML_VALUE_TYPE(lineCellRow)
    Q_PROPERTY(QVariantList cells READ cellsForQml)
    Q_PROPERTY(QColor dividerColor MEMBER dividerColor)

public:
    QList<LineCell> cells;
    QColor dividerColor;

    [[nodiscard]] QVariantList cellsForQml() const;
    bool operator==(const LineCellRow &other) const = default;
};

// The label above a line that names its role, at the left edge, or at the
// right one for a right-to-left main language.
class RoleLabelData {
    Q_GADGET
    QML_VALUE_TYPE(roleLabelData)
    Q_PROPERTY(bool visible MEMBER visible)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily)
    Q_PROPERTY(int fontPixelSize MEMBER fontPixelSize)
    Q_PROPERTY(bool alignRight MEMBER alignRight)

public:
    bool visible = false;
    QString text;
    QColor color;
    QString fontFamily;
    int fontPixelSize = 14;
    bool alignRight = false;

    bool operator==(const RoleLabelData &other) const = default;
};

// A section's heading: the ornament and the title between a chevron on the
// leading side and an invisible one of the same size on the trailing side.
// `icon` is the chevron's glyph in the Material Icons font.
class SectionHeadingData {
    Q_GADGET
    QML_VALUE_TYPE(sectionHeadingData)
    Q_PROPERTY(QString ornament MEMBER ornament)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily)
    Q_PROPERTY(int fontPixelSize MEMBER fontPixelSize)
    Q_PROPERTY(bool collapsed MEMBER collapsed)
    Q_PROPERTY(bool rightToLeft MEMBER rightToLeft)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString iconFontFamily MEMBER iconFontFamily)

public:
    QString ornament;
    QString title;
    QColor color;
    QString fontFamily;
    int fontPixelSize = 17;
    bool collapsed = false;
    // The heading's leading side is the right one.
    bool rightToLeft = false;
    QString icon;
    // Debian's Material Design icon font.
    QString iconFontFamily = QStringLiteral("Material Icons");

    bool operator==(const SectionHeadingData &other) const = default;
};

// The glyphs of the heading's chevrons in the Material Icons font.
namespace HeadingIcons {
inline constexpr char16_t chevronRight = u'\ue5cc';
inline constexpr char16_t chevronLeft = u'\ue5cb';
inline constexpr char16_t expandMore = u'\ue5cf';
} // namespace HeadingIcons

// The text before a verse line's text in a language column: chapter, ":",
// verse and a space (verse first for Arabic), in Coptic numerals for Coptic and
// in the digits of the column's locale otherwise. Empty when the line's verse is
// none or 0; the verse alone when the line has no chapter.
[[nodiscard]] QString versePrefix(const BookLine &line, const LanguageDescriptor &language);

// The colour of a line: its role's, congregationNorth's for a line without a
// role or a role without a colour; invalid when neither has one.
[[nodiscard]] QColor lineColor(const BookLine &line, const RoleColors &colors);

// The cell of one language column (its divider flag unset): the verse prefix
// and the line's text as one justified paragraph in the language's direction
// and font, in the line's colour and style; an empty text when the line has
// none in that column.
[[nodiscard]] LineCell buildCellText(const BookLine &line, const LanguageDescriptor &language,
                                     const LineViewSettings &settings);

// The row of a line: the shown languages, reversed for a right-to-left main
// language, without the columns the line lacks when those collapse, with a
// divider between cells where dividers are shown (never on a comment line
// whose missing columns collapse, never at the end).
[[nodiscard]] LineCellRow buildLineCells(const BookLine &line, const LineViewSettings &settings);

// The role label of a view: visible when the view asks for it, the line has a
// role and the label role "role" is visible; the role's display name in the
// catalog followed by ":".
[[nodiscard]] RoleLabelData buildRoleLabel(const ReaderLineView &view, const LineViewSettings &settings,
                                           const AppLocalizations &catalog);

// The heading of a section (none: a section without titles).
[[nodiscard]] SectionHeadingData buildSectionHeading(const ReaderSection *section,
                                                     const LineViewSettings &settings, bool collapsed);

// What a view reads aloud: the heading's title, or the texts of its cells in
// column order, one a line.
[[nodiscard]] QString accessibleTextOf(const ReaderLineView &view, const LineViewSettings &settings);
