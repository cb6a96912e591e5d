import QtQuick 2.15
import Corvalite 1.0 as C

// The brush's size as a circle of its diameter.
Rectangle {
    property real brushSize: 100

    width: brushSize
    height: brushSize
    radius: brushSize / 2
    color: "transparent"
    border.width: 2
    border.color: C.Style.colorTheme.secondaryText
}
