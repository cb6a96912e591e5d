import QtQuick 2.15
import Tesmir 1.0 as Tesmir

// One 2D track over the picture of its camera (this item fills the picture), in the track's own
// colour: its box, its uid and confidence under the box's bottom-right corner and, when it has
// one, its pose.
Item {
    id: root

    property QtObject qtObject: null
    property QtObject camera: null
    property bool undistort: false
    property real undistortAlpha: 0
    property QtObject keypointModels: null
    readonly property color color: qtObject ? qtObject.color : "transparent"

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Tesmir.Track2DUndistortModel {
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
        x: frame.x + frame.width - width
        y: frame.y + frame.height - 2
        color: root.color
        textColor: "black"
        text: root.qtObject ? `${root.qtObject.trackUid} (${root.qtObject.confidence.toFixed(2)})` : ""
    }

    VideoPose {
        anchors.fill: parent
        pose: root.qtObject ? root.qtObject.pose : null
        classId: root.qtObject ? root.qtObject.classUid : 0
        keypointModels: root.keypointModels
        camera: root.camera
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
        color: root.color
    }
}
