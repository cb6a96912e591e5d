import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// The scroll bar of a text area: always there, dim at rest, lit while in use and for 2450 ms
// after; its handle shows only while the text does not fit.
T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)
    padding: 2
    policy: T.ScrollBar.AlwaysOn

    contentItem: Rectangle {
        implicitWidth: 4
        implicitHeight: 4
        radius: 2
        color: Corvalite.Style.hintTextColor()
        visible: control.size < 1.0
        opacity: 0.5
    }

    background: Rectangle {
        implicitWidth: control.interactive ? Corvalite.Style.scroll.implicitWidthBackground
            : Corvalite.Style.scroll.implicitWidthInactive
        implicitHeight: implicitWidth
        color: "transparent"
        opacity: 0.5
    }

    states: State {
        name: "active"
        when: control.active
        PropertyChanges { target: control.contentItem; opacity: 1.0 }
        PropertyChanges { target: control.background; opacity: 1.0 }
    }

    transitions: Transition {
        from: "active"
        SequentialAnimation {
            PropertyAction { targets: [control.contentItem, control.background]; property: "opacity"; value: 1.0 }
            PauseAnimation { duration: 2450 }
            NumberAnimation { targets: [control.contentItem, control.background]; property: "opacity"; to: 0.5 }
        }
    }
}
