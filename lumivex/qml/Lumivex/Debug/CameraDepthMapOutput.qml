import QtQuick 2.15
import QtMultimedia 5.15
import Lumivex 1.0 as Lumivex

// A camera's live depth map in false colours over its depth range, stretched over the
// item; black without a camera or a depth map.
Rectangle {
    id: root

    property QtObject camera: null
    // The depth range of the colours and the conversions at once.
    readonly property alias provider: provider

    color: "black"

    Lumivex.VideoDepthMapProvider {
        id: provider
        camera: root.camera
    }

    VideoOutput {
        anchors.fill: parent
        fillMode: VideoOutput.Stretch
        source: provider
    }
}
