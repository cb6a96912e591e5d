import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The round handle of the sliders: an accent disc that grows while pressed, over a ripple.
Item {
    id: root

    property real size: 13
    property bool hasFocus: false
    property bool hovered: false
    property bool pressed: false
    property alias radius: disc.radius
    property real borderWidth: 0
    property real pressedScaleFactor: 1.5
    property real rippleScaleFactor: 1.7
    // The ripple keeps to the disc's shape.
    property bool clipRipple: false
    property color rippleColor: Corvalite.Style.rippleColorTheme
    property color color: Corvalite.Style.accentColor
    property color disabledColor: Corvalite.Style.disabledTextColor()
    property color borderColor: Corvalite.Style.primaryTextColor()

    implicitWidth: size
    implicitHeight: size

    Ripple {
        anchors.centerIn: parent
        visible: root.enabled
        width: root.clipRipple ? disc.width : root.width * root.rippleScaleFactor
        height: root.clipRipple ? disc.height : root.height * root.rippleScaleFactor
        scale: root.clipRipple ? disc.scale : 1
        clip: root.clipRipple
        clipRadius: root.clipRipple ? disc.radius : Math.min(width, height) / 2
        pressed: root.pressed
        active: root.pressed || root.hasFocus || root.hovered
        color: root.rippleColor
    }

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        color: root.enabled ? root.color : root.disabledColor
        border.width: root.enabled ? root.borderWidth : 0
        border.color: root.borderColor
        scale: root.pressed && root.enabled ? root.pressedScaleFactor : 1
        Behavior on scale { NumberAnimation { duration: root.pressed && root.enabled ? 100 : 250 } }
    }
}
