import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// The zoomable view (fit, wheel, double click, pinch), the rectangle handler's drag rules and the
// arrow's heads.
TestCase {
    id: testCase
    name: "Zoom"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: zoomable
        C.ZoomableFlickable {
            width: 500
            height: 500
            zoomAnimation: false
            contentItem: Rectangle { color: "steelblue" }
        }
    }

    Component {
        id: areaHandler
        C.RectangleAreaHandler {
            width: 400
            height: 400
            inMargin: 8
            outMargin: 16
            start: Qt.vector2d(0.25, 0.25)
            end: Qt.vector2d(0.75, 0.75)
        }
    }

    Component {
        id: arrow
        C.Arrow { color: "red"; thickness: 2 }
    }

    function flickableOf(view) { return view.children[0].children[0] }
    function mouseAreaOf(view) { return flickableOf(view).contentItem.children[1].item }

    function test_fittingZoom_data() {
        return [
            { tag: "wide", contentWidth: 2000, contentHeight: 1000, fit: 0.25, shown: [500, 250] },
            { tag: "tall", contentWidth: 1000, contentHeight: 2000, fit: 0.25, shown: [250, 500] },
            { tag: "square", contentWidth: 250, contentHeight: 250, fit: 2, shown: [500, 500] },
            { tag: "wide in a tall view", contentWidth: 2000, contentHeight: 1000, width: 300, fit: 0.15,
                shown: [300, 150] }
        ]
    }

    function test_fittingZoom(data) {
        const view = createTemporaryObject(zoomable, this, { contentWidth: data.contentWidth,
            contentHeight: data.contentHeight, width: data.width || 500 })
        fuzzyCompare(view.fittingZoom, data.fit, 1e-9)
        const flickable = flickableOf(view)
        compare([flickable.contentWidth, flickable.contentHeight], data.shown)
        // The whole content shows, centred.
        compare([flickable.width, flickable.height], data.shown)
        compare(flickable.x, (view.width - data.shown[0]) / 2)
        compare(flickable.y, (view.height - data.shown[1]) / 2)
    }

    function test_doubleClick() {
        const view = createTemporaryObject(zoomable, this, { contentWidth: 2000, contentHeight: 1000 })
        const area = mouseAreaOf(view)
        const flickable = flickableOf(view)
        mouseDoubleClickSequence(area, 100, 50)
        fuzzyCompare(view.effectiveZoom, 1.25, 1e-9)
        fuzzyCompare(view.zoom, 5, 1e-9)
        // The content point under the pointer stays there.
        fuzzyCompare(flickable.contentX, 100 * 5 - 100, 1e-6)
        mouseDoubleClickSequence(area, flickable.contentX + 100, flickable.contentY + 50)
        compare(view.zoom, 1)
        compare([view.contentX, view.contentY], [0, 0])
        // A content that fits at a zoom of 0.7 or more doubles its fitting zoom.
        view.contentWidth = 500
        view.contentHeight = 500
        mouseDoubleClickSequence(mouseAreaOf(view), 100, 100)
        fuzzyCompare(view.zoom, 3, 1e-9)
    }

    function test_wheelZoomsAboutThePointer() {
        const view = createTemporaryObject(zoomable, this, { contentWidth: 500, contentHeight: 500, zoom: 2 })
        const flickable = flickableOf(view)
        const area = mouseAreaOf(view)
        flickable.contentX = 100
        flickable.contentY = 100
        // The content point under the pointer, at view (150, 200).
        const point = Qt.point(250, 300)
        mouseWheel(area, point.x, point.y, 0, 120)
        fuzzyCompare(view.effectiveZoom, 2.2, 1e-9)
        fuzzyCompare(flickable.contentX, 100 + point.x * 1.1 - point.x, 1e-6)
        fuzzyCompare(flickable.contentY, 100 + point.y * 1.1 - point.y, 1e-6)
        mouseWheel(area, flickable.contentX + 10, flickable.contentY + 10, 0, -120 * 20)
        compare(view.zoom, view.minZoom)
        view.maxZoom = 3
        mouseWheel(area, flickable.contentX + 10, flickable.contentY + 10, 0, 120 * 20)
        compare(view.zoom, 3)
    }

    function test_pinchZoomsAboutItsCentre() {
        const view = createTemporaryObject(zoomable, this, { contentWidth: 500, contentHeight: 500, zoom: 2 })
        const flickable = flickableOf(view)
        flickable.contentX = 100
        flickable.contentY = 100
        view.pinchStarted()
        verify(view.pinched)
        // The fingers spread to 1.5 times their distance about view point (200, 150), then that
        // point moves 10 to the right.
        view.pinchUpdated(1.5, 1, Qt.point(200, 150), Qt.point(200, 150))
        fuzzyCompare(view.effectiveZoom, 3, 1e-9)
        fuzzyCompare(flickable.contentX, 100 + 300 * 1.5 - 300, 1e-6)
        fuzzyCompare(flickable.contentY, 100 + 250 * 1.5 - 250, 1e-6)
        view.pinchUpdated(1.5, 1.5, Qt.point(210, 150), Qt.point(200, 150))
        fuzzyCompare(flickable.contentX, 240, 1e-6)
        view.pinchFinished()
        verify(!view.pinched)
    }

    function test_notInteractive() {
        const view = createTemporaryObject(zoomable, this, { contentWidth: 500, contentHeight: 500 })
        verify(mouseAreaOf(view) !== null)
        view.interactive = false
        compare(mouseAreaOf(view), null)
        view.interactive = true
        verify(mouseAreaOf(view) !== null)
    }

    function test_outsidePredicates() {
        const view = createTemporaryObject(zoomable, this, { contentWidth: 500, contentHeight: 500, zoom: 2 })
        const flickable = flickableOf(view)
        verify(!view.isXOutsideLeft(-10))
        verify(view.isXOutsideRight(600))
        flickable.contentX = 200
        verify(view.isXOutsideLeft(100))
        verify(!view.isXOutsideLeft(300))
        flickable.contentX = 500
        verify(!view.isXOutsideRight(1001))
        verify(view.isYOutsideBottom(600))
        verify(!view.isYOutsideTop(-1))
    }

    // Drags from one point of the handler to another, in steps.
    function drag(handler, from, to) {
        mousePress(handler, from.x, from.y)
        const steps = 4
        for (let i = 1; i <= steps; ++i)
            mouseMove(handler, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps)
        mouseRelease(handler, to.x, to.y)
    }

    function test_hitZones() {
        const handler = createTemporaryObject(areaHandler, this)
        // The rectangle spans 100..300; the grips reach 32 outside and 24 inside.
        mouseMove(handler, 200, 200)
        verify(handler.containsMouse)
        verify(handler.containsMouseInsideHandle)
        mouseMove(handler, 100, 200)
        verify(handler.leftHovered)
        verify(handler.leftHoveredOut)
        verify(!handler.containsMouseInsideHandle)
        mouseMove(handler, 124, 200)
        verify(handler.leftHovered)
        verify(!handler.leftHoveredOut)
        mouseMove(handler, 125, 200)
        verify(!handler.leftHovered)
        verify(handler.containsMouseInsideHandle)
        mouseMove(handler, 68, 68)
        verify(handler.topHovered && handler.leftHovered)
        mouseMove(handler, 67, 200)
        verify(!handler.containsMouse)
    }

    function test_moveInside() {
        const handler = createTemporaryObject(areaHandler, this)
        const spy = createTemporaryObject(signalSpy, this, { target: handler, signalName: "moved" })
        drag(handler, Qt.point(200, 200), Qt.point(240, 180))
        verify(spy.count > 0)
        fuzzyCompare(handler.start.x, 0.35, 1e-6)
        fuzzyCompare(handler.start.y, 0.2, 1e-6)
        fuzzyCompare(handler.end.x, 0.85, 1e-6)
        fuzzyCompare(handler.end.y, 0.7, 1e-6)
        // Against the edge the rectangle keeps its size.
        drag(handler, Qt.point(200, 200), Qt.point(390, 200))
        fuzzyCompare(handler.end.x, 1, 1e-6)
        fuzzyCompare(handler.start.x, 0.5, 1e-6)
    }

    function test_edgeDrags_data() {
        return [
            { tag: "left edge inwards", from: [100, 200], to: [140, 200], start: [0.35, 0.25], end: [0.75, 0.75] },
            { tag: "bottom edge down", from: [200, 300], to: [200, 340], start: [0.25, 0.25], end: [0.75, 0.85] },
            { tag: "corner", from: [300, 100], to: [320, 60], start: [0.25, 0.15], end: [0.8, 0.75] },
            { tag: "left past right, held by the minimum", minSize: [0.1, 0.1], from: [100, 200], to: [400, 200],
                start: [0.65, 0.25], end: [0.75, 0.75] },
            { tag: "left past right, flipped", from: [100, 200], to: [380, 200], start: [0.75, 0.25], end: [0.95, 0.75] },
            { tag: "left past right, no reversing", reverse: false, from: [100, 200], to: [380, 200],
                start: [0.75, 0.25], end: [0.75, 0.75] },
            { tag: "top past the border", from: [200, 100], to: [200, -50], start: [0.25, 0], end: [0.75, 0.75] }
        ]
    }

    function test_edgeDrags(data) {
        const handler = createTemporaryObject(areaHandler, this)
        if (data.minSize)
            handler.minSize = Qt.vector2d(data.minSize[0], data.minSize[1])
        if (data.reverse === false)
            handler.reverseAllowed = false
        drag(handler, Qt.point(data.from[0], data.from[1]), Qt.point(data.to[0], data.to[1]))
        fuzzyCompare(handler.start.x, data.start[0], 1e-6)
        fuzzyCompare(handler.start.y, data.start[1], 1e-6)
        fuzzyCompare(handler.end.x, data.end[0], 1e-6)
        fuzzyCompare(handler.end.y, data.end[1], 1e-6)
    }

    function test_flippedEdgeKeepsItsRole() {
        const handler = createTemporaryObject(areaHandler, this)
        mousePress(handler, 100, 200)
        verify(handler.pressed)
        mouseMove(handler, 200, 200)
        mouseMove(handler, 380, 200)
        fuzzyCompare(handler.start.x, 0.75, 1e-6)
        fuzzyCompare(handler.end.x, 0.95, 1e-6)
        // The dragged edge is the right one now: back to the left it meets the other edge.
        mouseMove(handler, 340, 200)
        fuzzyCompare(handler.end.x, 0.85, 1e-6)
        fuzzyCompare(handler.start.x, 0.75, 1e-6)
        mouseRelease(handler, 340, 200)
        verify(!handler.pressed)
    }

    function test_pressOutsideDoesNothing() {
        const handler = createTemporaryObject(areaHandler, this)
        mousePress(handler, 10, 10)
        mouseMove(handler, 200, 200)
        verify(!handler.containsMouse)
        verify(!handler.pressed)
        mouseRelease(handler, 200, 200)
        compare(handler.start, Qt.vector2d(0.25, 0.25))
    }

    function test_userBindingTakesOverAfterTheDrag() {
        const handler = createTemporaryObject(areaHandler, this)
        const owner = createTemporaryObject(cornerOwner, this)
        handler.start = Qt.binding(function() { return owner.start })
        // The owner takes the corner only when the drag ends.
        let moved = null
        handler.moved.connect(function(start, end) { moved = start })
        handler.pressedChanged.connect(function() {
            if (!handler.pressed)
                owner.start = moved
        })
        mousePress(handler, 100, 200)
        mouseMove(handler, 120, 200)
        fuzzyCompare(handler.start.x, 0.3, 1e-6)
        compare(owner.start, Qt.vector2d(0.25, 0.25))
        mouseRelease(handler, 120, 200)
        fuzzyCompare(handler.start.x, 0.3, 1e-6)
        owner.start = Qt.vector2d(0.1, 0.1)
        compare(handler.start, Qt.vector2d(0.1, 0.1))
    }

    function test_handlesFollowTheCorners() {
        const handler = createTemporaryObject(areaHandler, this)
        const handles = []
        for (let i = 0; i < handler.children.length; ++i) {
            const child = handler.children[i]
            if ("sourceComponent" in child && child.item && child.item.radius === 16)
                handles.push(child)
        }
        compare(handles.length, 4)
        compare(handles[0].x + handles[0].width / 2, 100)
        compare(handles[2].y + handles[2].height / 2, 300)
        mouseMove(handler, 100, 200)
        verify(handles[0].item.hovered)
        verify(handles[3].item.hovered)
        verify(!handles[1].item.hovered)
        tryCompare(handles[0].item.border, "width", 4)
    }

    function test_arrowHeadPoints() {
        const item = createTemporaryObject(arrow, this, { end: Qt.vector2d(100, 0), endTail: C.Arrow.FilledArrow })
        compare([item.implicitWidth, item.implicitHeight], [100, 0])
        const [a, b] = item.headPoints(item.end, Math.atan2(0, 100))
        fuzzyCompare(a.x, 91.0, 0.05)
        fuzzyCompare(a.y, 4.3, 0.05)
        fuzzyCompare(b.x, 91.0, 0.05)
        fuzzyCompare(b.y, -4.3, 0.05)
        // A head at the start points away from the end.
        const [c, d] = item.headPoints(item.start, Math.atan2(0, -100))
        fuzzyCompare(c.x, 9.0, 0.05)
        fuzzyCompare(Math.abs(d.y), 4.3, 0.05)
    }

    function test_arrowPixels() {
        const item = createTemporaryObject(arrow, this, { width: 200, height: 100, start: Qt.vector2d(20, 50),
            end: Qt.vector2d(180, 50), endTail: C.Arrow.FilledArrow, startTail: C.Arrow.Arrow, headLength: 20 })
        tryVerify(function() { return Pixels.count(Pixels.grab(item), "red", 60) > 0 })
        const image = Pixels.grab(item)
        verify(Pixels.near(Pixels.at(image, 100, 50), "red", 60))
        // The filled head fills its triangle; the open head only strokes its sides.
        verify(Pixels.near(Pixels.at(image, 170, 53), "red", 60))
        verify(!Pixels.near(Pixels.at(image, 34, 54), "red", 60))
        verify(Pixels.near(Pixels.at(image, 100, 40), Pixels.at(image, 5, 5), 10))
        Pixels.save(image, "corvalite-arrow")
    }

    Component {
        id: cornerOwner
        QtObject { property vector2d start: Qt.vector2d(0.25, 0.25) }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
