import QtQuick 2.15
import Corvalite 1.0 as C

// A pulsing dot at the end of an answer that is still arriving.
Item {
    id: root

    property alias color: dot.color

    implicitWidth: 12
    implicitHeight: 12

    Rectangle {
        id: dot
        anchors.centerIn: parent
        width: 8
        height: 8
        radius: width / 2
        color: C.Style.colorTheme.primaryText

        SequentialAnimation {
            running: root.visible
            loops: Animation.Infinite

            ParallelAnimation {
                NumberAnimation { target: dot; property: "width"; to: 12; duration: 400 }
                NumberAnimation { target: dot; property: "height"; to: 12; duration: 400 }
            }
            ParallelAnimation {
                NumberAnimation { target: dot; property: "width"; to: 8; duration: 400 }
                NumberAnimation { target: dot; property: "height"; to: 8; duration: 400 }
            }
        }
    }
}
