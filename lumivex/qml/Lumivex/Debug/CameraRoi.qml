import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex

// The region the camera's exposure control looks at, moved and resized over its live picture;
// at least a tenth of the picture each way.
C.DebugObject {
    id: panel

    property Lumivex.Camera object: null

    readonly property real imageRatio: object && object.width > 0 && object.height > 0
        ? object.height / object.width : 0.75

    function pixels(relative, size) {
        return (relative * size).toFixed(0)
    }

    function setRegion(start, end) {
        object.aesRoiX = start.x
        object.aesRoiY = start.y
        object.aesRoiWidth = end.x - start.x
        object.aesRoiHeight = end.y - start.y
    }

    title: qsTr("Region of interest")
    content: Column {
        CameraVideoOutput {
            objectName: "roiVideo"
            width: parent.width - C.Style.largeSpacing
            height: width * panel.imageRatio
            camera: panel.object

            C.RectangleAreaHandler {
                objectName: "roiHandler"
                anchors.fill: parent
                enabled: panel.object !== null
                minSize: Qt.vector2d(0.1, 0.1)
                reverseAllowed: false
                start: panel.object ? Qt.vector2d(panel.object.aesRoiX, panel.object.aesRoiY) : Qt.vector2d(0, 0)
                end: panel.object ? Qt.vector2d(panel.object.aesRoiX + panel.object.aesRoiWidth,
                    panel.object.aesRoiY + panel.object.aesRoiHeight) : Qt.vector2d(1, 1)
                onMoved: panel.setRegion(start, end)
            }
        }
        Caption {
            objectName: "roiPixels"
            text: panel.object ? "x: " + panel.pixels(panel.object.aesRoiX, panel.object.width)
                + " y: " + panel.pixels(panel.object.aesRoiY, panel.object.height)
                + " width: " + panel.pixels(panel.object.aesRoiWidth, panel.object.width)
                + " height: " + panel.pixels(panel.object.aesRoiHeight, panel.object.height) : ""
        }
    }
}
