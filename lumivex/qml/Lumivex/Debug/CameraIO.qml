import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex

// The shutter mode and the camera's flash output and trigger input.
C.DebugObject {
    id: panel

    property Lumivex.Camera object: null

    readonly property var modes: [
        { text: qsTr("Global Shutter"), mode: Lumivex.CameraShutterMode.Global, global: true },
        { text: qsTr("Global Shutter Alternative Timing"), mode: Lumivex.CameraShutterMode.GlobalAlternativeTiming,
          global: true },
        { text: qsTr("Rolling Shutter"), mode: Lumivex.CameraShutterMode.Rolling, global: false },
        { text: qsTr("Rolling Shutter Global Start"), mode: Lumivex.CameraShutterMode.RollingGlobalStart,
          global: false },
    ]

    title: qsTr("IO")
    content: Column {
        Repeater {
            model: panel.modes

            C.RadioButton {
                id: choice
                required property var modelData
                readonly property bool current: !!panel.object && panel.object.shutterMode === modelData.mode
                objectName: "shutterMode" + modelData.mode
                text: modelData.text
                autoExclusive: false
                enabled: !!panel.object && (modelData.global ? panel.object.globalShutterAvailable
                    : panel.object.rollingShutterAvailable)
                checked: current
                onClicked: {
                    panel.object.shutterMode = modelData.mode
                    checked = Qt.binding(() => choice.current)
                }
            }
        }
        PropertySwitch {
            objectName: "flashOutput"
            text: qsTr("Flash Output")
            enabled: !!panel.object && panel.object.flashOutputAvailable
            object: panel.object
            key: "flashOutput"
        }
        PropertySwitch {
            objectName: "externalTrigger"
            text: qsTr("External Trigger")
            enabled: !!panel.object && panel.object.externalTriggerAvailable
            object: panel.object
            key: "externalTrigger"
        }
    }
}
