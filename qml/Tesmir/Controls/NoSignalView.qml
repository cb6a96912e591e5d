import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// What a camera view shows while its camera is disconnected. The card stays centred at its size
// and is cut at the view's edges: in a short area it would cover the header and the next area.
NoSignalViewBackground {
    clip: true

    Rectangle {
        anchors.fill: column
        anchors.margins: -24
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
