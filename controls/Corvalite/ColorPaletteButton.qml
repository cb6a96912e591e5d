import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A colour swatch; large enough, it names its hue and shade in a text colour that reads on it.
T.Button {
    id: control

    property color color
    property string name
    property string shade
    property bool showName: true
    property bool showShade: true
    property bool light: color.hslLightness > 0.65
    readonly property bool active: (pressed || visualFocus || highlighted) && enabled

    implicitWidth: 24
    implicitHeight: 24

    contentItem: Item {
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 4
            visible: control.width > 32 && control.height > 24 && (control.showName || control.showShade)

            LabelCaption {
                width: parent.width
                visible: control.showName
                text: control.name
                elide: Text.ElideRight
                color: control.light ? Corvalite.Style.primaryTextColorLight : Corvalite.Style.primaryTextColorDark
            }

            LabelHint1 {
                width: parent.width
                visible: control.showShade
                text: control.shade
                color: control.light ? Corvalite.Style.secondaryTextColorLight : Corvalite.Style.secondaryTextColorDark
            }
        }
    }

    background: Rectangle {
        color: control.color
        border.width: control.active ? 2 : 1
        border.color: control.light ? (control.active ? Corvalite.Colors.gray800 : Qt.darker(control.color, 1.1))
            : control.active ? Corvalite.Colors.white : Qt.lighter(control.color, 1.25)

        Ripple {
            anchors.fill: parent
            clip: true
            pressed: control.pressed
            anchor: control
            active: control.down || control.visualFocus || control.hovered
            color: control.light ? Corvalite.Style.rippleColorDark : Corvalite.Style.rippleColorLight
        }
    }
}
