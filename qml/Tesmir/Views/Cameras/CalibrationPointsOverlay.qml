import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions

// The calibration points of `camera` over its picture, at their normalised image positions. A
// click places the current point where it lands; a point dragged is moved where it is dropped.
// Each placement is one action; the view writes nothing itself.
Item {
    id: root

    property QtObject device: null
    property QtObject camera: null
    // The uid of the point a click places; 0 when none.
    property int currentPointUid: 0

    signal pointPlaced(int pointUid)
    // The wheel turned over the picture at (x, y), in steps of a notch.
    signal zoomRequested(real steps, real x, real y)

    function place(pointUid, x, y) {
        if (!device || !camera || pointUid <= 0 || width <= 0 || height <= 0)
            return
        const videoX = Math.min(Math.max(x / width, 0), 1)
        const videoY = Math.min(Math.max(y / height, 0), 1)
        Actions.Creator.setCalibrationPointPosition(device.uid, camera.uid, pointUid, videoX, videoY)
        pointPlaced(pointUid)
    }

    MouseArea {
        objectName: "placeArea"
        anchors.fill: parent
        onClicked: root.place(root.currentPointUid, mouse.x, mouse.y)
        onWheel: root.zoomRequested(wheel.angleDelta.y / 120, wheel.x, wheel.y)
    }

    Repeater {
        model: root.camera ? root.camera.calibrationPoints : null

        Rectangle {
            id: marker

            readonly property QtObject point: model.qtObject
            readonly property int pointUid: point ? point.uid : 0
            // Where a drag has taken the point so far, in the overlay's coordinates.
            property point dragOffset: Qt.point(0, 0)

            objectName: `point${pointUid}`
            // A point not placed yet sits in the corner: shown only while it is the one to place.
            visible: pointUid === root.currentPointUid || !!point && (point.position.x !== 0 || point.position.y !== 0)
            x: (point ? point.position.x : 0) * root.width - width / 2 + dragOffset.x
            y: (point ? point.position.y : 0) * root.height - height / 2 + dragOffset.y
            width: 24
            height: 24
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: pointUid === root.currentPointUid ? C.Style.accentColor : "#ffd740"

            C.Label {
                anchors.left: parent.right
                anchors.bottom: parent.top
                textFormat: Text.PlainText
                text: marker.pointUid
                color: marker.border.color
            }

            MouseArea {
                property point pressPoint: Qt.point(0, 0)

                anchors.fill: parent
                onPressed: pressPoint = mapToItem(root, mouse.x, mouse.y)
                onPositionChanged: {
                    const at = mapToItem(root, mouse.x, mouse.y)
                    marker.dragOffset = Qt.point(marker.dragOffset.x + at.x - pressPoint.x,
                                                 marker.dragOffset.y + at.y - pressPoint.y)
                    pressPoint = at
                }
                onReleased: {
                    const centre = Qt.point(marker.x + marker.width / 2, marker.y + marker.height / 2)
                    marker.dragOffset = Qt.point(0, 0)
                    root.place(marker.pointUid, centre.x, centre.y)
                }
            }
        }
    }
}
