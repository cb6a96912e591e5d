import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// A small round mode button of the mask editor's tool bar: flat until checked, with its name in
// a tool tip while hovered.
C.MiniFabButton {
    id: control

    property string tooltip

    checkable: true
    highlighted: true
    flat: !checked
    icon.color: checked ? C.Colors.gray800 : C.Colors.yellow800
    elevation: pressed ? 2 : 0
    T.ToolTip.visible: hovered && tooltip !== ""
    T.ToolTip.text: tooltip
}
