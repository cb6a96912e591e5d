import QtQuick 2.15
import Corvalite 1.0 as C

// A ColorIcon whose plate flashes for 100 ms at each blink(), for example on every message of a
// connection.
ColorIcon {
    id: root

    property color blinkingColor: C.Colors.blue

    function blink() {
        if (!enabled || timer.running)
            return
        color = blinkingColor
        timer.start()
    }

    function resetColor() {
        color = Qt.binding(function() {
            return root.enabled ? C.Style.colorTheme.disabledText : C.Style.colorTheme.background2
        })
    }

    onEnabledChanged: resetColor()
    Component.onCompleted: resetColor()

    Timer {
        id: timer
        interval: 100
        onTriggered: root.resetColor()
    }
}
