import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The background of a list row, following the row's type, state and colours.
ListDelegateBackground {
    property Item control

    type: control ? control.type : Corvalite.Style.DelegateType.Default
    lines: control ? control.lines : 1
    pressed: control ? control.pressed : false
    rippleActive: control ? control.down || control.visualFocus || control.hovered : false
    rippleAnchor: control
    onPrimary: control ? control.onPrimary : false
    highlighted: control ? control.highlighted : false
}
