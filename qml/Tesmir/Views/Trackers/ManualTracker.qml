import QtQuick 2.15
import QtQml 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC

// A target placed by hand, where a camera sees it: dragging it asks for the target at the
// stage point under the icon's centre (on the target's manual height), and a held drag asks
// again every 30 ms; releasing it sends where the target is, without prediction. A right-button
// tap offers the camera view a drag of its own, from the tap's offset to the icon's centre.
TC.DraggableIcon {
    id: root

    property QtObject target: null
    property QtObject camera: null
    property bool undistort: false
    property real undistortAlpha: 0
    property bool rightClickDraggingEnabled: true
    readonly property alias isInSight: projection.isInSight
    // Repeats the last drag position; tests drive it by hand.
    readonly property alias resendTimer: resend

    signal rightClickDraggingEnable(real localX, real localY)

    property real _lastX: 0
    property real _lastY: 0

    size: C.Style.fab.iconWidth * 6
    idleSize: C.Style.fab.iconWidth * 3
    icon: C.Icons.target
    color: target ? target.color : "white"
    visible: isInSight
    enabled: isInSight || dragged

    function _targetUid() {
        return target ? target.uid : 0
    }

    function sendPosition(x, y) {
        if (!dragged || !target || !camera || !parent)
            return
        _lastX = x
        _lastY = y
        const world = camera.getWorldPosition((x + width / 2) / parent.width, (y + height / 2) / parent.height,
                                              target.manualZ, undistort, undistortAlpha)
        Actions.Creator.setTargetPositionDeprecated(target.uid, world.x, world.y, world.z, true)
        resend.restart()
    }

    onPositionChanged: sendPosition(x, y)
    onXChanged: if (!dragged) resend.stop()
    onYChanged: if (!dragged) resend.stop()
    onDraggedChanged: {
        if (dragged) {
            Actions.Creator.setLastManualTargetUid(_targetUid())
            return
        }
        resend.stop()
        if (target) {
            const at = target.position
            Actions.Creator.setTargetPositionDeprecated(target.uid, at.x, at.y, at.z, false)
        }
    }

    Binding on x {
        when: !root.dragged
        value: projection.cameraPosition.x * (root.parent ? root.parent.width : 0) - root.width / 2
        restoreMode: Binding.RestoreNone
    }
    Binding on y {
        when: !root.dragged
        value: projection.cameraPosition.y * (root.parent ? root.parent.height : 0) - root.height / 2
        restoreMode: Binding.RestoreNone
    }

    Tesmir.WorldPositionToCameraPosition {
        id: projection
        camera: root.camera
        worldPosition: root.target ? root.target.position : Qt.vector3d(0, 0, 0)
        amountOutside: Tesmir.Show.lumivexDistortVisibleAmount
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
        onIsInSightChanged: resend.stop()
    }

    Timer {
        id: resend
        interval: 30
        onTriggered: root.sendPosition(root._lastX, root._lastY)
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: root.interactive && root.rightClickDraggingEnabled
        onTapped: {
            root.rightClickDraggingEnable(eventPoint.position.x - root.width / 2, eventPoint.position.y - root.height / 2)
            Actions.Creator.setLastManualTargetUid(root._targetUid())
        }
    }

    Image {
        readonly property bool raised: root.dragged || root.hovered

        x: root.width - 32 - (raised ? 0 : 32)
        y: root.height - 32 - (raised ? 0 : 32)
        width: 32
        height: 32
        sourceSize.width: 32
        sourceSize.height: 32
        source: root.target ? root.target.avatarPath : ""

        Behavior on x { NumberAnimation { duration: 100; easing.type: Easing.InOutQuad } }
        Behavior on y { NumberAnimation { duration: 100; easing.type: Easing.InOutQuad } }
    }
}
