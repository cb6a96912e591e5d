import QtQuick 2.15

// A 150 ms sideways shake of `target` about `x`, its rest position.
SequentialAnimation {
    id: animation

    property Item target
    property real x: 0

    running: false

    NumberAnimation { target: animation.target; property: "x"; to: animation.x + 4; duration: 50 }
    NumberAnimation { target: animation.target; property: "x"; to: animation.x - 4; duration: 50 }
    NumberAnimation { target: animation.target; property: "x"; to: animation.x; duration: 50 }
}
