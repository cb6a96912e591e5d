import QtQuick 2.15
import Tesmir 1.0 as Tesmir

// One merge overlay per area, inset by the padding, each told whether the pointer is over it.
Repeater {
    id: root

    property QtObject areas: null
    property Tesmir.Area areaToMerge: null
    property real padding: 0
    // The pointer in the view.
    property point pointer

    signal hoverStarted(int uid)
    signal hoverExited(int uid)

    model: areas

    MergeOverlay {
        readonly property Tesmir.Area _area: qtObject
        readonly property real _w: parent ? parent.width : 0
        readonly property real _h: parent ? parent.height : 0

        objectName: "mergeOverlay" + _area.uid
        area: _area
        areaToMerge: root.areaToMerge
        enabled: root.enabled
        x: _w * _area.x + root.padding
        y: _h * _area.y + root.padding
        width: _w * _area.width - 2 * root.padding
        height: _h * _area.height - 2 * root.padding
        hovered: enabled && root.pointer.x >= x && root.pointer.x < x + width
            && root.pointer.y >= y && root.pointer.y < y + height

        onHoverStarted: root.hoverStarted(_area.uid)
        onHoverExited: root.hoverExited(_area.uid)
    }
}
