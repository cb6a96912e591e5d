import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex
import Lumivex.Recorder 1.0 as Recorder

// Records a device into a file of a folder, or takes PNG snapshots of its cameras. The recorder
// lives with the panel, so that folding the panel keeps a recording going.
C.DebugObject {
    id: panel

    property Lumivex.Device object: null
    readonly property alias recorder: recorder

    title: qsTr("Recorder")
    content: Recorder.Control {
        objectName: "recorderControl"
        recorder: panel.recorder
    }

    Lumivex.DeviceRecorder {
        id: recorder
        device: panel.object
    }
}
