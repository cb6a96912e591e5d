import QtQuick 2.15
import QtQml 2.15
import Corvalite 1.0 as Corvalite

// Lets the operator move a rectangle given in normalised coordinates by its inside, and resize it
// by its corners and edges; grips reach `outMargin` outside the edges and `inMargin` inside. An
// edge dragged past its opposite one flips the rectangle unless a minimum size holds it.
Item {
    id: root

    property vector2d start: Qt.vector2d(0, 0)
    property vector2d end: Qt.vector2d(1, 1)
    property vector2d minSize: Qt.vector2d(0, 0)
    property bool reverseAllowed: true
    property bool horizontalReverseAllowed: reverseAllowed
    property bool verticalReverseAllowed: reverseAllowed
    property real inMargin: Corvalite.Style.card.verticalPadding
    property real outMargin: Corvalite.Style.card.horizontalPadding
    property int handleSize: 32
    property Component handle: defaultHandle
    property Component handleLinker: defaultLinker
    property string hoveredRole: "hovered"
    property string horizontalRole: "horizontal"
    property color handleColor: Corvalite.Style.accentColor
    property real handleWidth: 2
    property real handleHoveredWidth: 4

    readonly property bool pressed: _dragging
    property bool _dragging: false
    // Where the pointer is, while it is over the component; a press counts before any hover (touch).
    property var _pressAt: null
    readonly property point _pointer: _pressAt !== null ? _pressAt : grip.pressed ? Qt.point(grip.mouseX, grip.mouseY)
        : Qt.point(hover.mouseX, hover.mouseY)
    readonly property bool _pointerIn: _pressAt !== null || grip.pressed || hover.containsMouse
    readonly property point _s: Qt.point(start.x * width, start.y * height)
    readonly property point _e: Qt.point(end.x * width, end.y * height)
    readonly property real _out: handleSize / 2 + outMargin
    readonly property real _in: handleSize / 2 + inMargin
    readonly property bool containsMouse: _pointerIn && !outsidePress.active
        && _within(_s.x - _out, _s.y - _out, _e.x + _out, _e.y + _out)
    readonly property bool containsMouseInsideHandle: containsMouse && _insideHandle()
    readonly property bool topHovered: containsMouse && _within(_s.x - _out, _s.y - _out, _e.x + _out, _s.y + _in)
    readonly property bool bottomHovered: containsMouse && _within(_s.x - _out, _e.y - _in, _e.x + _out, _e.y + _out)
    readonly property bool leftHovered: containsMouse && _within(_s.x - _out, _s.y - _out, _s.x + _in, _e.y + _out)
    readonly property bool rightHovered: containsMouse && _within(_e.x - _in, _s.y - _out, _e.x + _out, _e.y + _out)
    readonly property bool topHoveredOut: containsMouse && _within(_s.x - _out, _s.y - _out, _e.x + _out, _s.y)
    readonly property bool bottomHoveredOut: containsMouse && _within(_s.x - _out, _e.y, _e.x + _out, _e.y + _out)
    readonly property bool leftHoveredOut: containsMouse && _within(_s.x - _out, _s.y - _out, _s.x, _e.y + _out)
    readonly property bool rightHoveredOut: containsMouse && _within(_e.x, _s.y - _out, _e.x + _out, _e.y + _out)

    // The edges a press took, and the corners as the drag moves them.
    property var _taken: ({ left: false, right: false, top: false, bottom: false })
    property point _last
    property vector2d _dragStart
    property vector2d _dragEnd

    signal moved(vector2d start, vector2d end)

    function _within(left, top, right, bottom) {
        return _pointer.x >= left && _pointer.x <= right && _pointer.y >= top && _pointer.y <= bottom
    }
    // Inside the rectangle less the inner grips; a rectangle too small for them shrinks them.
    function _insideHandle() {
        for (const margin of [_in, handleSize / 2, 0]) {
            if (_s.x + margin <= _e.x - margin && _s.y + margin <= _e.y - margin)
                return _within(_s.x + margin, _s.y + margin, _e.x - margin, _e.y - margin)
        }
        return false
    }
    // Which of two opposite edges a press takes when both their grips are under it.
    function _takeEdges(lowHovered, highHovered, lowOut, highOut) {
        if (lowHovered && highHovered)
            return [!highOut, !lowOut]
        return [lowHovered, highHovered]
    }

    function _press() {
        _last = _pointer
        _dragStart = start
        _dragEnd = end
        if (containsMouseInsideHandle) {
            _taken = { left: true, right: true, top: true, bottom: true }
        } else {
            const [left, right] = _takeEdges(leftHovered, rightHovered, leftHoveredOut, rightHoveredOut)
            const [top, bottom] = _takeEdges(topHovered, bottomHovered, topHoveredOut, bottomHoveredOut)
            _taken = { left: left, right: right, top: top, bottom: bottom }
        }
        _dragging = true
    }

    // Moves the taken edges of one axis by `delta`; returns the new [low, high] and whether the
    // edges swapped roles.
    function _dragAxis(low, high, delta, lowTaken, highTaken, minimum, reverseAllowed) {
        if (lowTaken && highTaken) {
            // The whole rectangle moves, within the component.
            const shift = Math.max(-low, Math.min(1 - high, delta))
            return [low + shift, high + shift, false]
        }
        if (lowTaken) {
            const moved = low + delta
            if (moved <= high - minimum)
                return [moved, high, false]
            if (minimum === 0 && reverseAllowed)
                return [high, moved, true]
            return [high - minimum, high, false]
        }
        if (highTaken) {
            const moved = high + delta
            if (moved >= low + minimum)
                return [low, moved, false]
            if (minimum === 0 && reverseAllowed)
                return [moved, low, true]
            return [low, low + minimum, false]
        }
        return [low, high, false]
    }

    function _drag() {
        const dx = (_pointer.x - _last.x) / width
        const dy = (_pointer.y - _last.y) / height
        _last = _pointer
        const t = _taken
        const [x0, x1, flipX] = _dragAxis(_dragStart.x, _dragEnd.x, dx, t.left, t.right, minSize.x,
            horizontalReverseAllowed)
        const [y0, y1, flipY] = _dragAxis(_dragStart.y, _dragEnd.y, dy, t.top, t.bottom, minSize.y,
            verticalReverseAllowed)
        if (flipX || flipY) {
            _taken = { left: flipX ? t.right : t.left, right: flipX ? t.left : t.right,
                top: flipY ? t.bottom : t.top, bottom: flipY ? t.top : t.bottom }
        }
        const clamp = function(value) { return Math.max(0, Math.min(1, value)) }
        const newStart = Qt.vector2d(clamp(x0), clamp(y0))
        const newEnd = Qt.vector2d(clamp(x1), clamp(y1))
        if (newStart.x === _dragStart.x && newStart.y === _dragStart.y && newEnd.x === _dragEnd.x
            && newEnd.y === _dragEnd.y)
            return
        _dragStart = newStart
        _dragEnd = newEnd
        moved(newStart, newEnd)
    }

    // While a drag runs the corners follow it; a binding the user set on them takes over after.
    Binding { target: root; property: "start"; value: root._dragStart; when: root.pressed; restoreMode: Binding.RestoreBinding }
    Binding { target: root; property: "end"; value: root._dragEnd; when: root.pressed; restoreMode: Binding.RestoreBinding }

    // A press that began outside the grips, held.
    PointHandler {
        id: outsidePress
        acceptedButtons: Qt.LeftButton
    }

    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    // Takes the presses on the grips only; the others reach what lies below.
    MouseArea {
        id: grip
        anchors.fill: parent
        cursorShape: pressed ? Qt.ClosedHandCursor : root.containsMouseInsideHandle ? Qt.SizeAllCursor
            : root.containsMouse ? Qt.OpenHandCursor : Qt.ArrowCursor
        onPressed: {
            root._pressAt = Qt.point(mouse.x, mouse.y)
            if (root.containsMouse)
                root._press()
            else
                mouse.accepted = false
            root._pressAt = null
        }
        onPositionChanged: root._drag()
        onReleased: root._dragging = false
        onCanceled: root._dragging = false
    }

    component Visual: Loader {
        property bool hovered: false
        property bool horizontal: false

        function pass(role, value) {
            if (item && role !== "" && item[role] !== undefined)
                item[role] = value
        }

        onLoaded: {
            pass(root.hoveredRole, hovered)
            pass(root.horizontalRole, horizontal)
        }
        onHoveredChanged: pass(root.hoveredRole, hovered)
        onHorizontalChanged: pass(root.horizontalRole, horizontal)
    }

    Repeater {
        // Top left, top right, bottom right, bottom left.
        model: 4

        Visual {
            readonly property bool atRight: index === 1 || index === 2
            readonly property bool atBottom: index >= 2

            x: (atRight ? root._e.x : root._s.x) - width / 2
            y: (atBottom ? root._e.y : root._s.y) - height / 2
            sourceComponent: root.handle
            hovered: root.containsMouseInsideHandle || (atBottom ? root.bottomHovered : root.topHovered)
                || (atRight ? root.rightHovered : root.leftHovered)
        }
    }

    Repeater {
        // Top, right, bottom, left.
        model: 4

        Visual {
            readonly property real gap: root.handleSize / 2

            horizontal: index % 2 === 0
            x: horizontal ? root._s.x + gap : (index === 1 ? root._e.x : root._s.x) - width / 2
            y: horizontal ? (index === 0 ? root._s.y : root._e.y) - height / 2 : root._s.y + gap
            width: horizontal ? Math.max(0, root._e.x - root._s.x - 2 * gap) : undefined
            height: horizontal ? undefined : Math.max(0, root._e.y - root._s.y - 2 * gap)
            sourceComponent: root.handleLinker
            hovered: root.containsMouseInsideHandle || [root.topHovered, root.rightHovered, root.bottomHovered,
                root.leftHovered][index]
        }
    }

    Component {
        id: defaultHandle

        Rectangle {
            property bool hovered: false

            width: root.handleSize
            height: root.handleSize
            radius: root.handleSize / 2
            color: "transparent"
            border.color: root.handleColor
            border.width: hovered ? root.handleHoveredWidth : root.handleWidth
            Behavior on border.width { NumberAnimation { duration: 100 } }
        }
    }

    Component {
        id: defaultLinker

        Rectangle {
            property bool hovered: false
            property bool horizontal: false
            readonly property real thickness: hovered ? root.handleHoveredWidth : root.handleWidth

            implicitWidth: horizontal ? 0 : thickness
            implicitHeight: horizontal ? thickness : 0
            color: root.handleColor
            Behavior on implicitWidth { enabled: !horizontal; NumberAnimation { duration: 50 } }
            Behavior on implicitHeight { enabled: horizontal; NumberAnimation { duration: 50 } }
        }
    }
}
