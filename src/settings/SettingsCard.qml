pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// The frame of a card of the settings screen and of the reader's quick-settings
// panel: a rounded surface holding the card's title and controls. The screen
// that shows a card gives it the theme's surface colour and title style. A card
// is a group named by its title, which tells its buttons apart for screen
// readers ("Dark" of the contrast and of the theme).
Pane {
    id: card

    property color surfaceColor: card.palette.base
    property font titleFont: card.font

    Accessible.role: Accessible.Grouping
    padding: 12
    background: Rectangle {
        radius: 12
        color: card.surfaceColor
    }
}
