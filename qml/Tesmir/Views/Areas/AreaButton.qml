import QtQuick 2.15
import Corvalite 1.0 as C

// A borderless 48 x 48 header button that shows only its turned icon.
C.SquareButton {
    id: control

    property real iconRotation: 0

    implicitWidth: 48
    implicitHeight: 48
    icon.source: C.Icons.callSplit

    contentItem: C.Icon {
        icon: control.icon.source
        rotation: control.iconRotation
        color: control.enabled ? C.Style.primaryTextColor() : C.Style.disabledTextColor()
    }
}
