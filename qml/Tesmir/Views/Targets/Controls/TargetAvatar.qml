import QtQuick 2.15

// A target's picture standing in a ring of its colour.
Item {
    id: root

    property color color: "transparent"
    property url avatarPath

    implicitWidth: 64
    implicitHeight: 64

    Rectangle {
        objectName: "ring"
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 4
        border.color: root.color
    }
    Image {
        objectName: "avatar"
        width: Math.floor(root.width * 0.875)
        height: Math.floor(root.height * 0.875)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        source: root.avatarPath
    }
}
