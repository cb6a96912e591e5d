import QtQuick 2.15
import QtQuick.Controls 2.15

// A transient message of the debug panels (DebugDialogs.showMessage), near the item that asked.
ToolTip {
    id: root

    delay: 0
    timeout: 4000
    contentItem: Caption {
        text: root.text
        color: "white"
    }
    background: Rectangle {
        color: "#323232"
        radius: 2
    }
    onClosed: destroy()
}
