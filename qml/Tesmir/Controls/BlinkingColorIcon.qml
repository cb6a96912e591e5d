import QtQuick 2.15
import Corvalite 1.0 as C

// A ColorIcon whose plate flashes for `flashMs` at each blink(), for example on every message of a
// connection. A blink during a flash holds it, so steady traffic keeps the plate lit and the
// window idle instead of redrawing it ten times a second; `lit` holds it for as long as it is set.
ColorIcon {
    id: root

    property color blinkingColor: C.Colors.blue
    property bool lit: false
    property int flashMs: 100

    function blink() {
        if (!enabled)
            return
        if (!timer.running)
            color = blinkingColor
        timer.restart()
    }

    // Ends a flash: a blink made as the icon is built, before it completes, would leave the timer
    // running under the plain colour, where steady traffic would keep it running for good.
    function resetColor() {
        timer.stop()
        color = Qt.binding(function() {
            if (!root.enabled)
                return C.Style.colorTheme.background2
            return root.lit ? root.blinkingColor : C.Style.colorTheme.disabledText
        })
    }

    onEnabledChanged: resetColor()
    Component.onCompleted: resetColor()

    Timer {
        id: timer
        interval: root.flashMs
        onTriggered: root.resetColor()
    }
}
