import QtQuick 2.15
import Tesmir.Model 1.0 as Model

// The predicted position of every predicting target of the show; fills the camera's picture.
Item {
    id: root

    property QtObject camera: null
    property bool undistort: false
    property real undistortAlpha: 0

    Repeater {
        model: Model.TargetListOnlyPrediction {}

        PredictionTracker {
            target: model.qtObject
            camera: root.camera
            undistort: root.undistort
            undistortAlpha: root.undistortAlpha
        }
    }
}
