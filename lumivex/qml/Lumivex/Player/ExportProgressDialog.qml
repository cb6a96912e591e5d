import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// The export's progress in the current batch and over the record; it closes when the export ends
// and only Cancel ends it sooner.
C.DoubleProgressBarDialog {
    id: dialog

    property QtObject recorder: null
    readonly property bool recording: recorder !== null && recorder.isRecording

    objectName: "exportProgressDialog"
    closePolicy: T.Popup.NoAutoClose
    standardButtons: T.Dialog.Cancel
    // The bars as fractions: a bar keeps a value clamped to bounds that change after it.
    value: recorder && recorder.progressRange > 0 ? recorder.progressValue / recorder.progressRange : 0
    text: recorder ? C.DateFormat.msToString(recorder.framesDone * recorder.framePeriod) + " - "
        + recorder.progressValue + "/" + recorder.progressRange : ""
    value2: recorder && recorder.framesCount > 0 ? recorder.framesDone / recorder.framesCount : 0
    text2: recorder && recorder.framesCount > 0
        ? Math.min(100, recorder.framesDone / recorder.framesCount * 100).toFixed(2) + "%" : "0.00%"
    onRejected: recorder.cancel()
    onOpened: if (!recording) close()
    onRecordingChanged: if (!recording) close()
}
