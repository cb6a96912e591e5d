import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// A button showing a camera's live picture, framed in the accent colour while highlighted; it
// says "No Signal" once the camera has had no frame for half a second.
T.Button {
    id: control

    property QtObject camera: null
    readonly property bool frameValid: !!camera && camera.frameValid
    readonly property bool noSignal: !frameValid && !signalWait.running

    implicitWidth: 240
    implicitHeight: 96
    padding: 0

    // Restarted whenever the frame goes; a frame back in time hides the label again.
    onFrameValidChanged: if (!frameValid) signalWait.restart()
    Component.onCompleted: if (!frameValid) signalWait.restart()

    Timer {
        id: signalWait
        interval: 500
    }

    background: Item {
        C.ClipRRect {
            anchors.fill: parent
            radius: 8

            CameraVideo {
                anchors.fill: parent
                camera: control.camera
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "transparent"
            border.width: control.highlighted || control.hovered ? 2 : 1
            border.color: control.highlighted ? C.Style.accentColor : C.Style.dividersColor()
        }
    }

    contentItem: Item {
        C.LabelCaption {
            objectName: "noSignalLabel"
            anchors.centerIn: parent
            visible: control.noSignal
            text: qsTr("No Signal")
            color: "white"
        }
    }
}
