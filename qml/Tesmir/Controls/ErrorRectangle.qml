import QtQuick 2.15
import Corvalite 1.0 as C

// A red frame that pulses for ever around something in error.
Rectangle {
    color: "transparent"
    border.width: 2
    border.color: C.Colors.red

    SequentialAnimation on opacity {
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 1000; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1; to: 0; duration: 200; easing.type: Easing.InOutQuad }
    }
}
