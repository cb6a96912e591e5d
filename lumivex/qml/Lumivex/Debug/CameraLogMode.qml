import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex

// The camera's logarithmic response: manual or not, its value and gain within the camera's bounds.
C.DebugObject {
    id: panel

    property Lumivex.Camera object: null

    title: qsTr("LogMode")
    content: Column {
        PropertySwitch { objectName: "logModeManual"; text: qsTr("Manual"); object: panel.object; key: "logModeManual" }
        PropertySlider {
            objectName: "logModeValue"
            text: qsTr("LogMode Value")
            from: panel.object ? panel.object.logModeValueMin : 0
            to: panel.object ? panel.object.logModeValueMax : 0
            stepSize: 1
            secondaryText: "Value : " + value.toFixed(0)
            object: panel.object
            key: "logModeValue"
        }
        PropertySlider {
            objectName: "logModeGain"
            text: qsTr("LogMode Gain")
            from: panel.object ? panel.object.logModeGainMin : 0
            to: panel.object ? panel.object.logModeGainMax : 0
            stepSize: 1
            secondaryText: "Gain : " + value.toFixed(0)
            object: panel.object
            key: "logModeGain"
        }
    }
}
