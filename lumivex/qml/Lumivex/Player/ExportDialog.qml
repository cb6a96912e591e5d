import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// What of a record to export to PNG: which cameras (all at first), every how many ms (0: every
// frame) and over which part of the record, with the thermal cameras' gain options.
C.ModalDialog {
    id: dialog

    // The cameras offered, a list of the camera library's cameras.
    property QtObject cameras: null
    property int duration: 0
    // The ids of the cameras checked.
    readonly property var cameraIds: {
        const ids = []
        for (let i = 0; i < cameraChecks.buttons.length; ++i) {
            if (cameraChecks.buttons[i].checked)
                ids.push(cameraChecks.buttons[i].cameraId)
        }
        return ids
    }

    // The choices, as the image recorder takes them.
    signal exportRequested(var settings)

    objectName: "exportDialog"
    title: qsTr("Export Cameras to PNG")
    width: 300
    footer: C.DialogButtonBox {
        C.FlatButton {
            objectName: "exportButton"
            text: qsTr("export")
            T.DialogButtonBox.buttonRole: T.DialogButtonBox.AcceptRole
        }
    }
    onAccepted: exportRequested({
        cameraIds: cameraIds,
        period: period.value,
        from: Math.floor(range.first.value),
        to: Math.floor(range.second.value),
        dynamicAgc: dynamicAgc.checked,
        force8Bits: force8Bits.checked,
    })

    T.ButtonGroup {
        id: cameraChecks
        exclusive: false
        checkState: all.checkState
    }

    contentItem: Column {
        C.CheckButton {
            id: all
            objectName: "allCameras"
            width: dialog.availableWidth
            text: qsTr("All")
            checkState: cameraChecks.checkState
        }
        Repeater {
            model: dialog.cameras

            C.CheckButton {
                readonly property int cameraId: model.qtObject.cameraId
                objectName: "exportCamera" + cameraId
                width: dialog.availableWidth
                leftPadding: C.Style.largeSpacing
                text: model.qtObject.name
                T.ButtonGroup.group: cameraChecks
                checked: true
            }
        }
        C.SliderDelegate {
            id: period
            objectName: "exportPeriod"
            width: dialog.availableWidth
            text: qsTr("Export Period")
            secondaryText: value === 0 ? qsTr("All") : value + " ms"
            from: 0
            to: 1000
            stepSize: 10
            snapMode: T.Slider.SnapAlways
        }
        C.RangeSliderDelegate {
            id: range
            objectName: "exportDuration"
            width: dialog.availableWidth
            text: qsTr("Export Duration")
            secondaryText: C.DateFormat.msToString(Math.floor(first.value)) + " | "
                + C.DateFormat.msToString(Math.floor(second.value))
            from: 0
            to: dialog.duration
            stepSize: 100
            first.value: 0
            second.value: dialog.duration
        }
        C.CheckButton {
            id: dynamicAgc
            objectName: "dynamicAgc"
            width: dialog.availableWidth
            text: qsTr("Dynamic Agc")
        }
        C.CheckButton {
            id: force8Bits
            objectName: "force8Bits"
            width: dialog.availableWidth
            text: qsTr("Force 8 bits")
            checked: dynamicAgc.checked
        }
    }
}
