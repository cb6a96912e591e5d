import QtQuick 2.15
import QtQuick.Window 2.15
import Tesmir 1.0 as Tesmir

// One detected body pose over a video frame: the skeleton's joints and a dot per keypoint, the
// keypoints being fractions of the frame. One item draws both: a moving pose redraws its
// geometry without a binding or a delegate per keypoint.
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
        visible: root.showJoints || root.showKeypoints
        pose2DModel: visible ? root.qtObject : null
        keypointModel: root.showJoints ? root.keypointModel : null
        keypointWidth: root.showKeypoints ? root.keypointWidth : 0
        color: root.color
        lineWidth: root.lineWidth * Screen.devicePixelRatio
    }
}
