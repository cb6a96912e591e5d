import QtQuick 2.15
import QtMultimedia 5.15
import Lumivex 1.0 as Lumivex

// A camera's live picture, stretched over the item; black without a camera or a frame.
Rectangle {
    id: root

    property QtObject camera: null
    property alias undistort: provider.undistort
    property alias undistortAlpha: provider.undistortAlpha
    // The image settings of the picture.
    readonly property alias provider: provider

    color: "black"

    Lumivex.VideoProvider {
        id: provider
        camera: root.camera
    }

    VideoOutput {
        anchors.fill: parent
        fillMode: VideoOutput.Stretch
        source: provider
    }
}
