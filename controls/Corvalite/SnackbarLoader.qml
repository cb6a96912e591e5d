import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// Shows short messages at the bottom of its parent, one after another. A new request replaces a
// snackbar that may be killed, at once, dropping the killable requests that wait; behind one that
// may not (an error message never may), requests queue in order.
Item {
    id: root

    // Turning it off sends the current snackbar out.
    property bool displaySnackbar: false
    readonly property bool canBeKilled: _killable(settings)
    property var settings: null
    property var settingsQueue: []
    readonly property alias snackbar: loader.item

    z: Number.MAX_VALUE
    width: parent ? parent.width : 200
    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: Corvalite.Style.card.horizontalPadding

    // `config`: the settings (text, action, timeout, onAccept, onClose, canBeKilled, error).
    function show(config) {
        if (loader.active) {
            if (canBeKilled) {
                displaySnackbar = false
                settingsQueue = settingsQueue.filter(function(waiting) { return !_killable(waiting) })
            }
            settingsQueue = settingsQueue.concat([config])
            return
        }
        settings = config
        displaySnackbar = true
        loader.active = true
    }

    // Sends the current snackbar out; the next waiting one follows.
    function popSnackBar() {
        displaySnackbar = false
    }

    function _killable(config) {
        return !config || (!config.error && config.canBeKilled !== false)
    }

    function _field(config, name, fallback) {
        return config && config[name] ? config[name] : fallback
    }

    // After the fade-out: the snackbar goes, then the next request comes.
    function _finish(config, actionCalled) {
        loader.active = false
        displaySnackbar = false
        if (!actionCalled && config && typeof config.onClose === "function")
            config.onClose()
        if (settingsQueue.length === 0) {
            settings = null
            return
        }
        const next = settingsQueue[0]
        settingsQueue = settingsQueue.slice(1)
        show(next)
    }

    Loader {
        id: loader
        active: false
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        sourceComponent: Snackbar {
            id: snackbar

            // Inside the window, however long the message.
            width: Math.min(implicitWidth, root.width - 2 * Corvalite.Style.card.horizontalPadding)
            maximumHeight: root.height - Corvalite.Style.card.horizontalPadding

            readonly property var config: root.settings
            property bool actionCalled: false
            property bool forcedOut: false
            property bool leaving: false

            text: root._field(config, "text", "")
            action: root._field(config, "action", "")
            error: root._field(config, "error", false)
            opacity: 0

            function leave(forced) {
                if (leaving)
                    return
                leaving = true
                forcedOut = forced
                lifetime.stop()
                fadeIn.stop()
                fadeOut.start()
            }

            Component.onCompleted: {
                fadeIn.start()
                lifetime.start()
            }

            onActionPressed: {
                if (leaving || typeof config.onAccept !== "function")
                    return
                config.onAccept()
                actionCalled = true
                leave(false)
            }

            Connections {
                target: root
                function onDisplaySnackbarChanged() {
                    if (!root.displaySnackbar)
                        snackbar.leave(true)
                }
            }

            Timer {
                id: lifetime
                interval: root._field(snackbar.config, "timeout", Corvalite.Style.snackbar.shortDisplayTime)
                onTriggered: snackbar.leave(false)
            }

            NumberAnimation {
                id: fadeIn
                target: snackbar
                property: "opacity"
                to: 1
                duration: 100
                easing.type: Easing.OutQuad
            }

            NumberAnimation {
                id: fadeOut
                target: snackbar
                property: "opacity"
                to: 0
                duration: snackbar.forcedOut ? 100 : 300
                onFinished: Qt.callLater(root._finish, snackbar.config, snackbar.actionCalled)
            }
        }
    }
}
