import QtQuick 2.15
import Corvalite 1.0 as C

// A camera's live picture that the pointer zooms (down to half the fitting size) and pans, with
// the owner's overlays (`videoContent`) loaded over it at the picture's size: a normalised image
// position times the overlay's size lands on that point of the picture.
C.ZoomableFlickable {
    id: root

    property QtObject camera: null
    property bool undistort: false
    property real undistortAlpha: 0
    property Component videoContent: null
    // The loaded overlays, null before they load.
    readonly property Item videoContentItem: _videoContentItem
    property Item _videoContentItem: null

    contentWidth: camera && camera.width > 0 ? camera.width : 1
    contentHeight: camera && camera.height > 0 ? camera.height : 1
    minZoom: 0.5

    contentItem: Item {
        CameraVideo {
            objectName: "cameraVideo"
            anchors.fill: parent
            camera: root.camera
            undistort: root.undistort
            undistortAlpha: root.undistortAlpha
        }
        Loader {
            objectName: "videoContent"
            anchors.fill: parent
            sourceComponent: root.videoContent
            onItemChanged: root._videoContentItem = item
        }
    }
}
