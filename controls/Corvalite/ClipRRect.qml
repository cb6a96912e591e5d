import QtQuick 2.15
import QtGraphicalEffects 1.15

// Clips its children to rounded corners of `radius` (no clipping at 0).
Item {
    id: root

    property real radius: 8

    layer.enabled: radius > 0
    layer.effect: OpacityMask {
        maskSource: Rectangle {
            width: root.width
            height: root.height
            radius: root.radius
        }
    }
}
