import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex
import Lumivex.Icons 1.0 as Icons
import "FileNameFormat.js" as FileNameFormat

// Starts and stops a device recorder's record file; in photo mode it saves a PNG image of every
// camera of the recorder's device into the recorder's folder instead.
C.FabButton {
    id: button

    property Lumivex.DeviceRecorder recorder: null
    property bool photo: false

    function toggleRecord() {
        if (recorder.isRecording) {
            C.SnackbarManager.show(recorder.stop() ? qsTr("Stop Lumivex Record") : qsTr("Fail to stop record lumivex"))
            return
        }
        // A name the recorder would refuse is refused here, with its reason.
        const refusal = FileNameFormat.refusal(recorder.fileNameFormat)
        if (refusal !== "") {
            C.SnackbarManager.show(refusal)
            return
        }
        C.SnackbarManager.show(recorder.record() ? qsTr("Start Record in ") + recorder.fileName
            : qsTr("Fail to start record lumivex"))
    }

    function takeSnapshot() {
        console.log("Take snapshot in " + recorder.destination + " of device " + recorder.device)
        if (!images.takeSnapshot(recorder.destination, recorder.device)) {
            C.SnackbarManager.show(qsTr("Fail to Snapshot"))
            return
        }
        C.DialogManager.openFromComponent(progressComponent)
        C.SnackbarManager.show(qsTr("Photo") + recorder.fileName)
    }

    enabled: recorder !== null && recorder.destination !== ""
    icon.source: photo ? "" : recorder && recorder.isRecording ? Icons.Manager.stop : Icons.Manager.record
    foregroundColor: photo ? C.Style.accentColor : recorder && recorder.isRecording ? C.Style.red
        : C.Style.buttonTextColor
    backgroundColor: photo ? C.Style.accentColor : recorder && recorder.isRecording ? C.Style.buttonTextColor
        : C.Style.red
    onClicked: photo ? takeSnapshot() : toggleRecord()

    Lumivex.ImageRecorder { id: images }

    Component {
        id: progressComponent

        C.ProgressBarDialog {
            objectName: "snapshotProgressDialog"
            closePolicy: T.Popup.NoAutoClose
            standardButtons: T.Dialog.Cancel
            from: 0
            to: images.progressRange
            value: images.progressValue
            text: images.progressValue + "/" + images.progressRange
            onRejected: images.cancel()
            // The snapshot may be over before the dialog shows.
            onOpened: if (!images.isRecording) close()

            Connections {
                target: images
                function onIsRecordingChanged() {
                    if (!images.isRecording)
                        close()
                }
            }
        }
    }
}
