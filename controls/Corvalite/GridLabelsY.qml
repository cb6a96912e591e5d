import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The values of a chart's y axis from the top: label i shows axisMaxY less i steps, centred on
// the ith grid line.
Item {
    id: root

    property real axisMinY: 0
    property real axisMaxY: 100
    property int numberOfLabels: 4
    property color color: Corvalite.Style.foregroundColor

    implicitWidth: 50
    implicitHeight: 100

    Repeater {
        model: Math.max(0, root.numberOfLabels)

        Label {
            y: index * root.height / root.numberOfLabels - height / 2
            text: root.axisMaxY - index * (root.axisMaxY - root.axisMinY) / root.numberOfLabels
            leftPadding: 10
            rightPadding: 10
            color: root.color
        }
    }
}
