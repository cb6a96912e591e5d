import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// The switch of one RTLS server with its address and its connected and known anchors; an alert
// follows the count while some anchor is missing or none is known, and why the server is not
// reached shows under them while the UWB input fails on it.
SwitchPropertyFieldWithBlinkingIcon {
    id: root

    property string ip
    property int anchorsCount: 0
    property int totalAnchorsCount: 0
    property string error
    readonly property bool anchorsAlert: anchorsCount !== totalAnchorsCount || totalAnchorsCount === 0

    implicitHeight: 96 + failure.room
    topPadding: 8
    bottomPadding: 56 + failure.room
    blinkingColor: C.Colors.blue

    Column {
        x: root.leftPadding
        y: root.height - root.bottomPadding
        width: root.availableWidth

        HorizontalLabelWithCaption {
            objectName: "serverIp"
            width: parent.width
            labelText: "Ip"
            captionText: root.ip
        }
        Item {
            width: parent.width
            height: anchorsLine.height

            HorizontalLabelWithCaption {
                id: anchorsLine
                objectName: "serverAnchors"
                width: parent.width - alert.width - spacing
                trailing: true
                labelText: "Anchors"
                captionText: root.anchorsCount + "/" + root.totalAnchorsCount
            }
            C.Icon {
                id: alert
                objectName: "anchorsAlert"
                x: anchorsLine.contentWidth + anchorsLine.spacing
                anchors.verticalCenter: anchorsLine.verticalCenter
                visible: root.anchorsAlert
                size: 16
                icon: C.Icons.alertCircleOutline
                color: C.Colors.orange
            }
        }
        TC.FailureLine {
            id: failure
            objectName: "serverFailure"

            readonly property real room: visible ? implicitHeight : 0

            width: parent.width
            text: root.error
        }
    }
}
