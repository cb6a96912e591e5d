import QtQuick 2.15
import Corvalite 1.0 as C

// The accent bar beside an application ItemDelegate (a sibling), following its state.
C.SideSelectIndicator {
    property Item target

    y: target ? target.y + (target.height - height) / 2 : 0
    x: indicatorClip >= 0 ? 0 : -width / 2
    color: enabled ? C.Style.colorTheme.accent : C.Style.colorTheme.disabledText
    active: target ? target.active : false
    pressed: target ? target.highlighted || target.pressed : false
    hovered: target ? target.hovered : false
    hoveredThickness: 12
    pressedThickness: 32
}
