import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// Texts on a circle as on a clock face: the first at the top, the others clockwise.
Item {
    id: root

    property int radius: 100
    property font font: Corvalite.Style.textTheme.body2
    property var model: [12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]
    property int numberOfElement: 12
    property int currentIndex: -1
    property int labelSize: Corvalite.Style.dense ? 24 : 32
    property color color: enabled ? Corvalite.Style.primaryTextColor() : Corvalite.Style.disabledTextColor()
    // The current label's colour: a dial's hand may lie under it.
    property color currentColor: color

    implicitWidth: 2 * radius + labelSize
    implicitHeight: 2 * radius + labelSize

    Repeater {
        model: root.model

        Label {
            readonly property real angle: (index * 360 / root.numberOfElement + 180) * Math.PI / 180

            x: -root.radius * Math.sin(angle) + (root.width - root.labelSize) / 2
            y: root.radius * Math.cos(angle) + (root.height - root.labelSize) / 2
            width: root.labelSize
            height: root.labelSize
            text: modelData
            color: index === root.currentIndex ? root.currentColor : root.color
            font: Qt.font({
                family: root.font.family,
                pixelSize: root.font.pixelSize,
                letterSpacing: root.font.letterSpacing,
                capitalization: root.font.capitalization,
                weight: index === root.currentIndex ? Font.Bold : root.font.weight
            })
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
