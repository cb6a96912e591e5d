import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC

// One 2D detection over the picture of its camera (this item fills the picture): its box, its
// confidence above the box's top-left corner and, when it has one, its pose.
Item {
    id: root

    property QtObject qtObject: null
    property QtObject camera: null
    property bool undistort: false
    property real undistortAlpha: 0
    // The keypoint descriptions of the camera, by class; none draws no pose.
    property QtObject keypointModels: null
    property color color: C.Colors.teal

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Tesmir.Detection2DUndistortModel {
        id: box
        model: root.qtObject
        camera: root.camera
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
    }

    Rectangle {
        id: frame
        objectName: "box"
        x: box.bboxX * root.width
        y: box.bboxY * root.height
        width: box.bboxWidth * root.width
        height: box.bboxHeight * root.height
        color: "transparent"
        radius: 4
        border.width: 2
        border.color: root.color
    }

    VideoBoxLabel {
        x: frame.x
        y: frame.y - height + 2
        color: root.color
        text: root.qtObject ? root.qtObject.confidence.toFixed(2) : ""
    }

    VideoPose {
        anchors.fill: parent
        pose: root.qtObject ? root.qtObject.pose : null
        classId: root.qtObject ? root.qtObject.detectionClassUid : 0
        keypointModels: root.keypointModels
        camera: root.camera
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
        color: root.color
    }
}
