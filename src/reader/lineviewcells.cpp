/*
 * Turns a reader line and the display settings into plain data for drawing: text cells, role label
 * and section heading. LineViewSettings::of gathers the settings once, and the builders read only
 * that copy and their arguments. buildLineCells orders the languages and calls buildCellText for
 * each, which joins the verse prefix to the line's text and picks plain or rich output.
 * accessibleTextOf goes through the same buildCellText, so the spoken text and the shown text
 * agree.
 */
#include "reader/lineviewcells.h"

#include "l10n/applocalizations.h"
#include "reader/biblereference.h"
#include "settings/bookinfo.h"
#include "settings/fontregistry.h"
#include "settings/settingscontroller.h"

#include <QStringBuilder>

#include <algorithm>

namespace {

constexpr double headingScale = 1.2;
// The ornament above every section title: three East Syriac crosses.
const QString headingOrnament = QStringLiteral("\u2671\u2671\u2671");
constexpr QChar leftToRightMark(0x200e);
constexpr QChar rightToLeftMark(0x200f);

// Rounds to whole pixels and never goes below 1, because a font's pixel size must be greater than
// zero.
int pixelSizeOf(double size) {
    return std::max(1, qRound(size));
}

// Tries the role's own colour, then the fallback's, and ends with an invalid QColor when neither
// is set.
QColor colorOr(const RoleColors &colors, Role role, Role fallback) {
    return colors.value(role).value_or(colors.value(fallback).value_or(QColor()));
}

// An empty optional equals no role, so a line without a role stays upright.
bool italicRole(const std::optional<Role> &role) {
    return role == Role::comment || role == Role::priestInaudible;
}

// The prefix drawn half as large as the paragraph and raised to the top of its
// first line. Qt's rich text draws a superscript at two thirds of the size
// given to it, so the span asks for three quarters of the paragraph's size.
QString richParagraph(const QString &prefix, const QString &text, bool rightToLeft, int pixelSize) {
    // For a paragraph of 20 pixels the span asks for 15, which is drawn at two thirds, 10, half of
    // the paragraph.
    const int prefixSize = std::max(1, qRound(pixelSize * 0.75));
    // Prefix and text are both escaped, so a "<" or "&" in the content shows as itself and isn't
    // read as markup. With pre-wrap, line breaks and repeated spaces in the text survive.
    return QStringLiteral("<p dir=\"") % QLatin1String(rightToLeft ? "rtl" : "ltr") %
           QStringLiteral("\" align=\"justify\" style=\"white-space:pre-wrap\"><span style=\"font-size:") %
           QString::number(prefixSize) % QStringLiteral("px; vertical-align:super\">") %
           prefix.toHtmlEscaped() % QStringLiteral("</span>") % text.toHtmlEscaped() % QStringLiteral("</p>");
}

} // namespace

// The values are a snapshot, so later changes to the settings need a new one. The font registry is
// kept only as a pointer and must outlive the result.
LineViewSettings LineViewSettings::of(const SettingsController &settings, const FontRegistry *fonts) {
    return LineViewSettings{
        .fontSize = settings.fontSize(),
        .roleColors = settings.roleColors(),
        .roleVisibility = settings.roleVisibility(),
        .mainLanguage = settings.mainLanguage(),
        .languages = settings.languages(),
        .collapseMissingColumns = settings.collapseMissingColumns(),
        .showLangDivider = settings.showLangDivider(),
        .fonts = fonts,
    };
}

// Without a registry the language's own font family is used, so fonts may be null.
QString LineViewSettings::fontFamilyOf(const LanguageDescriptor &language) const {
    return fonts ? fonts->familyFor(language) : language.fontFamily();
}

bool LineViewSettings::mainIsRightToLeft() const {
    return textDirectionOf(mainLanguage) == Qt::RightToLeft;
}

QVariantList LineCellRow::cellsForQml() const {
    QVariantList list;
    list.reserve(cells.size());
    for (const LineCell &cell : cells)
        list.append(QVariant::fromValue(cell));
    return list;
}

QString versePrefix(const BookLine &line, const LanguageDescriptor &language) {
    const qint64 verse = line.verse().value_or(0);
    if (verse == 0)
        return {};
    const QString code = languageLocaleCode(language.langName());
    const QString verseText = columnNumber(verse, code);
    // Verse 16 without a chapter gives "16 ". With chapter 3 it gives "3:16 ", or verse first for
    // Arabic, each number written by columnNumber for the language. The closing space separates
    // the prefix from the text.
    if (!line.chapter())
        return verseText + u' ';
    const QString chapterText = columnNumber(*line.chapter(), code);
    if (language.langName() == QStringLiteral("arabic"))
        return verseText + u':' + chapterText + u' ';
    return chapterText + u':' + verseText + u' ';
}

QColor lineColor(const BookLine &line, const RoleColors &colors) {
    return colorOr(colors, line.role().value_or(Role::congregationNorth), Role::congregationNorth);
}

LineCell buildCellText(const BookLine &line, const LanguageDescriptor &language,
                       const LineViewSettings &settings) {
    LineCell cell;
    cell.languageCode = language.iso();
    cell.rightToLeft = textDirectionOf(language) == Qt::RightToLeft;
    cell.fontFamily = settings.fontFamilyOf(language);
    cell.fontPixelSize = pixelSizeOf(settings.fontSize);
    cell.color = lineColor(line, settings.roleColors);
    cell.italic = italicRole(line.role());
    const std::optional<QString> text = lineText(line, language.langKey());
    // The cell is returned with its style set but its texts unfilled; buildLineCells recognises a
    // missing column by the empty plainText.
    if (!text)
        return cell;
    const QString prefix = versePrefix(line, language);
    // Kept free of direction marks and markup, since it is also used for the accessible text.
    cell.plainText = prefix + *text;
    if (prefix.isEmpty()) {
        // Plain text takes its direction from its first strong letter; the mark
        // keeps an Arabic text that starts with a Latin word right to left.
        cell.text = (cell.rightToLeft ? rightToLeftMark : leftToRightMark) + *text;
    } else {
        // Needed because the raised, smaller prefix can only be drawn through markup.
        cell.richText = true;
        cell.text = richParagraph(prefix, *text, cell.rightToLeft, cell.fontPixelSize);
    }
    return cell;
}

LineCellRow buildLineCells(const BookLine &line, const LineViewSettings &settings) {
    QList<LanguageDescriptor> order = settings.languages;
    // Columns are laid out from left to right, so the order is reversed to put the first language
    // at the right: A, B, C becomes C, B, A. The list is a copy, and the settings keep their
    // order.
    if (settings.mainIsRightToLeft())
        std::reverse(order.begin(), order.end());
    // A comment line gets no dividers when missing columns are collapsed.
    const bool dividers =
        settings.showLangDivider && !(line.role() == Role::comment && settings.collapseMissingColumns);
    LineCellRow row;
    row.dividerColor = settings.roleColors.value(Role::divider)
                           .value_or(darkRoleColors().value(Role::divider).value_or(QColor()));
    for (const LanguageDescriptor &language : order) {
        LineCell cell = buildCellText(line, language, settings);
        // Without collapsing, the empty cell stays in the row and keeps its column's place.
        if (cell.plainText.isEmpty() && settings.collapseMissingColumns)
            continue;
        cell.dividerAfter = dividers && !(language == order.last());
        row.cells.append(cell);
    }
    // The last language may have been skipped above. With A, B, C and no text for C, B was given a
    // divider as an inner column, and it is removed here.
    if (!row.cells.isEmpty())
        row.cells.last().dividerAfter = false;
    return row;
}

RoleLabelData buildRoleLabel(const ReaderLineView &view, const LineViewSettings &settings,
                             const AppLocalizations &catalog) {
    RoleLabelData label;
    label.color = colorOr(settings.roleColors, Role::role, Role::congregationNorth);
    label.fontFamily = settings.fontFamilyOf(settings.mainLanguage);
    label.fontPixelSize = pixelSizeOf(settings.fontSize);
    label.alignRight = settings.mainIsRightToLeft();
    const std::optional<Role> role = view.line.role();
    // The label needs three things: the view asks for it, the line has a role, and the setting for
    // Role::role is on. The text below relies on the second when it reads the role.
    label.visible = view.showRoleLabel && role && settings.roleVisibility.value(Role::role) == true;
    if (label.visible)
        label.text = catalog.RoleDisplayName(roleName(*role)) + u':';
    return label;
}

SectionHeadingData buildSectionHeading(const ReaderSection *section, const LineViewSettings &settings,
                                       bool collapsed) {
    SectionHeadingData heading;
    heading.ornament = headingOrnament;
    // A null section gives an empty title, while the ornament, colour and icon are still filled
    // in.
    heading.title = section ? textForLanguage(*section, settings.mainLanguage) : QString();
    heading.color = colorOr(settings.roleColors, Role::sectionTitle, Role::congregationNorth);
    heading.fontFamily = settings.fontFamilyOf(settings.mainLanguage);
    // A font size of 20 gives a heading of 24 pixels.
    heading.fontPixelSize = pixelSizeOf(settings.fontSize * headingScale);
    heading.collapsed = collapsed;
    heading.rightToLeft = settings.mainIsRightToLeft();
    // The collapsed chevron points to the trailing side, so it is mirrored
    // when that side is the left one.
    if (!collapsed)
        heading.icon = QChar(HeadingIcons::expandMore);
    else
        heading.icon = QChar(heading.rightToLeft ? HeadingIcons::chevronLeft : HeadingIcons::chevronRight);
    return heading;
}

QString accessibleTextOf(const ReaderLineView &view, const LineViewSettings &settings) {
    if (view.isSectionHeading) {
        const ReaderSection *section = view.line.section().get();
        return section ? textForLanguage(*section, settings.mainLanguage) : QString();
    }
    QStringList texts;
    // Follows the order of the settings, not the reversed order of the drawn columns, and leaves
    // out languages without text so that no blank lines appear.
    for (const LanguageDescriptor &language : settings.languages) {
        const QString text = buildCellText(view.line, language, settings).plainText;
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(u'\n');
}
