import QtQuick 2.15
import Corvalite 1.0 as C

// The small tag beside a drawn box: monospace text on the box's colour.
Rectangle {
    property alias text: label.text
    property alias textColor: label.color

    width: label.implicitWidth
    height: label.implicitHeight

    C.Label {
        id: label
        objectName: "boxLabel"
        padding: 4
        color: "white"
        font: C.Style.textTheme.monoHint || C.Style.textTheme.hint1
    }
}
