import QtQuick 2.15

// A squacle button showing a picture in its own colours, clipped to the button's shape.
SquacleButton {
    id: control

    padding: 8

    contentItem: ClipRRect {
        radius: control.squared ? 16 : width / 2
        Behavior on radius { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }

        Image {
            anchors.centerIn: parent
            width: control.icon.width
            height: control.icon.height
            sourceSize.width: control.icon.width
            sourceSize.height: control.icon.height
            source: control.icon.source
            fillMode: Image.PreserveAspectFit
        }
    }
}
