import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Qt.labs.platform 1.1 as Platform
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex
import Lumivex.Icons 1.0 as Icons
import Stringify.Formatter 1.0 as Formatter

// A device recorder's panel: the folder it writes into (the documents folder at first), photo or
// video mode, whole device frames or single camera frames, how long and how big the record is,
// and the button that starts and stops it.
T.Control {
    id: control

    property Lumivex.DeviceRecorder recorder: null
    property bool photo: false

    function chooseDestination() {
        C.DialogManager.showFolderDialog({
            context: control,
            title: qsTr("Choose a record folder"),
            onAccepted: path => control.recorder.destination = path,
        })
    }

    implicitWidth: 200
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: C.Style.card.horizontalPadding
    rightPadding: C.Style.card.horizontalPadding
    topPadding: C.Style.card.verticalPadding
    bottomPadding: C.Style.card.verticalPadding

    Component.onCompleted: {
        if (recorder && recorder.destination === "")
            recorder.destination = C.FileUrls.toLocalFile(
                Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation))
    }

    contentItem: Column {
        spacing: C.Style.card.spacing

        C.FlatButton {
            objectName: "destinationButton"
            width: parent.width
            enabled: control.recorder !== null
            icon.source: Icons.Manager.videoFile
            text: control.recorder ? control.recorder.destination : ""
            onClicked: control.chooseDestination()
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            C.AppBarButton {
                objectName: "modeButton"
                enabled: control.recorder !== null && !control.recorder.isRecording
                icon.source: control.photo ? Icons.Manager.photoMode : Icons.Manager.videoMode
                onClicked: control.photo = !control.photo
            }
            C.AppBarButton {
                readonly property bool on: control.recorder !== null && control.recorder.synchronizedFrames

                objectName: "synchronizedButton"
                enabled: control.recorder !== null && !control.photo
                highlighted: on
                icon.source: on ? C.Icons.sync : C.Icons.syncOff
                onClicked: control.recorder.synchronizedFrames = !on
            }
        }

        C.Label {
            objectName: "recordLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            enabled: control.recorder !== null && control.recorder.duration !== 0
            text: control.recorder ? Formatter.Date.msToString(control.recorder.duration) + " - "
                + C.DataFormat.formatBytes(control.recorder.fileSize) : ""
        }

        Button {
            objectName: "recordButton"
            anchors.horizontalCenter: parent.horizontalCenter
            recorder: control.recorder
            photo: control.photo
        }
    }
}
