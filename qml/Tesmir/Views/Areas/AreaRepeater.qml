import QtQuick 2.15
import Tesmir 1.0 as Tesmir

// One framed page per area, placed by the area's fractions of the view: the edges round outward,
// so that neighbours overlap by a pixel rather than leave a gap.
Repeater {
    id: root

    property QtObject areas: null
    property bool areaControlsEnabled: true

    signal splitButtonPressed(int uid)
    signal splitButtonReleased(int uid)
    signal mergeButtonPressed(int uid)
    signal mergeButtonReleased(int uid)

    model: areas

    AreaPageClipper {
        readonly property Tesmir.Area _area: qtObject
        readonly property real _w: parent ? parent.width : 0
        readonly property real _h: parent ? parent.height : 0

        objectName: "area" + _area.uid
        area: _area
        areaControlsEnabled: root.areaControlsEnabled
        x: Math.floor(_w * _area.x)
        y: Math.floor(_h * _area.y)
        width: Math.ceil(_w * _area.width)
        height: Math.ceil(_h * _area.height)

        onSplitButtonPressed: root.splitButtonPressed(_area.uid)
        onSplitButtonReleased: root.splitButtonReleased(_area.uid)
        onMergeButtonPressed: root.mergeButtonPressed(_area.uid)
        onMergeButtonReleased: root.mergeButtonReleased(_area.uid)
    }
}
