import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex

// One camera's live picture.
C.DebugObject {
    id: panel

    property Lumivex.Camera object: null

    title: qsTr("Video")
    content: DebugVideoOutput {
        objectName: "cameraVideoOutput"
        camera: panel.object
    }
}
