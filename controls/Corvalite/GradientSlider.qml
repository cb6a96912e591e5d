import QtQuick 2.15
import QtGraphicalEffects 1.15

// A large slider whose track shows a gradient, from the lowest value's end to the highest's.
LargeSlider {
    id: control

    property alias gradient: fill.gradient

    backgroundColor: "white"

    LinearGradient {
        id: fill
        parent: control.background
        x: control.trackItem.x
        y: control.trackItem.y
        width: control.trackItem.width
        height: control.trackItem.height
        source: control.trackItem
        visible: control.enabled
        start: control.horizontal ? Qt.point(0, 0) : Qt.point(0, height)
        end: control.horizontal ? Qt.point(width, 0) : Qt.point(0, 0)
    }
}
