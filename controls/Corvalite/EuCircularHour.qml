import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The 24 hours of a dial: 12 and 1 to 11 outside, 00 and 13 to 23 on an inner ring.
Item {
    id: root

    property int hour: 0
    property int radius: 100
    property int labelSize: Corvalite.Style.dense ? 24 : 32
    property color currentColor: Corvalite.Style.primaryTextColor()

    implicitWidth: outer.implicitWidth
    implicitHeight: outer.implicitHeight

    AmCircularHour {
        id: outer
        anchors.fill: parent
        radius: root.radius
        labelSize: root.labelSize
        currentColor: root.currentColor
        hour: root.hour
    }

    CircularPathLabel {
        anchors.fill: parent
        radius: root.radius - root.labelSize
        labelSize: root.labelSize
        font: Corvalite.Style.textTheme.caption
        currentColor: root.currentColor
        model: ["00", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23"]
        currentIndex: root.hour === 0 || root.hour === 24 ? 0 : root.hour >= 13 && root.hour <= 23 ? root.hour - 12 : -1
    }
}
