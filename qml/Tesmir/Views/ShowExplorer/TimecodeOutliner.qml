import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores

// The show's timecode: its settings, the last timecode received and the audio input it comes
// from.
Column {
    id: root

    readonly property QtObject timecode: Stores.Show.show ? Stores.Show.show.timecode : null

    function twoDigits(value) {
        return (value < 10 ? "0" : "") + value
    }

    ExpandableCategory {
        width: parent.width
        title: "Description"
        onClicked: expanded = !expanded

        delegate: Column {
            readonly property QtObject timecode: root.timecode

            PF.SwitchPropertyField {
                objectName: "timecodeEnabled"
                width: parent.width
                labelText: "Enable Timecode"
                value: !!timecode && timecode.enabled
                onValueAccepted: Actions.Creator.setTimecodeEnabled(timecode.path, value)
            }
            PF.NumberPropertyField {
                objectName: "timecodeFps"
                width: parent.width
                labelText: "Frame Rate"
                unit: "Hz"
                from: 25
                to: 30
                value: timecode ? timecode.fps : 0
                onValueAccepted: Actions.Creator.setTimecodeFps(timecode.path, value)
                onMergeableValueAccepted: Actions.Creator.setTimecodeFpsMergeable(timecode.path, value)
            }
            C.Label {
                objectName: "timecodeText"
                leftPadding: C.Style.largeSpacing
                // Reading the fields makes the text follow each timecode, which toMs alone would not.
                text: !timecode ? "" : "Timecode : "
                    + [timecode.hours, timecode.minutes, timecode.seconds].map(root.twoDigits).join(":")
                    + "." + root.twoDigits(timecode.frames) + " - " + timecode.toMs()
            }
            C.Label {
                objectName: "timecodeConnected"
                leftPadding: C.Style.largeSpacing
                text: "Timecode Connected : " + (!!timecode && timecode.connected)
            }
            C.Label {
                objectName: "timecodeInput"
                leftPadding: C.Style.largeSpacing
                text: "Timecode Input: " + Tesmir.Application.timecodeInputDevice
                textFormat: Text.PlainText
            }
            PF.ComboBoxPropertyField {
                id: devices
                objectName: "timecodeInputDevices"
                width: parent.width
                labelText: "Timecode Input"
                model: Tesmir.Application.availableTimecodeInputDevices
                onActivated: index => Actions.Creator.selectTimecodeInputDevice(textAt(index))
                onModelChanged: showDevice()
                Component.onCompleted: showDevice()

                // The application's device, whatever the operator picked last.
                function showDevice() {
                    currentIndex = find(Tesmir.Application.timecodeInputDevice)
                }

                Connections {
                    target: Tesmir.Application
                    function onTimecodeInputDeviceChanged() { devices.showDevice() }
                }
            }
            // Why the chosen input does not run, as the UWB page's timecode card says it.
            TC.FailureLine {
                objectName: "timecodeFailure"
                x: C.Style.largeSpacing
                width: parent.width - x - C.Style.largeSpacing
                text: timecode ? timecode.inputError : ""
            }
            PF.SwitchPropertyField {
                objectName: "timecodeRecorderEnabled"
                width: parent.width
                labelText: "Enable Timecode For Recorder"
                value: !!timecode && timecode.recorderEnabled
                onValueAccepted: Actions.Creator.setTimecodeRecorderEnabled(timecode.path, value)
            }
            PF.SwitchPropertyField {
                objectName: "timecodePlaybackEnabled"
                width: parent.width
                labelText: "Enable Timecode For Playback"
                value: !!timecode && timecode.playbackEnabled
                onValueAccepted: Actions.Creator.setTimecodePlaybackEnabled(timecode.path, value)
            }
        }
    }
}
