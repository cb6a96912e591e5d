import QtQuick 2.15

// A line from `start` to `end` (in the item's coordinates), each end flat or with an open or
// filled head; stroked in `color`, or along the stops of `gradient`.
Item {
    id: root

    enum Tail { Flat, Arrow, FilledArrow }

    property vector2d start: Qt.vector2d(0, 0)
    property vector2d end: Qt.vector2d(0, 0)
    property color color
    property Gradient gradient: null
    property int thickness: 1
    property int headLength: 10
    property int startTail: Arrow.Tail.Flat
    property int endTail: Arrow.Tail.Flat

    // The two side corners of a head at `tip` pointing at `angle` (radians).
    function headPoints(tip, angle) {
        const side = function(a) {
            return Qt.vector2d(tip.x - headLength * Math.cos(a), tip.y - headLength * Math.sin(a))
        }
        return [side(angle - Math.PI / 7), side(angle + Math.PI / 7)]
    }

    implicitWidth: Math.abs(end.x - start.x)
    implicitHeight: Math.abs(end.y - start.y)

    onStartChanged: canvas.requestPaint()
    onEndChanged: canvas.requestPaint()
    onColorChanged: canvas.requestPaint()
    onGradientChanged: canvas.requestPaint()
    onThicknessChanged: canvas.requestPaint()
    onHeadLengthChanged: canvas.requestPaint()
    onStartTailChanged: canvas.requestPaint()
    onEndTailChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        anchors.fill: parent

        function strokeStyle(context) {
            const stops = root.gradient ? root.gradient.stops : []
            if (stops.length === 0)
                return root.color
            const style = context.createLinearGradient(root.start.x, root.start.y, root.end.x, root.end.y)
            for (let i = 0; i < stops.length; ++i)
                style.addColorStop(stops[i].position, stops[i].color)
            return style
        }

        function drawHead(context, tail, tip, from, color) {
            if (tail === Arrow.Tail.Flat)
                return
            const [a, b] = root.headPoints(tip, Math.atan2(tip.y - from.y, tip.x - from.x))
            context.beginPath()
            context.moveTo(a.x, a.y)
            context.lineTo(tip.x, tip.y)
            context.lineTo(b.x, b.y)
            context.strokeStyle = color
            context.fillStyle = color
            if (tail === Arrow.Tail.FilledArrow) {
                context.closePath()
                context.fill()
            }
            context.stroke()
        }

        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.lineWidth = root.thickness
            context.beginPath()
            context.moveTo(root.start.x, root.start.y)
            context.lineTo(root.end.x, root.end.y)
            context.strokeStyle = strokeStyle(context)
            context.stroke()
            const stops = root.gradient ? root.gradient.stops : []
            drawHead(context, root.startTail, root.start, root.end, stops.length ? stops[0].color : root.color)
            drawHead(context, root.endTail, root.end, root.start, stops.length ? stops[stops.length - 1].color : root.color)
        }
    }
}
