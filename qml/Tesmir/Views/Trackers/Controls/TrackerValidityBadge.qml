import QtQuick 2.15
import Corvalite 1.0 as C

// A tracker's validity as a small disc from red (0) through orange (0.5) to green (1), with the
// validity as a whole percentage on it. A new validity eases in over a second.
Rectangle {
    id: root

    property real validity: 0
    property alias text: label.text
    property alias textColor: label.color

    // Each half of the range blends the channels of its two ends.
    function colorAt(validity) {
        const v = Math.max(0, Math.min(1, validity))
        const blend = (from, to, t) => Qt.rgba(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                                               from.b + (to.b - from.b) * t, 1)
        return v <= 0.5 ? blend(_red, _orange, v / 0.5) : blend(_orange, _green, (v - 0.5) / 0.5)
    }

    readonly property color _red: "#F44336"
    readonly property color _orange: "#FB8C00"
    readonly property color _green: "#4CAF50"

    implicitWidth: 20
    implicitHeight: 20
    radius: width / 2
    color: colorAt(validity)

    Behavior on validity { NumberAnimation { duration: 1000; easing.type: Easing.OutQuint } }

    C.Label {
        id: label
        anchors.centerIn: parent
        text: Math.round(root.validity * 100)
        color: "white"
        font.pixelSize: 8
        font.bold: true
    }
}
