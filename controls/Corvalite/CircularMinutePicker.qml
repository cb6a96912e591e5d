import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// Picks a minute on a dial labelled every five minutes; the hand shows a dot between labels.
// Every press and move announces the minute under the pointer.
Item {
    id: root

    property int radius: 100
    property int currentMinute: 0
    property int minute: currentMinute
    property alias labelSize: dial.labelSize

    signal accepted(int minute)

    function minuteAt(x, y) {
        return hand.stepsIn(hand.angleAt(x, y, width, height), 6) % 60
    }

    implicitWidth: dial.implicitWidth
    implicitHeight: dial.implicitHeight

    HandClock {
        id: hand
        anchors.centerIn: parent
        radius: root.radius
        labelSize: Math.floor(root.labelSize * Math.SQRT2)
        color: Corvalite.Style.accentColor
        renderDot: root.minute % 5 !== 0
        rotation: 360 * (root.minute % 60) / 60
    }

    CircularMinute {
        id: dial
        anchors.fill: parent
        radius: root.radius
        minute: root.minute
        currentColor: Corvalite.Style.shouldReverseForegroundOnAccent ? Corvalite.Style.primaryTextColorReversed()
            : Corvalite.Style.primaryTextColor()
    }

    MouseArea {
        anchors.fill: parent
        onPressed: pick(mouse)
        onPositionChanged: pick(mouse)

        function pick(mouse) {
            root.minute = root.minuteAt(mouse.x, mouse.y)
            root.accepted(root.minute)
        }
    }
}
