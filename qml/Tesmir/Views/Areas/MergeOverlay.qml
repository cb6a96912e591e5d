import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// Over one area during a merge: while the pointer is over it and it can join the source area,
// an arrow from the shared edge into this area.
Item {
    id: root

    property Tesmir.Area area: null
    property Tesmir.Area areaToMerge: null
    // Whether the pointer is over this overlay; the view tracks the pointer during its drag.
    property bool hovered: false
    // Where this area lies from the source along one whole edge; the rectangles are in
    // thousandths of the page, so the test is exact.
    readonly property int position: {
        if (!area || !areaToMerge || area === areaToMerge)
            return Tesmir.Position.None
        const s = areaToMerge.area
        const o = area.area
        const sameColumn = s.x === o.x && s.width === o.width
        const sameRow = s.y === o.y && s.height === o.height
        if (sameColumn && s.y === o.y + o.height)
            return Tesmir.Position.Top
        if (sameColumn && s.y + s.height === o.y)
            return Tesmir.Position.Bottom
        if (sameRow && s.x === o.x + o.width)
            return Tesmir.Position.Left
        if (sameRow && s.x + s.width === o.x)
            return Tesmir.Position.Right
        return Tesmir.Position.None
    }

    signal hoverStarted()
    signal hoverExited()

    onHoveredChanged: hovered ? hoverStarted() : hoverExited()

    Rectangle {
        objectName: "mergeHighlight"
        anchors.fill: parent
        radius: 4
        color: C.Style.overlayColor
        visible: root.hovered && root.position !== Tesmir.Position.None

        C.Icon {
            objectName: "mergeArrow"
            icon: C.Icons.arrowDownBoldOutline
            size: 128
            rotation: root.position === Tesmir.Position.Top ? 180
                : root.position === Tesmir.Position.Left ? 90
                : root.position === Tesmir.Position.Right ? -90 : 0
            anchors.horizontalCenter: root.position === Tesmir.Position.Top
                || root.position === Tesmir.Position.Bottom ? parent.horizontalCenter : undefined
            anchors.verticalCenter: root.position === Tesmir.Position.Left
                || root.position === Tesmir.Position.Right ? parent.verticalCenter : undefined
            anchors.bottom: root.position === Tesmir.Position.Top ? parent.bottom : undefined
            anchors.top: root.position === Tesmir.Position.Bottom ? parent.top : undefined
            anchors.right: root.position === Tesmir.Position.Left ? parent.right : undefined
            anchors.left: root.position === Tesmir.Position.Right ? parent.left : undefined
            anchors.margins: 16
        }
    }
}
