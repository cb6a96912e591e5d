import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex

// The camera's pose in the world.
C.DebugObject {
    id: panel

    property Lumivex.Camera object: null

    title: qsTr("Extrinsic")
    content: Column {
        Caption {
            objectName: "extrinsicPosition"
            text: "extrinsicPosition : " + (panel.object ? panel.object.extrinsicPosition : "")
        }
        Caption {
            objectName: "extrinsicRotation"
            text: "extrinsicRotation : " + (panel.object ? panel.object.extrinsicRotation : "")
        }
    }
}
