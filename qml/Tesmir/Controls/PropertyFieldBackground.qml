import QtQuick 2.15
import Corvalite 1.0 as C

// The rounded cell behind a property field, in its target's palette. The border tells the
// target's state: disabled (no outline), then error, highlighted, hovered, idle.
Rectangle {
    id: background

    property Item target: null
    property bool highlighted: false
    property bool error: false

    implicitWidth: 270
    implicitHeight: 48
    radius: 8
    color: target ? target.palette.base : "white"
    border.width: highlighted ? 2 : 1
    border.color: !target ? "white"
        : !target.enabled ? target.palette.base
        : error ? C.Style.colorTheme.errorText
        : highlighted ? target.palette.highlight
        : target.hovered ? target.palette.text
        : target.palette.alternateBase
}
