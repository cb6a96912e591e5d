import QtQuick 2.15
import Corvalite 1.0 as C

// A property cell that also answers presses with the library's ripple, kept inside its corners.
PropertyFieldBackground {
    id: background

    C.ClipRRect {
        anchors.fill: parent
        anchors.margins: 1
        radius: background.radius

        C.Ripple {
            width: parent.width
            height: parent.height
            pressed: background.target ? background.target.pressed : false
            anchor: background.target
            active: background.target ? background.target.down || background.target.visualFocus
                || background.target.hovered : false
            color: C.Style.rippleColorLight
        }
    }
}
