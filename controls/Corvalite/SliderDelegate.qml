import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A list row: a text with a hint after it, and a slider below.
T.Control {
    id: control

    property string text
    property string secondaryText
    property alias value: slider.value
    property alias from: slider.from
    property alias to: slider.to
    property alias snapMode: slider.snapMode
    property alias live: slider.live
    property alias position: slider.position
    property alias pressed: slider.pressed
    property alias stepSize: slider.stepSize

    signal moved()

    function decrease() { slider.decrease() }
    function increase() { slider.increase() }
    function valueAt(position) { return slider.valueAt(position) }

    implicitWidth: Corvalite.Style.delegate.implicitWidth
    implicitHeight: label.height + slider.height
    spacing: 8
    leftPadding: Corvalite.Style.card.verticalPadding
    rightPadding: Corvalite.Style.card.verticalPadding

    contentItem: Item {
        LabelBody2 {
            id: label
            text: control.text
        }

        LabelHint1 {
            x: label.width + control.spacing
            anchors.baseline: label.baseline
            text: control.secondaryText
        }

        Slider {
            id: slider
            x: leftPadding
            y: label.height
            width: control.availableWidth
            onMoved: control.moved()
        }
    }
}
