pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Reader

// One line of a book, as the reader's line lists, the settings preview and the
// issue-report dialog draw it: a section heading, or the role label (when the
// row asks for it) above the row of language cells. Every value arrives
// computed in the roles of LineViewModel; give the view a width.
Item {
    id: view

    required property bool isSectionHeading
    required property lineCellRow cells
    required property roleLabelData roleLabel
    required property sectionHeadingData heading
    required property string accessibleText

    implicitHeight: view.isSectionHeading ? headingLine.implicitHeight : lineColumn.implicitHeight

    // The cells come in visual order already, and the heading and the label
    // place themselves by the main language: mirroring them for a right-to-left
    // interface would reverse them twice.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    // A heading reads as one; a line leaves its role label and its cells to be
    // read one by one, each where it stands (Qt shows no children of a node
    // that is static text).
    Accessible.role: Accessible.Heading
    Accessible.name: view.accessibleText
    Accessible.ignored: !view.isSectionHeading

    SectionHeadingLine {
        id: headingLine
        width: view.width
        visible: view.isSectionHeading
        heading: view.heading
    }

    Column {
        id: lineColumn
        width: view.width
        visible: !view.isSectionHeading

        RoleLabelLine {
            width: lineColumn.width
            visible: view.roleLabel.visible
            label: view.roleLabel
        }
        LineCellRow {
            width: lineColumn.width
            row: view.cells
        }
    }
}
