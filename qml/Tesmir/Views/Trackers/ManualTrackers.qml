import QtQuick 2.15
import Tesmir.Model 1.0 as Model

// Every target the operator places by hand, where the camera sees it; fills the camera's picture.
// A delegate dims while hovered or while it may not start the right-button drag.
Item {
    id: root

    property QtObject camera: null
    property bool undistort: false
    property real undistortAlpha: 0
    property bool interactive: true
    property bool rightClickDraggingEnabled: true

    signal rightClickDraggingEnable(int targetUid, real localX, real localY)

    Repeater {
        model: Model.TargetListOnlyManual {}

        ManualTracker {
            objectName: `manualTarget${target ? target.uid : 0}`
            target: model.qtObject
            camera: root.camera
            undistort: root.undistort
            undistortAlpha: root.undistortAlpha
            interactive: root.interactive
            rightClickDraggingEnabled: root.rightClickDraggingEnabled
            opacity: hovered || !root.rightClickDraggingEnabled ? 0.2 : 1
            onRightClickDraggingEnable: root.rightClickDraggingEnable(target.uid, localX, localY)
        }
    }
}
