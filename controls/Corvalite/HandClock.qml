import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The hand of a clock dial pointing at 12: a line from the centre to a disc on the dial's circle,
// which may hold a dot. The pickers turn the whole item.
Item {
    id: root

    property color color: "transparent"
    property int radius: 100
    // The diagonal of a label cell.
    property int labelSize: Corvalite.Style.dense ? 33 : 45
    property alias renderDot: dot.visible

    implicitWidth: 2 * radius + labelSize
    implicitHeight: implicitWidth

    // The angle of the point (x, y) of an item of that size seen from its centre, in degrees
    // clockwise from 12 o'clock, in [0, 360).
    function angleAt(x, y, width, height) {
        const degrees = Math.atan2(x / width - 0.5, 0.5 - y / height) * 180 / Math.PI
        return degrees < 0 ? degrees + 360 : degrees
    }
    // The number of whole steps in the angle, a remainder above half a step counting as one more.
    function stepsIn(angle, step) {
        const steps = Math.floor(angle / step)
        return angle - steps * step > step / 2 ? steps + 1 : steps
    }
    // The distance of (x, y) from the centre of an item of that size, in item sizes.
    function distanceAt(x, y, width, height) {
        return Math.hypot(x / width - 0.5, y / height - 0.5)
    }

    Rectangle {
        x: root.width / 2 - width / 2
        y: root.height / 2 - root.radius
        width: 2
        height: root.radius
        color: root.color
    }

    Rectangle {
        anchors.centerIn: parent
        width: 10
        height: 10
        radius: 5
        color: root.color
    }

    Rectangle {
        x: root.width / 2 - width / 2
        y: root.height / 2 - root.radius - height / 2
        width: root.labelSize - 12
        height: width
        radius: width / 2
        color: root.color

        Rectangle {
            id: dot
            anchors.centerIn: parent
            width: 4
            height: 4
            radius: 2
            color: "white"
        }
    }
}
