import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// A transparent square that frames what it lies on: thicker while highlighted, hovered or
// pressed, in the accent colour while highlighted.
T.Button {
    id: control

    implicitWidth: 48
    implicitHeight: 48

    background: Rectangle {
        color: "transparent"
        radius: 4
        border.color: control.highlighted ? C.Style.accentColor : C.Style.pink
        border.width: control.highlighted || control.hovered || control.pressed ? 4 : 2
    }
}
