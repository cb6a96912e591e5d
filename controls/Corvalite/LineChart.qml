import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// One polyline through `series` (points with x and y), in series order, larger y higher. The
// bounds default to the series' extremes; a bound range of zero draws the points on the middle
// line instead of dividing by it. Any change of what is drawn repaints.
Canvas {
    id: chart

    property var series: []
    property color color: Corvalite.Style.accentColor
    property real thickness: 2
    property real minX: extreme("x", Math.min)
    property real maxX: extreme("x", Math.max)
    property real minY: extreme("y", Math.min)
    property real maxY: extreme("y", Math.max)

    implicitWidth: 200
    implicitHeight: 100

    // The smallest or largest `key` of the series' points; 0 for an empty series.
    function extreme(key, pick) {
        if (!series || series.length === 0)
            return 0
        let found = series[0][key]
        for (let i = 1; i < series.length; ++i)
            found = pick(found, series[i][key])
        return found
    }

    onSeriesChanged: requestPaint()
    onColorChanged: requestPaint()
    onThicknessChanged: requestPaint()
    onMinXChanged: requestPaint()
    onMaxXChanged: requestPaint()
    onMinYChanged: requestPaint()
    onMaxYChanged: requestPaint()

    onPaint: {
        const context = getContext("2d")
        context.clearRect(0, 0, width, height)
        if (!series || series.length === 0)
            return
        const spanX = maxX - minX
        const spanY = maxY - minY
        context.lineWidth = thickness
        context.strokeStyle = color
        context.beginPath()
        for (let i = 0; i < series.length; ++i) {
            const point = series[i]
            const x = spanX === 0 ? width / 2 : (point.x - minX) * width / spanX
            const y = spanY === 0 ? height / 2 : (maxY - point.y) * height / spanY
            if (i === 0)
                context.moveTo(x, y)
            else
                context.lineTo(x, y)
        }
        context.stroke()
    }
}
