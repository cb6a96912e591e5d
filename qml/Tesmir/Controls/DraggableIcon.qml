import QtQuick 2.15
import Corvalite 1.0 as C

// A marker the operator drags over a camera image (calibration points, manual trackers). Its
// centre reaches every edge of its parent and no further. While dragged, the moves of one
// event-loop turn give one positionChanged with the latest position.
Item {
    id: root

    property real size: C.Style.fab.iconWidth * 4
    property real idleSize: size / 2
    property bool interactive: true
    readonly property bool dragged: dragHandler.active
    readonly property bool hovered: hoverArea.containsMouse
    property alias dragEnabled: dragHandler.enabled
    property alias icon: image.icon
    property alias color: image.color
    property real xAxisMiminum: -width / 2
    property real xAxisMaximum: (parent ? parent.width : 0) - width / 2
    property real yAxisMiminum: -height / 2
    property real yAxisMaximum: (parent ? parent.height : 0) - height / 2
    // The timer that gathers the moves of one turn; tests drive it by hand.
    readonly property alias positionTimer: timer

    signal positionChanged(real x, real y)

    implicitWidth: size
    implicitHeight: size
    z: y

    onXChanged: _schedulePosition()
    onYChanged: _schedulePosition()

    function _schedulePosition() {
        if (dragged && !timer.running)
            timer.start()
    }

    DragHandler {
        id: dragHandler
        enabled: root.interactive
        dragThreshold: 4
        xAxis.minimum: root.xAxisMiminum
        xAxis.maximum: root.xAxisMaximum
        yAxis.minimum: root.yAxisMiminum
        yAxis.maximum: root.yAxisMaximum
    }

    MouseArea {
        id: hoverArea
        anchors.fill: parent
        visible: root.interactive
        enabled: root.interactive
        hoverEnabled: true
        propagateComposedEvents: true
        acceptedButtons: Qt.NoButton
        cursorShape: root.dragged ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    }

    C.Icon {
        id: image
        anchors.centerIn: parent
        icon: C.Icons.target
        size: root.dragged || root.hovered ? root.size : root.idleSize
        Behavior on size { NumberAnimation { duration: 100; easing.type: Easing.InOutQuad } }
    }

    Timer {
        id: timer
        interval: 1
        onTriggered: {
            stop()
            root.positionChanged(root.x, root.y)
        }
    }
}
