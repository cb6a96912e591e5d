import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The date picker's header: the picked date on the accent, rounded at the top only.
Rectangle {
    id: root

    property alias text: label.text

    implicitWidth: 280
    implicitHeight: 80
    radius: Corvalite.Style.dialog.radius
    color: Corvalite.Style.accentColor

    Rectangle {
        width: parent.width
        height: parent.height / 2
        y: parent.height - height
        color: parent.color
    }

    LabelHeadline4 {
        id: label
        anchors.fill: parent
        leftPadding: 20
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: Corvalite.Style.textColorDark
    }
}
