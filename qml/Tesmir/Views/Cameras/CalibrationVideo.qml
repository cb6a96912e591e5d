import QtQuick 2.15
import Tesmir.Views.Lumivex.Controls 1.0 as LC

// The live picture of `camera` with its calibration points over it: a click places the current
// point, then the next one becomes current; a point is moved by dragging it; the wheel zooms at
// the pointer. The pointer is the points': the picture does not pan under it.
LC.ZoomableCameraVideo {
    id: root

    property QtObject device: null
    property int currentPointUid: 0

    signal pointPlaced(int pointUid)

    clip: true
    interactive: false
    videoContent: CalibrationPointsOverlay {
        device: root.device
        camera: root.camera
        currentPointUid: root.currentPointUid
        onPointPlaced: root.pointPlaced(pointUid)
        onZoomRequested: root.zoomAt(root.effectiveZoom * steps / 10, x, y)
    }
}
