import QtQuick 2.15
import QtGraphicalEffects 1.15

// A picture masked to a circle (a rounded rectangle of half its width) while `rounded`.
Image {
    id: root

    property bool rounded: true

    fillMode: Image.PreserveAspectFit
    layer.enabled: rounded
    layer.effect: OpacityMask {
        maskSource: Rectangle {
            width: root.width
            height: root.height
            radius: root.width / 2
        }
    }
}
