import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC

// A detected pose over its camera's picture (this item fills the picture), undistorted like the
// picture, drawn with the keypoint description of its class; nothing without a pose.
Item {
    id: root

    property QtObject pose: null
    property int classId: 0
    property QtObject keypointModels: null
    property QtObject camera: null
    property bool undistort: false
    property real undistortAlpha: 0
    property color color

    visible: !!pose

    Tesmir.Pose2DUndistortModel {
        id: undistorted
        model: root.pose
        camera: root.camera
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
    }

    Tesmir.KeypointModelReference {
        id: keypoints
        model: root.keypointModels
        classId: root.classId
    }

    // Loaded apart: its required properties would otherwise join those of the result delegate
    // this pose is drawn in, and the delegate's model would fill them.
    Loader {
        anchors.fill: parent
        sourceComponent: TC.Pose2DDelegate {
            qtObject: undistorted.undistortedModel
            keypointModel: keypoints.ref
            color: root.color
        }
    }
}
