import QtQuick 2.15
import QtGraphicalEffects 1.15
import Corvalite 1.0 as Corvalite

// An icon drawn in one opaque colour on an optional round plate; the colour's alpha becomes the
// opacity of the whole item.
Item {
    id: root

    property alias source: image.source
    property bool fill: false
    property bool outlined: false
    property bool roundIcon: fill || outlined
    property alias mirror: image.mirror
    property bool roundOpacity: true
    property color color: Corvalite.Style.primaryTextColor()
    property color roundColor
    property color roundBorderColor: roundColor
    property real iconSize: 24
    property real roundSize: 40

    implicitWidth: roundIcon ? roundSize : iconSize
    implicitHeight: roundIcon ? roundSize : iconSize
    opacity: color.a

    Rectangle {
        anchors.centerIn: parent
        width: root.roundSize
        height: root.roundSize
        radius: root.roundSize / 2
        visible: root.roundIcon
        opacity: root.roundOpacity ? 0.5 : 1.0
        color: root.fill ? root.roundColor : "transparent"
        border.width: root.outlined ? 1 : 0
        border.color: root.roundBorderColor
    }

    Image {
        id: image
        anchors.centerIn: parent
        width: root.iconSize
        height: root.iconSize
        sourceSize.width: root.iconSize
        sourceSize.height: root.iconSize
        fillMode: Image.PreserveAspectFit
        visible: false
    }

    ColorOverlay {
        anchors.fill: image
        source: image
        color: Qt.rgba(root.color.r, root.color.g, root.color.b, 1)
    }
}
