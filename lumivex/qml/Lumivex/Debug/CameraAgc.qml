import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex

// How a thermal camera's deep samples map onto eight bits.
C.DebugObject {
    id: panel

    property Lumivex.Camera object: null
    // Where the edits go in place of the camera, when given (see PropertySlider).
    property var editor: null

    title: qsTr("Agc")
    content: Column {
        PropertySwitch { objectName: "agcStatic"; text: qsTr("Agc Static"); object: panel.object; editor: panel.editor; key: "agcStatic" }
        PropertySlider {
            objectName: "agcLowerBound"
            text: qsTr("Lower Bound")
            from: 0.3
            to: 0.4
            stepSize: 0.001
            secondaryText: "Value : " + value.toFixed(2)
            object: panel.object
            editor: panel.editor
            key: "agcLowerBound"
        }
        PropertySlider {
            objectName: "agcUpperBound"
            text: qsTr("Upper Bound")
            from: 0.3
            to: 0.4
            stepSize: 0.001
            secondaryText: "Value : " + value.toFixed(2)
            object: panel.object
            editor: panel.editor
            key: "agcUpperBound"
        }
        PropertySwitch {
            objectName: "agcRenderUpperBound"
            text: qsTr("Agc Render Upper Bound")
            object: panel.object
            editor: panel.editor
            key: "agcRenderUpperBound"
        }
        PropertySlider {
            objectName: "agcWindow"
            text: qsTr("Window")
            from: 0
            to: 0.1
            stepSize: 0.001
            secondaryText: "Value : " + value.toFixed(3)
            object: panel.object
            editor: panel.editor
            key: "agcWindow"
        }
    }
}
