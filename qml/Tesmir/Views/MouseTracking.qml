import QtQuick 2.15
import QtQuick.Window 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores 1.0 as Stores

// Moves a target with the mouse while the show store says so: each pointer move is a step of
// the target, and the pointer goes back to the centre. Where the pointer cannot be moved
// (Wayland) the steps are taken between successive positions and nothing is retried. A press,
// Escape, the window losing focus or the page being hidden end the tracking.
MouseArea {
    id: area

    // Moves the pointer to a global position and says whether it went there.
    property QtObject pointer: Tesmir.Application
    readonly property bool tracking: Stores.Show.mouse3DTrackingEnabled
    // A pointer that left the page is brought back at most this many times in a row.
    readonly property int maxRecentreTries: 20

    readonly property bool _windowActive: Window.active
    property point _last
    property bool _canMovePointer: true
    property int _tries: 0
    // Where the keys went before tracking took them, given back when it ends.
    property Item _focusBefore: null

    enabled: tracking
    visible: tracking
    hoverEnabled: true

    function _stop() {
        Actions.Creator.disableMouse3DTracking()
    }

    // True when the pointer went to the centre.
    function recentre() {
        const centre = mapToGlobal(width / 2, height / 2)
        _canMovePointer = pointer.setCursorPosition(centre.x, centre.y) === true
        if (_canMovePointer)
            _last = Qt.point(width / 2, height / 2)
        return _canMovePointer
    }

    onTrackingChanged: {
        recentreTimer.stop()
        if (!tracking) {
            // Keys taken meanwhile (a page pushed over this one) stay where they went.
            const keysOurs = activeFocus
            focus = false
            if (keysOurs && _focusBefore)
                _focusBefore.forceActiveFocus()
            _focusBefore = null
            return
        }
        _last = Qt.point(width / 2, height / 2)
        recentre()
        _focusBefore = Window.activeFocusItem
        forceActiveFocus()
    }
    onPositionChanged: mouse => {
        const dx = mouse.x - _last.x
        const dy = mouse.y - _last.y
        _last = Qt.point(mouse.x, mouse.y)
        // The pointer arriving at the centre it was sent to is no step.
        if (dx === 0 && dy === 0)
            return
        Actions.Creator.runMouse3DTracking(Stores.Show.mouse3DTrackingTargetUid, dx, dy)
        recentre()
    }
    onContainsMouseChanged: {
        if (containsMouse || !tracking || !_canMovePointer)
            return
        _tries = 0
        recentreTimer.start()
    }
    onPressed: _stop()
    Keys.onEscapePressed: _stop()
    on_WindowActiveChanged: {
        if (!_windowActive && tracking)
            _stop()
    }
    // Hidden with the page (a page pushed over it) while tracking.
    onVisibleChanged: {
        if (!visible && tracking)
            _stop()
    }

    Timer {
        id: recentreTimer
        objectName: "recentreTimer"
        interval: 1
        onTriggered: {
            if (!area.tracking || area.containsMouse)
                return
            if (area.recentre() && ++area._tries < area.maxRecentreTries)
                restart()
        }
    }
}
