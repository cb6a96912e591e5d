import QtQuick 2.15
import QtGraphicalEffects 1.15
import Corvalite 1.0 as C

// `color` where a mask image is opaque (a camera's mask from the mask image provider).
Item {
    id: root

    property alias source: mask.source
    property alias threshold: effect.threshold
    property alias spread: effect.spread
    property alias color: fill.color

    implicitWidth: mask.implicitWidth
    implicitHeight: mask.implicitHeight

    Image {
        id: mask
        objectName: "maskPicture"
        anchors.fill: parent
        visible: false
    }

    Rectangle {
        id: fill
        anchors.fill: parent
        visible: false
        color: C.Style.red
    }

    ThresholdMask {
        id: effect
        anchors.fill: parent
        source: fill
        maskSource: mask
        threshold: 0.5
        spread: 0.2
    }
}
