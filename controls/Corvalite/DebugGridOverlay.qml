import QtQuick 2.15

// The columns (rows) of the responsive grid drawn faintly over a layout: blocks in red, gutters
// in cyan, side paddings in green.
Loader {
    id: root

    property real leftPadding
    property real rightPadding
    property real topPadding
    property real bottomPadding
    property real spacing
    property int columns
    property int flow: Flow.LeftToRight

    opacity: 0.1
    sourceComponent: flow === Flow.LeftToRight ? vertical : horizontal

    Component {
        id: vertical
        DebugGridOverlayVertical {
            leftPadding: root.leftPadding
            rightPadding: root.rightPadding
            spacing: root.spacing
            columns: root.columns
        }
    }

    Component {
        id: horizontal
        DebugGridOverlayHorizontal {
            topPadding: root.topPadding
            bottomPadding: root.bottomPadding
            spacing: root.spacing
            columns: root.columns
        }
    }
}
