import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// A row of a tracker list: the target icon in the tracker's colour with its validity badge at
// the lower right, and the text beside it.
TC.ItemDelegate {
    id: control

    property real validity: 0
    property color iconColor: "white"

    contentItem: Row {
        spacing: control.spacing

        Item {
            width: 48
            height: 48
            anchors.verticalCenter: parent.verticalCenter

            C.Icon {
                objectName: "trackerIcon"
                anchors.fill: parent
                icon: C.Icons.target
                size: 48
                color: control.iconColor
            }
            TrackerValidityBadge {
                objectName: "validityBadge"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                validity: control.validity
            }
        }
        C.Label {
            width: parent.width - 48 - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
    }
}
