import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// An icon centred where a camera sees a stage position, over that camera's picture (its parent
// fills the picture), stacked by its height in the picture.
C.Icon {
    id: root

    property QtObject camera: null
    property bool undistort: false
    property real undistortAlpha: 0
    property alias worldPosition: projection.worldPosition
    readonly property alias isInSight: projection.isInSight

    x: projection.cameraPosition.x * (parent ? parent.width : 0) - width / 2
    y: projection.cameraPosition.y * (parent ? parent.height : 0) - height / 2
    z: y
    visible: isInSight

    Tesmir.WorldPositionToCameraPosition {
        id: projection
        camera: root.camera
        amountOutside: Tesmir.Show.lumivexDistortVisibleAmount
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
    }
}
