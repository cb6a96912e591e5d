import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores 1.0 as Stores

// The right button over a camera's picture: while a manual target is being dragged (after a
// right tap on its marker) the pointer carries it, and the next right click or leaving the
// picture drops it; without a drag a right click places the last manual target there. A press
// on a manual target's marker is left to the marker.
MouseArea {
    id: root

    property QtObject camera: null
    property bool undistort: false
    property real undistortAlpha: 0
    // The layer of the manual targets' markers.
    property Item manualTrackers: null
    property int draggedTargetUid: -1
    property real offsetX: 0
    property real offsetY: 0
    readonly property bool dragging: draggedTargetUid >= 0

    function startDrag(targetUid, x, y) {
        console.log(`Start right click dragging ${x} ${y}`)
        draggedTargetUid = targetUid
        offsetX = x
        offsetY = y
    }

    function stopDrag() {
        console.log("Stop right click dragging")
        draggedTargetUid = -1
    }

    // The target of that uid at the stage point under (x, y) of the picture, on its manual height.
    function place(targetUid, x, y) {
        const target = Stores.Show.targets ? Stores.Show.targets.get(targetUid) : null
        if (!target || !camera || width <= 0 || height <= 0)
            return
        const world = camera.getWorldPosition(x / width, y / height, target.manualZ, undistort, undistortAlpha)
        Actions.Creator.setTargetPositionDeprecated(targetUid, world.x, world.y, world.z, true)
    }

    z: 10
    acceptedButtons: Qt.RightButton
    propagateComposedEvents: true
    hoverEnabled: dragging
    cursorShape: dragging ? Qt.ClosedHandCursor : Qt.ArrowCursor

    onPressed: {
        if (!dragging && manualTrackers && manualTrackers.childAt(mouse.x, mouse.y))
            mouse.accepted = false
    }
    onPositionChanged: {
        if (dragging)
            place(draggedTargetUid, mouse.x - offsetX, mouse.y - offsetY)
    }
    onClicked: {
        if (dragging) {
            stopDrag()
            return
        }
        if (Stores.Show.lastManualTargetUid > 0)
            place(Stores.Show.lastManualTargetUid, mouse.x, mouse.y)
    }
    onExited: {
        if (dragging)
            stopDrag()
    }
}
