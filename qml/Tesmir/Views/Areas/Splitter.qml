import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// The handle of one splitter: a rounded bar across the boundary, thicker under the pointer.
Item {
    id: root

    property Tesmir.AreaSplitter splitter: null
    property bool pressForced: false
    readonly property bool horizontal: splitter ? splitter.horizontal : false
    property real size: 16
    property real inset: 8
    readonly property bool interactive: enabled && splitter !== null && splitter.minDrag < splitter.maxDrag
    readonly property bool down: tapHandler.pressed || pressForced
    readonly property real _length: down ? 4 : 24
    readonly property real _thickness: hoverHandler.hovered || down ? 4 : 2

    signal pressed()
    signal released()

    Rectangle {
        objectName: "splitterBar"
        anchors.centerIn: parent
        width: root.horizontal ? root._length : root._thickness
        height: root.horizontal ? root._thickness : root._length
        radius: root._thickness
        color: !root.interactive ? C.Style.disabledDividersColor()
            : tapHandler.pressed || hoverHandler.hovered ? C.Style.primaryTextColor() : C.Style.secondaryTextColor()

        Behavior on width { NumberAnimation { duration: 100 } }
        Behavior on height { NumberAnimation { duration: 100 } }
        Behavior on color { ColorAnimation { duration: 100 } }
    }
    HoverHandler {
        id: hoverHandler
        enabled: root.interactive
        cursorShape: root.horizontal ? Qt.SplitVCursor : Qt.SplitHCursor
    }
    TapHandler {
        id: tapHandler
        enabled: root.interactive
        gesturePolicy: TapHandler.DragThreshold
        onPressedChanged: pressed ? root.pressed() : root.released()
    }
}
