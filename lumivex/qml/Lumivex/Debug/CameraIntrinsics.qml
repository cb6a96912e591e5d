import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex

// The camera's lens calibration, one value a line.
C.DebugObject {
    id: panel

    property Lumivex.Camera object: null

    readonly property var names: ["intrinsicPosition", "intrinsicRotation", "intrinsicOpticFocal",
        "intrinsicOpticCenter", "intrinsicDistortionK1", "intrinsicDistortionK2", "intrinsicDistortionP1",
        "intrinsicDistortionP2", "intrinsicDistortionK3", "intrinsicRmsError", "intrinsicMeanError",
        "intrinsicDistortionK4", "intrinsicDistortionK5", "intrinsicDistortionK6", "intrinsicDistortionS1",
        "intrinsicDistortionS2", "intrinsicDistortionS3", "intrinsicDistortionS4", "intrinsicDistortionTauX",
        "intrinsicDistortionTauY", "intrinsicUndistortAlpha"]

    title: qsTr("Intrinsic")
    content: Column {
        Repeater {
            model: panel.object ? panel.names : []
            Caption {
                required property string modelData
                objectName: modelData
                text: modelData + " : " + panel.object[modelData]
            }
        }
    }
}
