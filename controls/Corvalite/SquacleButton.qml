import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// An icon button that morphs from a circle into an accent-filled rounded square while active.
T.Button {
    id: control

    property color foregroundColor: Corvalite.Style.primaryTextColor()
    property color color: Corvalite.Style.accentColor
    property color backgroundColor: Corvalite.Style.dialogColor
    property bool active: highlighted || hovered || pressed
    property bool squared: active || visualFocus

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
    implicitHeight: implicitBackgroundHeight + topInset + bottomInset
    icon.color: active ? foregroundColor : color
    padding: width / 4
    topInset: 8
    bottomInset: 8
    leftInset: 8
    rightInset: 8

    contentItem: Icon {
        icon: control.icon.source
        color: control.icon.color
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.InOutQuad } }
    }

    background: Rectangle {
        implicitWidth: 48
        implicitHeight: 48
        radius: control.squared ? 16 : width / 2
        color: control.active ? control.color : control.backgroundColor
        Behavior on radius { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.InOutQuad } }

        Ripple {
            anchors.fill: parent
            clip: true
            clipRadius: parent.radius
            pressed: control.pressed
            anchor: control
            active: control.down || control.visualFocus || control.hovered
            color: Corvalite.Style.rippleColor(Corvalite.Style.RippleBackground.Background)
        }
    }
}
