import QtQuick 2.15

// The background of a menu entry or a menu bar title: a rounded fill with the ripple, taken from
// the item's colours, size and ripple settings.
Rectangle {
    property Item control

    implicitWidth: control ? control.backgroundImplicitWidth : 0
    implicitHeight: control ? control.backgroundImplicitHeight : 0
    radius: control ? control.radius : 0
    color: control ? control.backgroundColor : "transparent"

    Ripple {
        width: parent.width
        height: parent.height
        clip: control ? control.clipRipple : true
        clipRadius: parent.radius
        pressed: control ? control.pressed : false
        anchor: control
        active: control ? control.down || control.highlighted || control.visualFocus || control.hovered
            || control.forceRipple : false
        color: control ? control.rippleColor : "transparent"
    }

    DebugRectangle { anchors.fill: parent; visible: control ? control.drawline : false; border.color: "aquamarine" }
}
