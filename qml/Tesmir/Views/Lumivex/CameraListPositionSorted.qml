import QtQml 2.15
import Tesmir.Model 1.0 as Model

// The cameras of `device` from left to right, by their intrinsic position.
Model.LumivexCameraListPositionSorted {
    property QtObject device: null

    cameras: device ? device.cameras : null
}
