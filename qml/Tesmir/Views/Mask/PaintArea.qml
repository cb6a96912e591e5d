import QtQuick 2.15
import Tesmir 1.0 as Tesmir

// The pointer over a camera's picture on the mask editor (this item has the picture's size):
// each move of a held button paints a segment from the last point, its ends as fractions of the
// picture and the brush in camera pixels, so the stroke is `brushSize` screen pixels wide at any
// zoom. In Draw mode the left button paints and the right one erases, in Erase mode the other
// way round. The wheel changes the brush size in steps of 10.
MouseArea {
    id: root

    property QtObject camera: null
    property int pageMode: Tesmir.MaskPageMode.Draw
    property real brushSize: 100
    // Counts the presses: the segments of one press make one stroke.
    property int touchId: 0
    property int heldButton: Qt.NoButton
    property point lastPoint
    // Whether the pointer is over the area: a pointer already there when the area appears gives
    // no hover until it moves.
    property bool containsMouseHack: false
    property bool containsMouseHackInitialized: false
    readonly property bool pointerInside: enabled && (containsMouse || containsMouseHack)

    signal drawLineMask(real fromX, real fromY, real toX, real toY, real brushWidth, bool additive, int touchId)
    signal brushSizeMoved(real brushSize)

    function additive(button) {
        switch (pageMode) {
        case Tesmir.MaskPageMode.Draw:
            return button === Qt.LeftButton
        case Tesmir.MaskPageMode.Erase:
            return button === Qt.RightButton
        default:
            console.error(`Invalid page mode ${pageMode}`)
            return true
        }
    }

    function drawTo(x, y) {
        if (!camera || width <= 0 || height <= 0)
            return
        drawLineMask(lastPoint.x / width, lastPoint.y / height, x / width, y / height,
                     Math.max(brushSize / width * camera.width, 1), additive(heldButton), touchId)
        lastPoint = Qt.point(x, y)
    }

    enabled: pageMode !== Tesmir.MaskPageMode.Move
    hoverEnabled: true
    acceptedButtons: Qt.LeftButton | Qt.RightButton
    cursorShape: enabled ? Qt.CrossCursor : Qt.ArrowCursor

    onPressed: {
        lastPoint = Qt.point(mouse.x, mouse.y)
        touchId += 1
        if (heldButton === Qt.NoButton)
            heldButton = mouse.button
    }
    onPositionChanged: {
        if (!containsMouseHackInitialized) {
            containsMouseHackInitialized = true
            containsMouseHack = mouse.x >= 0 && mouse.y >= 0 && mouse.x <= width && mouse.y <= height
        }
        if (heldButton !== Qt.NoButton && (mouse.buttons & heldButton))
            drawTo(mouse.x, mouse.y)
    }
    onReleased: {
        if (mouse.button !== heldButton)
            return
        drawTo(mouse.x, mouse.y)
        heldButton = Qt.NoButton
    }
    onExited: containsMouseHack = false
    onWheel: {
        const size = Math.max(10, Math.min(200, brushSize - 0.1 * wheel.angleDelta.y))
        brushSizeMoved(Math.round(size / 10) * 10)
    }
}
