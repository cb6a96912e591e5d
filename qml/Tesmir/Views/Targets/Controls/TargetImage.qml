import QtQuick 2.15
import QtGraphicalEffects 1.15
import Corvalite 1.0 as C

// A target's picture, grey and faded while disabled; without one, the default head with a "?".
Item {
    id: root

    property int size: 40
    property string source

    implicitWidth: size
    implicitHeight: size

    Image {
        objectName: "picture"
        anchors.fill: parent
        visible: root.source !== ""
        source: root.source
        sourceSize.width: root.size
        sourceSize.height: root.size
        fillMode: Image.PreserveAspectFit
        opacity: root.enabled ? 1 : 0.5
        layer.enabled: !root.enabled
        layer.effect: Colorize {
            hue: 0
            saturation: 0
            lightness: 0
        }
    }

    C.Icon {
        objectName: "defaultPicture"
        anchors.fill: parent
        visible: root.source === ""
        icon: "qrc:/Tesmir/Avatar/001-man.svg"
        color: C.Style.colorTheme.disabledText
        opacity: root.enabled ? 1 : 0.5
    }
    C.Label {
        visible: root.source === ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.floor(root.size / 10)
        text: "?"
        font.pixelSize: Math.floor(root.size / 3)
        color: C.Style.colorTheme.primaryText
    }
}
