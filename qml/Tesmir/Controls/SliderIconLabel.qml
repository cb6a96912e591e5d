import QtQuick 2.15
import Corvalite 1.0 as C

// A slider between an icon and a short caption (its value, usually).
Item {
    id: root

    property alias text: label.text
    property alias icon: iconItem
    property alias label: label
    property alias slider: slider
    property alias value: slider.value
    property alias from: slider.from
    property alias to: slider.to
    property alias snapMode: slider.snapMode
    property alias live: slider.live
    readonly property alias position: slider.position
    readonly property alias pressed: slider.pressed
    property alias stepSize: slider.stepSize

    signal moved()

    function decrease() {
        slider.decrease()
    }

    function increase() {
        slider.increase()
    }

    function valueAt(position) {
        return slider.valueAt(position)
    }

    implicitWidth: iconItem.implicitWidth + slider.implicitWidth + label.implicitWidth
    implicitHeight: Math.max(slider.implicitHeight, iconItem.implicitHeight)

    C.Icon {
        id: iconItem
        anchors.verticalCenter: parent.verticalCenter
    }

    C.Slider {
        id: slider
        x: iconItem.width
        width: root.width - iconItem.width - label.implicitWidth
        anchors.verticalCenter: parent.verticalCenter
        backgroundImplicitHeight: 32
        onMoved: root.moved()
    }

    C.LabelCaption {
        id: label
        x: root.width - implicitWidth
        anchors.verticalCenter: parent.verticalCenter
    }
}
