import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex.Debug 1.0 as LumivexDebug
import Tesmir.Actions 1.0 as Actions

// The region of interest of `camera` over its live picture: a rectangle dragged across the
// picture is the new region (at least a tenth of each side), one action on release.
Item {
    id: root

    property QtObject device: null
    property QtObject camera: null
    readonly property real minimumSize: 0.1
    // The rectangle being drawn, normalised; empty while none is.
    property rect _drawn: Qt.rect(0, 0, 0, 0)
    property bool _drawing: false

    function normalised(from, to) {
        const clamp = v => Math.min(Math.max(v, 0), 1)
        const x0 = clamp(Math.min(from.x, to.x) / width), x1 = clamp(Math.max(from.x, to.x) / width)
        const y0 = clamp(Math.min(from.y, to.y) / height), y1 = clamp(Math.max(from.y, to.y) / height)
        const w = Math.max(x1 - x0, minimumSize), h = Math.max(y1 - y0, minimumSize)
        return Qt.rect(Math.min(x0, 1 - w), Math.min(y0, 1 - h), w, h)
    }

    implicitHeight: camera && camera.width > 0 ? width * camera.height / camera.width : width * 0.75

    // No last frame kept once the camera has none.
    LumivexDebug.CameraVideoOutput {
        objectName: "roiVideo"
        anchors.fill: parent
        visible: !!root.camera && root.camera.frameValid
        camera: root.camera
    }

    Rectangle {
        objectName: "roiRectangle"
        readonly property rect shown: root._drawing ? root._drawn
                                      : root.camera ? Qt.rect(root.camera.aesRoiX, root.camera.aesRoiY,
                                                              root.camera.aesRoiWidth, root.camera.aesRoiHeight)
                                                    : Qt.rect(0, 0, 1, 1)
        x: shown.x * root.width
        y: shown.y * root.height
        width: shown.width * root.width
        height: shown.height * root.height
        color: "transparent"
        border.width: 2
        border.color: C.Style.accentColor
    }

    C.LabelCaption {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        padding: C.Style.smallSpacing
        textFormat: Text.PlainText
        text: root.camera ? qsTr("x: %1 y: %2 width: %3 height: %4")
                            .arg((root.camera.aesRoiX * root.camera.width).toFixed(0))
                            .arg((root.camera.aesRoiY * root.camera.height).toFixed(0))
                            .arg((root.camera.aesRoiWidth * root.camera.width).toFixed(0))
                            .arg((root.camera.aesRoiHeight * root.camera.height).toFixed(0)) : ""
    }

    MouseArea {
        property point pressPoint: Qt.point(0, 0)

        objectName: "roiArea"
        anchors.fill: parent
        // The page scrolls; a rectangle being drawn is not a scroll.
        preventStealing: true
        enabled: !!root.camera && !!root.device
        onPressed: {
            pressPoint = Qt.point(mouse.x, mouse.y)
            root._drawn = root.normalised(pressPoint, pressPoint)
            root._drawing = true
        }
        onPositionChanged: root._drawn = root.normalised(pressPoint, Qt.point(mouse.x, mouse.y))
        onReleased: {
            const region = root.normalised(pressPoint, Qt.point(mouse.x, mouse.y))
            root._drawing = false
            Actions.Creator.setCameraRoi(root.device.uid, root.camera.uid, region.x, region.y, region.width,
                                         region.height)
        }
        onCanceled: root._drawing = false
    }
}
