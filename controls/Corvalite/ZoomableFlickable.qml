import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A clipped view that zooms and pans one content item: wheel and pinch zoom about the pointer, a
// double click zooms in or back to the whole content. Zoom 1 shows the whole content.
Item {
    id: root

    property real contentWidth: 100
    property real contentHeight: 100
    property Component contentItem
    property real minZoom: 1
    property real maxZoom: 10
    property real zoom: 1
    property alias contentX: flickable.contentX
    property alias contentY: flickable.contentY
    property bool zoomAnimation: true
    property bool interactive: true
    property bool pinched: false
    property var verticalScrollIndicator: null
    property var horizontalScrollIndicator: null
    // The zoom at which the whole content just fits, and the zoom applied.
    readonly property real fittingZoom: Math.min(width / contentWidth, height / contentHeight)
    readonly property real effectiveZoom: fittingZoom * zoom
    // The duration of the running zoom animation.
    property int _latency: 150
    // The applied zoom when the running pinch began.
    property real _pinchStartZoom: 1

    signal flickStarted()
    signal flickEnded()
    signal movementStarted()
    signal movementEnded()

    function cancelFlick() { flickable.cancelFlick() }
    function flick(xVelocity, yVelocity) { flickable.flick(xVelocity, yVelocity) }
    function returnToBounds() { flickable.returnToBounds() }
    function isXOutsideLeft(x) { return x < flickable.contentX && !flickable.atXBeginning }
    function isXOutsideRight(x) { return x > flickable.contentX + flickable.width && !flickable.atXEnd }
    function isYOutsideTop(y) { return y < flickable.contentY && !flickable.atYBeginning }
    function isYOutsideBottom(y) { return y > flickable.contentY + flickable.height && !flickable.atYEnd }

    // Changes the applied zoom by `delta`, within bounds, keeping the content point (x, y) where it
    // is in the view.
    function zoomAt(delta, x, y) {
        const current = effectiveZoom
        const next = Math.max(fittingZoom * minZoom, Math.min(fittingZoom * maxZoom, current + delta))
        const ratio = next / current
        flickable.contentX += x * ratio - x
        flickable.contentY += y * ratio - y
        zoom = next / fittingZoom
    }

    // A pinch: its scale since it began and the point between the fingers (in the view), now and
    // at the previous step.
    function pinchStarted() {
        _pinchStartZoom = effectiveZoom
        pinched = true
    }
    function pinchUpdated(scale, previousScale, center, previousCenter) {
        const point = mapToItem(flickable.contentItem, center.x, center.y)
        zoomAt((scale - previousScale) * _pinchStartZoom, point.x, point.y)
        flickable.contentX -= center.x - previousCenter.x
        flickable.contentY -= center.y - previousCenter.y
    }
    function pinchFinished() {
        pinched = false
        flickable.returnToBounds()
    }

    implicitWidth: 100
    implicitHeight: 100
    clip: true

    Behavior on zoom {
        enabled: root.zoomAnimation && !root.pinched
        NumberAnimation { duration: root._latency; easing.type: Easing.OutQuint }
    }

    PinchArea {
        id: pinchArea
        anchors.fill: parent
        enabled: root.interactive

        onPinchStarted: root.pinchStarted()
        onPinchUpdated: root.pinchUpdated(pinch.scale, pinch.previousScale, mapToItem(root, pinch.center),
            mapToItem(root, pinch.previousCenter))
        onPinchFinished: root.pinchFinished()

        Flickable {
            id: flickable
            anchors.centerIn: parent
            width: Math.min(root.width, contentWidth)
            height: Math.min(root.height, contentHeight)
            contentWidth: root.contentWidth * root.effectiveZoom
            contentHeight: root.contentHeight * root.effectiveZoom
            interactive: root.interactive
            T.ScrollIndicator.vertical: root.verticalScrollIndicator
            T.ScrollIndicator.horizontal: root.horizontalScrollIndicator
            onFlickStarted: root.flickStarted()
            onFlickEnded: root.flickEnded()
            onMovementStarted: root.movementStarted()
            onMovementEnded: root.movementEnded()

            Behavior on contentX {
                enabled: root.zoomAnimation && !root.pinched
                NumberAnimation { duration: root._latency; easing.type: Easing.OutQuint }
            }
            Behavior on contentY {
                enabled: root.zoomAnimation && !root.pinched
                NumberAnimation { duration: root._latency; easing.type: Easing.OutQuint }
            }

            Loader {
                width: flickable.contentWidth
                height: flickable.contentHeight
                sourceComponent: root.contentItem
            }

            // Made anew whenever `interactive` changes.
            Loader {
                width: flickable.contentWidth
                height: flickable.contentHeight
                active: root.interactive
                sourceComponent: MouseArea {
                    onWheel: {
                        // Two-finger scrolling pans.
                        if (wheel.pixelDelta.x !== 0 || wheel.pixelDelta.y !== 0) {
                            wheel.accepted = false
                            return
                        }
                        root._latency = 150
                        root.zoomAt(root.effectiveZoom * wheel.angleDelta.y / 120 / 10, wheel.x, wheel.y)
                        flickable.returnToBounds()
                    }
                    onDoubleClicked: {
                        root._latency = 220
                        if (root.effectiveZoom !== root.fittingZoom) {
                            root.zoom = 1
                            flickable.contentX = 0
                            flickable.contentY = 0
                        } else {
                            root.zoomAt(root.fittingZoom < 0.7 ? 1 : 2 * root.fittingZoom, mouse.x, mouse.y)
                        }
                    }
                }
            }
        }
    }
}
