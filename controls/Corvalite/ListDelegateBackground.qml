import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The background of a list row: as tall as its type and line count call for, tinted with the
// accent while highlighted, with the touch ripple.
Rectangle {
    id: root

    property int type: Corvalite.Style.DelegateType.Default
    property int lines: 1
    property bool onPrimary: false
    property bool highlighted: false
    property bool transparentBackground: true
    property alias pressed: ripple.pressed
    property alias rippleActive: ripple.active
    property alias rippleColor: ripple.color
    property alias rippleAnchor: ripple.anchor
    // Off, the ripple neither waves nor highlights.
    property bool rippleEnabled: true
    property alias rippleWidth: ripple.width
    property alias rippleHeight: ripple.height
    property alias rippleX: ripple.x
    property alias rippleY: ripple.y

    implicitWidth: 200
    implicitHeight: Corvalite.Style.delegate.implicitHeight(type, lines)
    color: highlighted ? Corvalite.Style.withAlpha(Corvalite.Style.accentColor, 0.2)
        : transparentBackground ? "transparent" : Corvalite.Style.backgroundColor

    Ripple {
        id: ripple
        width: root.width
        height: root.height
        clip: visible
        enabled: root.rippleEnabled
        visible: root.rippleEnabled
        color: Corvalite.Style.rippleColor(root.onPrimary ? Corvalite.Style.RippleBackground.Primary
            : Corvalite.Style.RippleBackground.Background)
    }
}
