import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex
import NetTcp 1.0 as NetTcp
import NetTcp.Debug 1.0 as TcpDebug
import Stringify.Validator 1.0 as Validator

// Every property of a capture device for the operator to change, its JSON hierarchy to import and
// export, the device's controls (connection, shutters, infrared dimmer) and its streaming
// connection; then its cameras, their pictures and a player of the device's records.
// Each change goes straight to the device. "I know what i'm doing" belongs to this panel alone:
// it starts unchecked and nothing from the device sets it.
C.DebugObject {
    id: panel

    property Lumivex.Device object: null
    // The device's streaming connection.
    property NetTcp.Socket streamingSocket: null
    // Where the edits of the keys it takes go in place of the objects, when given (see
    // PropertySlider): the address and the connection asked for here, the cameras' settings below.
    property var editor: null

    readonly property var fileFilters: [qsTr("Json files (*.json)"), qsTr("Text files (*.txt)")]

    function isIpv4OrEmpty(text) {
        return text === "" || Validator.Ipv4.regExp.test(text)
    }

    // A field in error repeats its hint, as the control library's own field does, unless the
    // dialog gives an error text of its own.
    function askText(settings, accepted) {
        C.DialogManager.showTextFieldDialog(Object.assign({
            context: panel,
            selectAllText: true,
            errorText: settings.helperText,
            standardButtons: T.Dialog.Cancel | T.Dialog.Yes,
            onAccepted: accepted,
        }, settings))
    }

    function setAddress(text) {
        if (!isIpv4OrEmpty(text)) {
            C.SnackbarManager.show(text + qsTr(" isn't an ipv4 address"))
            return
        }
        for (const [key, value] of [["address", text], ["connectRequested", text !== ""]]) {
            if (editor && editor.takes(key))
                editor.edit(object, key, value)
            else
                object[key] = value
        }
    }

    function toggleConnection() {
        if (object.isRunning) {
            if (!object.stop())
                C.SnackbarManager.show(qsTr("Fail to disconnect lumivex"))
        } else if (!object.start()) {
            C.SnackbarManager.show(qsTr("Fail to connect lumivex"))
        }
    }

    function importDevice(path) {
        file.importText(path, text => object.jsonReadDeviceHierarchy(text), () => object.jsonError,
            qsTr("Success import Device"))
    }

    function importCamera(path) {
        file.importText(path, text => object.jsonReadCameraHierarchy(text), () => object.jsonError,
            qsTr("Success import Camera"))
    }

    function exportDevice(path) {
        file.exportText(path, object.jsonWriteDeviceHierarchy(), qsTr("Success export Device"))
    }

    function confirmDeleteCameras() {
        C.DialogManager.showDialog({
            context: panel,
            title: qsTr("Delete All Cameras"),
            text: qsTr("Are you sure you want to delete all cameras from device ?"),
            standardButtons: T.Dialog.Cancel | T.Dialog.Yes,
            onAccepted: () => object.cameras.clear(),
        })
    }

    title: object ? object.name : "Device null"

    HierarchyFile { id: file }

    content: Column {
        spacing: C.Style.smallSpacing

        Flow {
            width: parent.width
            spacing: C.Style.smallSpacing

            Flag {
                objectName: "isRunning"
                name: "isRunning : "
                value: !!panel.object && panel.object.isRunning
            }
            Flag {
                objectName: "isConnected"
                name: "isConnected : "
                value: !!panel.object && panel.object.isConnected
            }
            Caption {
                objectName: "bandwidth"
                text: "bandwidth: " + C.DataFormat.formatBytes(panel.object ? panel.object.bandwidth : 0) + "/s"
            }
            Caption {
                objectName: "lostFrames"
                visible: !!panel.object && panel.object.lostFrames > 0
                color: C.Style.red
                text: "Frame Lost : " + (panel.object ? panel.object.lostFrames : 0)
            }
        }

        Repeater {
            model: panel.object ? panel.object.fundamentalStereoMatrices : null

            Caption {
                readonly property QtObject pair: model.qtObject
                objectName: "stereoPair"
                width: parent.width
                wrapMode: Text.Wrap
                text: "left : " + pair.leftId + ", right : " + pair.rightId + ", matrix: " + pair.matrix
                    + ", t_vec: " + pair.translationVector + ", r_vec: " + pair.rotationVector
            }
        }

        C.Button {
            objectName: "userNameButton"
            enabled: panel.object !== null
            text: "userName " + (panel.object ? panel.object.userName : "")
            onClicked: panel.askText({ title: qsTr("Enter user Name"), textTitle: qsTr("Name"),
                text: panel.object.userName }, text => panel.object.userName = text)
        }

        PropertySwitch { objectName: "enableVorn"; text: "enable vorn"; object: panel.object; key: "enableVorn" }

        Caption {
            objectName: "temperature"
            text: "temperature : " + (panel.object ? panel.object.temperature.toFixed(1) : "") + " °C"
        }
        Caption { objectName: "serial"; text: "serial : " + (panel.object ? panel.object.serial : "") }
        Caption {
            objectName: "model"
            text: "model : " + (panel.object ? Lumivex.DeviceModel.toString(panel.object.deviceModel) : "")
        }

        PropertySwitch { objectName: "inPlayback"; text: "inPlayback"; object: panel.object; key: "inPlayback" }

        C.Button {
            objectName: "addressButton"
            enabled: panel.object !== null
            text: "address : " + (panel.object ? panel.object.address : "")
            onClicked: panel.askText({ title: qsTr("Enter Ip Address"), textTitle: qsTr("Ip"),
                text: panel.object.address, errorText: qsTr("Not an ipv4 address"), validator: Validator.Ipv4,
                inputMethodHints: Qt.ImhFormattedNumbersOnly },
                text => panel.setAddress(text))
        }
        C.Button {
            objectName: "portButton"
            enabled: panel.object !== null
            text: "port : " + (panel.object ? panel.object.port : "")
            onClicked: panel.askText({ title: qsTr("Enter Bind Listening port"), textTitle: qsTr("Listening port"),
                text: String(panel.object.port), helperText: qsTr("Between 0 and 65535"),
                validator: Validator.SocketPort, inputMethodHints: Qt.ImhDigitsOnly },
                (text, acceptable) => { if (acceptable) panel.object.port = parseInt(text) })
        }
        C.Button {
            objectName: "connectionButton"
            enabled: panel.object !== null
            text: panel.object && panel.object.isRunning ? qsTr("Disconnect") : qsTr("Connect To Lumivex")
            onClicked: panel.toggleConnection()
        }

        Flow {
            width: parent.width
            spacing: C.Style.smallSpacing

            C.Button {
                objectName: "importConfig"
                enabled: panel.object !== null
                text: qsTr("Import Config")
                onClicked: C.DialogManager.showOpenFileDialog({ context: panel, title: qsTr("Import Lumivex"),
                    nameFilters: panel.fileFilters, onAccepted: path => panel.importDevice(path) })
            }
            C.Button {
                objectName: "exportConfig"
                enabled: panel.object !== null
                text: qsTr("Export Config")
                onClicked: C.DialogManager.showSaveFileDialog({ context: panel, title: qsTr("Export Lumivex"),
                    nameFilters: panel.fileFilters, onAccepted: path => panel.exportDevice(path) })
            }
            C.Button {
                objectName: "importOneCamera"
                enabled: panel.object !== null
                text: qsTr("Import One Camera")
                onClicked: C.DialogManager.showOpenFileDialog({ context: panel, title: qsTr("Import Camera"),
                    nameFilters: panel.fileFilters, onAccepted: path => panel.importCamera(path) })
            }
        }

        PropertySlider {
            objectName: "irDimmer"
            text: qsTr("IR Dimmer")
            secondaryText: "Value : " + value.toFixed(0)
            from: 0
            to: 100
            stepSize: 1
            object: panel.object
            key: "hardwareIRDimmer"
        }

        Flow {
            width: parent.width
            spacing: C.Style.smallSpacing

            C.Button {
                objectName: "openShutters"
                enabled: panel.object !== null
                text: qsTr("Force open shutters")
                onClicked: panel.object.openHardwareShutterRequested()
            }
            C.CheckButton {
                id: knowing
                objectName: "knowWhatIDo"
                text: qsTr("I know what i'm doing")
            }
            C.Button {
                objectName: "closeShutters"
                enabled: panel.object !== null && knowing.checked
                text: qsTr("Force close shutters")
                onClicked: panel.object.closeHardwareShutterRequested()
            }
        }

        TcpDebug.Socket {
            objectName: "streamingSocket"
            width: parent.width
            object: panel.streamingSocket
        }

        Flow {
            width: parent.width
            spacing: C.Style.smallSpacing

            C.Button {
                objectName: "addCamera"
                enabled: panel.object !== null
                text: qsTr("Add Camera")
                onClicked: panel.object.cameras.append({})
            }
            C.Button {
                objectName: "deleteAllCameras"
                enabled: panel.object !== null
                text: qsTr("Delete All Cameras")
                onClicked: panel.confirmDeleteCameras()
            }
        }

        Repeater {
            model: panel.object ? panel.object.cameras : null

            Camera {
                objectName: "camera" + model.qtObject.cameraId
                width: parent.width
                object: model.qtObject
                editor: panel.editor
            }
        }

        DeviceVideo { objectName: "deviceVideo"; width: parent.width; object: panel.object }
        DevicePlayer { objectName: "devicePlayer"; width: parent.width; object: panel.object }
    }
}
