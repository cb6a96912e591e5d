import QtQuick 2.15
import QtGraphicalEffects 1.15
import Corvalite 1.0 as Corvalite

// An image tinted with one colour. A fully transparent colour shows the picture in its own
// colours instead, greyed while disabled.
Item {
    id: root

    property color color: Corvalite.Style.colorTheme.primaryText
    property url icon
    property real size: Corvalite.Style.smallIcon
    property bool cached: true
    readonly property bool isImage: color.a === 0

    implicitWidth: icon.toString() !== "" ? size : 0
    implicitHeight: icon.toString() !== "" ? size : 0

    Image {
        id: image
        anchors.fill: parent
        source: root.icon
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        visible: root.isImage && root.enabled
    }

    ColorOverlay {
        anchors.fill: image
        source: image
        visible: !root.isImage
        color: root.enabled ? root.color : Corvalite.Style.colorTheme.disabledText
        cached: root.cached
    }

    Loader {
        anchors.fill: image
        active: root.isImage && !root.enabled
        sourceComponent: Colorize {
            source: image
            hue: 0
            saturation: 0
            lightness: -0.2
            cached: root.cached
        }
    }
}
