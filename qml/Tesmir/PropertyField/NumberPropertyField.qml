import QtQuick 2.15

// Edits a number by typing or by dragging sideways over the field. A typed number commits as
// typed (the leading number of the text, 0 when there is none), unclamped; an infinite one is
// refused. A drag moves the value by `dragScale` per pixel, in steps larger than `stepSize`,
// within [from, to]: each step is a mergeable edit and the release commits the drag's value, so
// that one drag is one undo step. A click places the cursor and, after 200 ms, starts typing; a
// double click starts typing with all text selected.
TextPropertyField {
    id: field

    property real value
    property real from: 0
    property real to: 100
    property real stepSize: 1
    property int decimalCount: 2
    property real dragScale: Math.abs(to - from) / 100
    property string unit

    // The value while a drag runs, so that the drag goes on even where the owner applies its
    // steps only at the release.
    property real _dragValue: 0
    readonly property bool _dragging: dragLayer.dragging

    signal valueAccepted(real value)
    signal mergeableValueAccepted(real value)

    labelText: qsTr("Property")
    valueText: (_dragging ? _dragValue : value).toFixed(decimalCount)
    onEditFinished: {
        const typed = parseFloat(text)
        const number = isNaN(typed) ? 0 : typed
        if (isFinite(number))
            valueAccepted(number)
    }

    MouseArea {
        id: dragLayer

        readonly property real threshold: 8
        property bool dragging: false
        // A vertical move came first: the press belongs to an enclosing list.
        property bool scrolling: false
        property real pressX: 0
        property real pressY: 0
        property real stepX: 0

        anchors.fill: parent
        enabled: !field.activeFocus
        cursorShape: Qt.SizeHorCursor
        preventStealing: dragging

        onWheel: wheel.accepted = false
        onPressed: {
            pressX = mouse.x
            pressY = mouse.y
            stepX = mouse.x
            dragging = false
            scrolling = false
        }
        onPositionChanged: {
            if (scrolling)
                return
            if (!dragging) {
                if (Math.abs(mouse.x - pressX) > threshold) {
                    dragging = true
                    field._dragValue = field.value
                    forceActiveFocus()
                } else {
                    scrolling = Math.abs(mouse.y - pressY) > threshold
                    mouse.accepted = !scrolling
                    return
                }
            }
            const delta = (mouse.x - stepX) * field.dragScale
            if (Math.abs(delta) <= field.stepSize)
                return
            stepX = mouse.x
            const next = Math.min(Math.max(field._dragValue + delta, field.from), field.to)
            if (next !== field._dragValue) {
                field._dragValue = next
                field.mergeableValueAccepted(next)
            }
        }
        onReleased: {
            if (dragging) {
                const dragged = field._dragValue
                dragging = false
                focus = false
                field.valueAccepted(dragged)
            } else if (!scrolling) {
                click(mouse)
            }
        }
        onCanceled: {
            if (dragging) {
                dragging = false
                focus = false
                field.valueAccepted(field._dragValue)
            }
        }

        function click(mouse) {
            if (doubleClick.running) {
                doubleClick.stop()
                field.forceActiveFocus(Qt.MouseFocusReason)
                field.selectAll()
                return
            }
            field.cursorPosition = field.positionAt(mouse.x, mouse.y)
            doubleClick.start()
        }

        Timer {
            id: doubleClick
            interval: 200
            onTriggered: field.forceActiveFocus(Qt.MouseFocusReason)
        }
    }
}
