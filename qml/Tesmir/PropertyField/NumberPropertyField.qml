import QtQuick 2.15

// Edits a number by typing or by dragging sideways over the field. A typed number commits as
// typed (the leading number of the text, so "12.5 m" is 12.5), unclamped; a text that starts with
// no number, or an infinite one, is refused: the field shows the value again and says why in its
// error line until the next edit. A drag moves the value by `dragScale` per pixel, in steps larger than `stepSize`,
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
    // Why the last typed text was refused; empty once an edit goes through or the value moves.
    property string _refusal

    function _refuse(typed, number) {
        _refusal = isNaN(number) ? qsTr("\"%1\" is not a number").arg(typed)
            : qsTr("\"%1\" is too large a number").arg(typed)
    }

    signal valueAccepted(real value)
    signal mergeableValueAccepted(real value)

    labelText: qsTr("Property")
    valueText: (_dragging ? _dragValue : value).toFixed(decimalCount)
    error: _refusal !== ""
    hintText: _refusal
    onEditFinished: {
        const number = parseFloat(text)
        if (!isFinite(number)) {
            _refuse(text, number)
            return
        }
        _refusal = ""
        valueAccepted(number)
    }
    onTextEdited: _refusal = ""
    onValueChanged: _refusal = ""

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
                field._refusal = ""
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
