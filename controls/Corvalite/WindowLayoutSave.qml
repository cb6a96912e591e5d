import QtQuick 2.15
import QtQuick.Window 2.15
import Qt.labs.settings 1.1
import Corvalite 1.0 as Corvalite

// Restores a window's screen, position and size at start and keeps them saved. The item's own
// geometry mirrors the window's and is what the settings hold. A saved place is taken only on
// the screen it was saved on, at the same available desktop size, and only when the window fits
// there; otherwise the window is centred on that screen (or the first one). The window is meant
// to be created hidden: it shows once placed.
Item {
    id: root

    property QtObject target: Window.window
    property bool feedbackEnabled: false
    // Keeps several windows apart in the settings.
    property string name

    Settings {
        id: settings
        category: root.name !== "" ? "Corvalite.Window." + root.name : "Corvalite.Window"

        property alias x: root.x
        property alias y: root.y
        property alias width: root.width
        property alias height: root.height
        property string screen
        property int desktopAvailableWidth
        property int desktopAvailableHeight
    }

    Component.onCompleted: {
        if (enabled && target)
            _restore()
    }
    Component.onDestruction: {
        if (enabled)
            _saveScreen()
    }

    onXChanged: _writeToWindow("x", x)
    onYChanged: _writeToWindow("y", y)
    onWidthChanged: _writeToWindow("width", width)
    onHeightChanged: _writeToWindow("height", height)

    function _writeToWindow(name, value) {
        if (enabled && feedbackEnabled && target)
            target[name] = value
    }

    function _restore() {
        const window = target
        if (width === 0)
            width = window.width
        if (height === 0)
            height = window.height
        feedbackEnabled = false

        const screens = Qt.application.screens
        let saved = null
        for (let i = 0; i < screens.length; ++i) {
            if (screens[i].name === settings.screen)
                saved = screens[i]
        }
        const screen = saved || screens[0]
        window.screen = screen
        width = Math.min(width, screen.width)
        height = Math.min(height, screen.height)
        if (saved) {
            const sameDesktop = settings.desktopAvailableWidth === Screen.desktopAvailableWidth
                && settings.desktopAvailableHeight === Screen.desktopAvailableHeight
            if (!sameDesktop || !_fits(screen, x, y, width, height))
                _centre(screen)
        } else {
            width = window.width
            height = window.height
            _centre(screen)
            // A first run has no previous screen to miss.
            if (settings.screen !== "")
                console.warn("Previous screen " + settings.screen + " not found. Try to restore window to screen "
                    + screen.name + ", resolution: " + screen.width + "x" + screen.height
                    + ", position: {" + x + "," + y + "}")
        }
        width = Math.max(width, window.minimumWidth)
        height = Math.max(height, window.minimumHeight)
        window.x = x
        window.y = y
        window.width = width
        window.height = height
        Qt.callLater(_follow)
    }

    function _fits(screen, x, y, width, height) {
        return x >= screen.virtualX && y >= screen.virtualY && x + width <= screen.virtualX + screen.width
            && y + height <= screen.virtualY + screen.height
    }

    function _centre(screen) {
        x = screen.virtualX + Math.round(screen.width / 2 - width / 2)
        y = screen.virtualY + Math.round(screen.height / 2 - height / 2)
    }

    function _follow() {
        if (!target)
            return
        if (visible)
            target.visible = true
        feedbackEnabled = true
    }

    function _saveScreen() {
        settings.desktopAvailableWidth = Screen.desktopAvailableWidth
        settings.desktopAvailableHeight = Screen.desktopAvailableHeight
        if (target && target.screen)
            settings.screen = target.screen.name
    }

    Connections {
        target: root.feedbackEnabled ? root.target : null
        function onXChanged() { if (root.x !== root.target.x) root.x = root.target.x }
        function onYChanged() { if (root.y !== root.target.y) root.y = root.target.y }
        function onWidthChanged() { if (root.width !== root.target.width) root.width = root.target.width }
        function onHeightChanged() { if (root.height !== root.target.height) root.height = root.target.height }
    }

    Timer {
        interval: 1000
        repeat: true
        running: root.enabled
        onTriggered: root._saveScreen()
    }
}
