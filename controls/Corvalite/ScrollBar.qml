import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A scroll bar that shows while in use when the content does not fit, lingers 2450 ms and fades.
T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)
    visible: policy !== T.ScrollBar.AlwaysOff
    padding: 0
    leftPadding: Corvalite.Style.scroll.padding
    rightPadding: Corvalite.Style.scroll.padding

    contentItem: Rectangle {
        implicitWidth: control.interactive ? Corvalite.Style.scroll.implicitWidth : Corvalite.Style.scroll.implicitWidthInactive
        implicitHeight: implicitWidth
        radius: Corvalite.Style.scroll.radius
        color: control.pressed ? Corvalite.Style.secondaryTextColor()
            : control.interactive && control.hovered ? Corvalite.Style.helperTextColor() : Corvalite.Style.dividersColor()
        opacity: 0.0
    }

    background: Rectangle {
        implicitWidth: control.interactive ? Corvalite.Style.scroll.implicitWidthBackground
            : Corvalite.Style.scroll.implicitWidthInactive
        implicitHeight: implicitWidth
        color: "#30000000"
        opacity: 0.0
        visible: control.interactive
    }

    states: State {
        name: "active"
        when: control.policy === T.ScrollBar.AlwaysOn || (control.active && control.size < 1.0)
    }

    transitions: [
        Transition {
            to: "active"
            NumberAnimation { targets: [control.contentItem, control.background]; property: "opacity"; to: 1.0; duration: 250 }
        },
        Transition {
            from: "active"
            SequentialAnimation {
                PropertyAction { targets: [control.contentItem, control.background]; property: "opacity"; value: 1.0 }
                PauseAnimation { duration: 2450 }
                NumberAnimation { targets: [control.contentItem, control.background]; property: "opacity"; to: 0.0; duration: 250 }
            }
        }
    ]
}
