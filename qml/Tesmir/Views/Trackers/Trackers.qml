import QtQuick 2.15
import Tesmir.Stores 1.0 as Stores

// Every tracker of the show where the camera sees it; fills the camera's picture.
Item {
    id: root

    property QtObject camera: null
    property bool undistort: false
    property real undistortAlpha: 0

    Repeater {
        model: Stores.Show.trackers

        TrackerDelegate_ {
            tracker: model.qtObject
            camera: root.camera
            undistort: root.undistort
            undistortAlpha: root.undistortAlpha
        }
    }
}
