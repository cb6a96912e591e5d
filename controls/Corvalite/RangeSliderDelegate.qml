import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A list row: a text with a hint after it, and a range slider below.
T.Control {
    id: control

    property string text
    property string secondaryText
    property alias first: slider.first
    property alias second: slider.second
    property alias from: slider.from
    property alias to: slider.to
    property alias snapMode: slider.snapMode
    property alias live: slider.live
    property alias stepSize: slider.stepSize

    signal firstMoved()
    signal secondMoved()

    function firstDecrease() { slider.first.decrease() }
    function secondDecrease() { slider.second.decrease() }
    function firstIncrease() { slider.first.increase() }
    function secondIncrease() { slider.second.increase() }
    function firstValueAt(position) { return slider.valueAt(position) }
    function secondValueAt(position) { return slider.valueAt(position) }

    implicitWidth: Corvalite.Style.delegate.implicitWidth
    implicitHeight: label.height + slider.height
    spacing: 8
    leftPadding: Corvalite.Style.card.verticalPadding
    rightPadding: Corvalite.Style.card.verticalPadding

    contentItem: Item {
        Label {
            id: label
            text: control.text
        }

        LabelHint1 {
            x: label.width + control.spacing
            anchors.baseline: label.baseline
            text: control.secondaryText
        }

        RangeSlider {
            id: slider
            x: leftPadding
            y: label.height
            width: control.availableWidth
            first.onMoved: control.firstMoved()
            second.onMoved: control.secondMoved()
        }
    }
}
