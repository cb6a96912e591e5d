import QtQuick 2.15
import Corvalite 1.0 as C

// A small icon on a round plate.
Rectangle {
    id: root

    property real padding: 2
    property alias icon: image
    property alias iconColor: image.color

    implicitWidth: 16
    implicitHeight: 16
    radius: height / 2
    color: C.Style.colorTheme.disabledText

    C.Icon {
        id: image
        anchors.centerIn: parent
        size: root.width - 2 * root.padding
    }
}
