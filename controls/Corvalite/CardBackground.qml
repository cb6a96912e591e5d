import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A card's surface: raised by its elevation while enabled, or bordered while outlined; an
// active outlined card trades its border for the shadow.
Rectangle {
    id: root

    property bool outlined: false
    property bool isActive: false
    property real elevation: isActive ? Corvalite.Style.card.activeElevation
        : outlined ? 0 : Corvalite.Style.card.defaultElevation
    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property color borderColor: enabled ? Corvalite.Style.dividersColor() : Corvalite.Style.disabledDividersColor()

    Behavior on elevation { NumberAnimation { easing.type: Easing.OutCubic; duration: 250 } }

    color: onPrimary ? Corvalite.Style.primaryColor : Corvalite.Style.cardColor
    radius: Corvalite.Style.card.radius
    border.width: outlined ? 1 : 0
    border.color: isActive ? "transparent" : borderColor
    Behavior on border.color { ColorAnimation { easing.type: Easing.OutCubic; duration: 250 } }
    layer.enabled: enabled && elevation > 0
    layer.effect: ElevationEffect { elevation: root.elevation }
}
