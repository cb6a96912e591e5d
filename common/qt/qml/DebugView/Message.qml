import QtQuick 2.15

// A transient message of the debug panels (DebugDialogs.showMessage), at the foot of the window.
// It takes no input, so the panels below it stay usable.
Rectangle {
    id: root

    property alias text: label.text

    function open() { hideTimer.start() }
    function close() { destroy() }

    // The window drops its items first when it closes.
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - 16 : 0
    z: 1000
    width: label.implicitWidth + 24
    height: label.implicitHeight + 16
    radius: 2
    color: "#323232"

    Caption {
        id: label
        anchors.centerIn: parent
        color: "white"
    }

    Timer {
        id: hideTimer
        interval: 4000
        onTriggered: root.close()
    }
}
