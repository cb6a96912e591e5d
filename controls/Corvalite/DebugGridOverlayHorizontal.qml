import QtQuick 2.15

// The grid of a vertical flow over the whole width: the vertical overlay turned a quarter, its
// side paddings becoming the top and bottom ones.
Item {
    id: root

    property real topPadding
    property real bottomPadding
    property real spacing
    property int columns
    readonly property alias innerHeight: grid.innerWidth
    readonly property alias blockSize: grid.blockSize

    DebugGridOverlayVertical {
        id: grid
        // Turned clockwise about its top-left corner, its x runs down this item.
        x: root.width
        width: root.height
        height: root.width
        rotation: 90
        transformOrigin: Item.TopLeft
        leftPadding: root.topPadding
        rightPadding: root.bottomPadding
        spacing: root.spacing
        columns: root.columns
    }
}
