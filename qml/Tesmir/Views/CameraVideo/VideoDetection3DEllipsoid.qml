import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// One 3D detection over a camera's picture (this item fills the picture), while the camera sees
// its centre: an ellipsoid of its extent, a marker at its centre and its confidence beside the
// ellipsoid. Updates are drawn at most every 30 ms; the last one is drawn when the wait ends.
Item {
    id: root

    property QtObject qtObject: null
    property QtObject camera: null
    property bool undistort: false
    property real undistortAlpha: 0
    property color color: C.Colors.teal
    property real amountOutside: 0
    // The wait between two drawn updates; tests drive it by hand.
    readonly property alias limiter: limiter

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    visible: centre.isInSight

    function _apply() {
        if (!qtObject)
            return
        const at = Qt.vector3d(qtObject.bboxX, qtObject.bboxY, qtObject.bboxZ)
        ellipsoid.setPositionAndScale(at, Qt.vector3d(qtObject.bboxWidth, qtObject.bboxDepth, qtObject.bboxHeight))
        tag.worldPosition = at
        centre.worldPosition = at
    }

    function _update() {
        if (limiter.running)
            return
        _apply()
        limiter.start()
    }

    Component.onCompleted: _update()

    Connections {
        target: root.qtObject
        function onUpdated() { root._update() }
    }

    Timer {
        id: limiter
        interval: 30
        onTriggered: root._apply()
    }

    Tesmir.WorldPositionToCameraPosition {
        id: centre
        camera: root.camera
        amountOutside: root.amountOutside
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
    }

    Tesmir.Ellipsoid3D {
        id: ellipsoid
        objectName: "ellipsoid"
        anchors.fill: parent
        camera: root.camera
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
        color: root.color
        lineWidth: 2
        stacks: 4
        slices: 3
        computeInternalGeometry: root.visible
    }

    Tesmir.UwbTag3D {
        id: tag
        anchors.fill: parent
        camera: root.camera
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
        color: root.color
        lineWidth: 2
        computeInternalGeometry: root.visible
    }

    VideoBoxLabel {
        x: ellipsoid.rect.x + ellipsoid.rect.width + 4
        y: ellipsoid.rect.y + (ellipsoid.rect.height - height) / 2
        color: root.color
        text: root.qtObject ? root.qtObject.confidence.toFixed(2) : ""
    }
}
