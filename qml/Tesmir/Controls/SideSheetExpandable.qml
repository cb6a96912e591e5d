import QtQuick 2.15
import Corvalite 1.0 as C

// A section of a side sheet under a title row with a chevron. A click on the title only says so:
// the owner opens or closes the section.
C.Expandable {
    id: root

    property string title

    signal clicked()

    implicitWidth: 300

    header: C.ItemDelegate {
        id: headerDelegate
        width: root.width
        onClicked: root.clicked()

        C.LabelHeadline6 {
            x: headerDelegate.leftPadding
            width: headerDelegate.width - headerDelegate.leftPadding - headerDelegate.rightPadding - chevron.width
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            elide: Text.ElideRight
        }

        C.ColorIcon {
            id: chevron
            x: headerDelegate.width - width - headerDelegate.rightPadding
            anchors.verticalCenter: parent.verticalCenter
            source: C.Icons.chevronUp
            rotation: root.expanded ? 0 : 180
            Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.OutQuart } }
        }
    }
}
