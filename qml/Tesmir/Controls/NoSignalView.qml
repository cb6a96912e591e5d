import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// What a camera view shows while its camera is disconnected. The card stays centred in the part
// of the view that the view's own controls leave free (`clearTop` ... `clearRight` pixels from
// each edge), shrunk to fit there when it is larger: in a small area it is neither cut nor covered.
NoSignalViewBackground {
    id: root

    property real clearTop: 0
    property real clearBottom: 0
    property real clearLeft: 0
    property real clearRight: 0
    readonly property alias card: card

    clip: true

    Item {
        id: free
        anchors.fill: parent
        anchors.topMargin: root.clearTop
        anchors.bottomMargin: root.clearBottom
        anchors.leftMargin: root.clearLeft
        anchors.rightMargin: root.clearRight
    }

    Item {
        id: card
        objectName: "noSignalCard"
        anchors.centerIn: free
        width: column.width + 48
        height: column.height + 48
        scale: Math.max(0, Math.min(1, free.width / width, free.height / height))

        Rectangle {
            anchors.fill: parent
            color: C.Style.backgroundColor
            radius: 4
            opacity: 0.8
        }

        Column {
            id: column
            anchors.centerIn: parent
            width: 350
            spacing: 24

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 112
                sourceSize.width: 112
                fillMode: Image.PreserveAspectFit
                source: Tesmir.Mascot.away
            }

            C.LabelHeadline3 {
                objectName: "noSignalText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("NO SIGNAL")
            }

            C.Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("The camera is disconnected ...")
            }
        }
    }
}
