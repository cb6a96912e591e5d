import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The round touch ripple behind a selection button's indicator, lighter accent while checked.
Ripple {
    property Item control

    height: width
    clipRadius: width / 2
    anchor: control
    pressed: control ? control.pressed : false
    active: control ? control.down || control.visualFocus || control.hovered : false
    color: Corvalite.Style.rippleColor(control && control.checked ? Corvalite.Style.RippleBackground.AccentLight
        : Corvalite.Style.RippleBackground.Background)
}
