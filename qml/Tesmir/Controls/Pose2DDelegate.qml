import QtQuick 2.15
import QtQuick.Window 2.15
import Tesmir 1.0 as Tesmir

// One detected body pose over a video frame: the skeleton's joints and a dot per keypoint, the
// keypoints being fractions of the frame.
Item {
    id: root

    required property QtObject qtObject
    required property QtObject keypointModel
    property color color
    property real lineWidth: 2
    property real keypointWidth: 6
    property bool showKeypoints: true
    property bool showJoints: true

    Tesmir.Pose2D {
        anchors.fill: parent
        visible: root.showJoints
        pose2DModel: root.showJoints ? root.qtObject : null
        keypointModel: root.showJoints ? root.keypointModel : null
        color: root.color
        lineWidth: root.lineWidth * Screen.devicePixelRatio
    }

    // The keypoints read once per change of the pose; the dots stay while their count does.
    readonly property var _keypoints: showKeypoints && qtObject ? qtObject.keypoints : []

    Repeater {
        model: root._keypoints.length

        Rectangle {
            readonly property vector2d at: root._keypoints[index] || Qt.vector2d(0, 0)

            x: at.x * root.width - width / 2
            y: at.y * root.height - height / 2
            width: root.keypointWidth
            height: root.keypointWidth
            radius: width / 2
            color: root.color
        }
    }
}
