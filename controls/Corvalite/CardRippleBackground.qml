import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A card surface with touch feedback inside its border.
CardBackground {
    id: root

    property alias pressed: ripple.pressed
    property alias rippleActive: ripple.active
    property alias rippleColor: ripple.color
    property alias rippleAnchor: ripple.anchor

    Ripple {
        id: ripple
        anchors.fill: parent
        anchors.margins: root.border.width
        clip: visible
        clipRadius: root.radius
        color: Corvalite.Style.rippleColor(root.onPrimary ? Corvalite.Style.RippleBackground.Primary
            : Corvalite.Style.RippleBackground.Background)
    }
}
