import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The values of a chart's x axis: label i shows axisMinX + i steps, at the i + 1st grid line.
Item {
    id: root

    property real axisMinX: 0
    property real axisMaxX: 100
    property int numberOfLabels: 10
    property color color: Corvalite.Style.foregroundColor

    implicitWidth: 200
    implicitHeight: 40

    Repeater {
        model: Math.max(0, root.numberOfLabels)

        Label {
            x: (index + 1) * root.width / root.numberOfLabels
            text: root.axisMinX + index * (root.axisMaxX - root.axisMinX) / root.numberOfLabels
            topPadding: 6
            bottomPadding: 6
            color: root.color
        }
    }
}
