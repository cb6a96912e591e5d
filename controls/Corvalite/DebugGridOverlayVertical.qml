import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The grid of a horizontal flow over the whole height: `columns` red blocks, cyan gutters of
// `spacing` between them, green bands over the side paddings.
Item {
    id: root

    property real leftPadding
    property real rightPadding
    property real spacing
    property int columns
    readonly property int innerWidth: Math.trunc(width - leftPadding - rightPadding)
    readonly property real blockSize: Math.floor(innerWidth - (columns - 1) * spacing) / columns

    Repeater {
        model: Math.max(0, root.columns)
        Rectangle {
            x: root.leftPadding + root.blockSize * index + root.spacing * index
            width: root.blockSize
            height: root.height
            color: Corvalite.Colors.red
        }
    }

    Repeater {
        model: Math.max(0, root.columns - 1)
        Rectangle {
            x: root.leftPadding + root.blockSize * (index + 1) + root.spacing * index
            width: root.spacing
            height: root.height
            color: Corvalite.Colors.cyan
        }
    }

    Rectangle { width: root.leftPadding; height: root.height; color: Corvalite.Colors.green }
    Rectangle {
        x: root.width - width
        width: root.rightPadding
        height: root.height
        color: Corvalite.Colors.green
    }
}
