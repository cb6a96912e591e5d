import QtQuick 2.15
import Corvalite 1.0 as C

// A small rounded "BETA" mark beside the name of an unfinished feature.
C.LabelCaption {
    id: chip

    text: qsTr("BETA")
    color: C.Colors.blue
    // The application's text theme has the mono roles; the library's alone does not.
    font: C.Style.textTheme.monoCaption !== undefined ? C.Style.textTheme.monoCaption : C.Style.textTheme.caption
    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            anchors.topMargin: 2
            anchors.bottomMargin: 2
            radius: height / 2
            color: Qt.rgba(chip.color.r, chip.color.g, chip.color.b, 0.1)
            border.width: 1
            border.color: chip.color
        }
    }
}
