import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A pane on a card surface whose shadow rises while the card is active (pressed, focused, or
// hovered with `elevationOnHovered`).
Pane {
    id: control

    property alias backgroundColor: control.palette.base
    property color borderColor: enabled ? Corvalite.Style.dividersColor() : Corvalite.Style.disabledDividersColor()
    property bool outlined: false
    // Set by the card's user, for example from a mouse area.
    property bool pressed: false
    property bool elevationOnHovered: false
    readonly property bool isActive: (elevationOnHovered && hovered) || pressed || visualFocus
    // Carried for the card's content; the card draws none of them.
    property string headerText
    property string subHeaderText
    property string supportingText
    property string media
    property string thumbnail

    padding: 0
    radius: Corvalite.Style.card.radius
    palette.base: Corvalite.Style.colorTheme.background8
    elevation: isActive ? Corvalite.Style.card.activeElevation : outlined ? 0 : Corvalite.Style.card.defaultElevation

    background: CardBackground {
        isActive: control.isActive
        onPrimary: control.onPrimary
        enabled: control.enabled
        radius: control.radius
        color: control.backgroundColor
        borderColor: control.borderColor
        outlined: control.outlined
        elevation: control.elevation
    }
}
