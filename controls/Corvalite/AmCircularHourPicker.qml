import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// Picks an hour on a 12-hour dial; every press and move announces the hour under the pointer.
Item {
    id: root

    property int radius: 100
    property int currentHour: 12
    property int hour: currentHour
    property alias labelSize: dial.labelSize

    signal accepted(int hour)

    function hourAt(x, y) {
        const hour = hand.stepsIn(hand.angleAt(x, y, width, height), 30)
        return hour === 0 ? 12 : hour
    }

    implicitWidth: dial.implicitWidth
    implicitHeight: dial.implicitHeight

    HandClock {
        id: hand
        anchors.centerIn: parent
        radius: root.radius
        labelSize: Math.floor(root.labelSize * Math.SQRT2)
        color: Corvalite.Style.accentColor
        renderDot: false
        rotation: 360 * (root.hour % 12) / 12
    }

    AmCircularHour {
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
