import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A rounded bar along one edge of a button: as long as the hover or press asks, as thick as
// `thickness` while active. `indicatorClip` keeps the half that faces into the button.
Item {
    id: root

    property color color
    property bool active: false
    property bool pressed: false
    property bool hovered: false
    // Runs along a top or bottom edge rather than a side.
    property bool horizontal: false
    property int thickness: 8
    property int hoveredThickness: 24
    property int pressedThickness: 48
    // -1, or Style.Position.Left, Right, Top or Bottom.
    property int indicatorClip: -1

    readonly property int _along: pressed ? pressedThickness : hovered ? hoveredThickness : 0
    readonly property int _across: active ? thickness : 0
    readonly property bool _halfWidth: indicatorClip === Corvalite.Style.Position.Left
        || indicatorClip === Corvalite.Style.Position.Right
    readonly property bool _halfHeight: indicatorClip === Corvalite.Style.Position.Top
        || indicatorClip === Corvalite.Style.Position.Bottom

    width: horizontal ? _along : _across
    height: horizontal ? _across : _along
    Behavior on width { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }
    Behavior on height { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }

    Item {
        width: root._halfWidth ? root.width / 2 : root.width
        height: root._halfHeight ? root.height / 2 : root.height
        clip: true

        Rectangle {
            x: root.indicatorClip === Corvalite.Style.Position.Right ? -width / 2 : 0
            y: root.indicatorClip === Corvalite.Style.Position.Top ? -height / 2 : 0
            width: root.width
            height: root.height
            radius: width / 2
            color: root.color
        }
    }
}
