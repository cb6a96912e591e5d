import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex

// The gains the camera offers; a manual log mode takes over the master gain and its boost.
C.DebugObject {
    id: panel

    property Lumivex.Camera object: null
    // Where the edits go in place of the camera, when given (see PropertySlider).
    property var editor: null

    readonly property bool logModeManual: !!object && object.logModeAvailable && object.logModeManual
    readonly property var colourGains: [
        { text: qsTr("Red Gain"), key: "redGain", available: "redGainAvailable" },
        { text: qsTr("Green Gain"), key: "greenGain", available: "greenGainAvailable" },
        { text: qsTr("Blue Gain"), key: "blueGain", available: "blueGainAvailable" },
    ]

    title: qsTr("Gain")
    content: Column {
        PropertySwitch {
            objectName: "gainBoost"
            text: qsTr("Gain Boost")
            enabled: !!panel.object && panel.object.gainBoostAvailable && !panel.logModeManual
            object: panel.object
            editor: panel.editor
            key: "gainBoost"
        }
        PropertySlider {
            objectName: "masterGain"
            text: qsTr("Master Gain")
            visible: !!panel.object && panel.object.masterGainAvailable && !panel.logModeManual
            from: 0
            to: 100
            stepSize: 1
            secondaryText: "Gain : " + value.toFixed(2)
            object: panel.object
            editor: panel.editor
            key: "masterGain"
        }
        Repeater {
            model: panel.colourGains

            PropertySlider {
                required property var modelData
                objectName: modelData.key
                text: modelData.text
                visible: !!panel.object && panel.object[modelData.available]
                from: 1
                to: 100
                stepSize: 1
                secondaryText: "Gain : " + value.toFixed(2)
                object: panel.object
                editor: panel.editor
                key: modelData.key
            }
        }
        PropertySwitch {
            objectName: "hardwareGamma"
            text: qsTr("Hardware Gamma")
            visible: !!panel.object && panel.object.hardwareGammaAvailable
            object: panel.object
            editor: panel.editor
            key: "hardwareGamma"
        }
    }
}
