import QtQuick 2.15
import Corvalite 1.0 as C

// A red tab standing on the bottom edge of the page: rounded at the top, square below.
C.Label {
    id: label

    font: C.Style.textTheme.monoCaption || C.Style.textTheme.caption
    color: "white"
    textFormat: Text.PlainText
    leftPadding: C.Style.smallSpacing
    rightPadding: C.Style.smallSpacing
    topPadding: C.Style.smallSpacing / 2
    bottomPadding: C.Style.smallSpacing / 2
    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: C.Colors.red
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 8
            color: C.Colors.red
        }
    }
}
