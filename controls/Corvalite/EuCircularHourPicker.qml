import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// Picks an hour of the day on a 24-hour dial: the outer ring holds 12 and 1 to 11, the inner one
// 00 and 13 to 23. Every press and move announces the hour under the pointer.
Item {
    id: root

    property int radius: 100
    property int currentHour: 0
    property int hour: currentHour
    property alias labelSize: dial.labelSize
    readonly property bool innerRing: hour === 0 || hour > 12

    signal accepted(int hour)

    function hourAt(x, y) {
        const hour = hand.stepsIn(hand.angleAt(x, y, width, height), 30)
        if (hand.distanceAt(x, y, width, height) > (radius - labelSize) / radius / 2)
            return hour === 0 ? 12 : hour
        return hour === 0 || hour === 12 ? 0 : hour + 12
    }

    implicitWidth: dial.implicitWidth
    implicitHeight: dial.implicitHeight

    HandClock {
        id: hand
        anchors.centerIn: parent
        radius: root.innerRing ? root.radius - root.labelSize : root.radius
        labelSize: Math.floor(root.labelSize * Math.SQRT2)
        color: Corvalite.Style.accentColor
        renderDot: false
        rotation: 360 * (root.hour % 12) / 12
    }

    EuCircularHour {
        id: dial
        anchors.fill: parent
        radius: root.radius
        hour: root.hour
        currentColor: Corvalite.Style.shouldReverseForegroundOnAccent ? Corvalite.Style.primaryTextColorReversed()
            : Corvalite.Style.primaryTextColor()
    }

    MouseArea {
        anchors.fill: parent
        onPressed: pick(mouse)
        onPositionChanged: pick(mouse)

        function pick(mouse) {
            root.hour = root.hourAt(mouse.x, mouse.y)
            root.accepted(root.hour)
        }
    }
}
