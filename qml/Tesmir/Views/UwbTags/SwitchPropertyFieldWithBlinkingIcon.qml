import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores

// A switch field of an area card whose icon flickers at each blink(), outlined while on.
PF.SwitchPropertyField {
    id: field

    property color enabledColor: C.Colors.green
    property url blinkingIconSource: C.Icons.arrowTopRight
    property real blinkingIconSize: 16
    property color blinkingColor: C.Colors.blue
    readonly property alias blinkingIcon: blinking

    function blink() {
        blinking.blink()
    }

    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    palette.base: Stores.Theme.areaViewColor
    palette.alternateBase: Stores.Theme.areaViewOutlineColor

    TC.BlinkingColorIcon {
        id: blinking
        objectName: "blinkingIcon"
        x: field.indicator ? field.indicator.x - width - field.spacing : 0
        y: field.indicator ? field.indicator.y + (field.indicator.height - height) / 2 : 0
        width: field.blinkingIconSize
        height: field.blinkingIconSize
        blinkingColor: field.blinkingColor
        icon.icon: field.blinkingIconSource
        iconColor: C.Colors.white
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: field.enabledColor
        visible: field.value
    }
}
