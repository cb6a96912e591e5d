import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex

// Every property of one camera for the operator to change, its JSON hierarchy to import and
// export, its connection and driver; then one panel per group of its settings. Each change goes
// straight to the camera.
C.DebugObject {
    id: panel

    property Lumivex.Camera object: null
    // Where the gain and gain-control edits of the keys it takes go in place of the camera, when
    // given (see PropertySlider).
    property var editor: null

    readonly property var driverKinds: [Lumivex.CameraDriver.None, Lumivex.CameraDriver.Streamed,
        Lumivex.CameraDriver.UEye, Lumivex.CameraDriver.BosonTcp, Lumivex.CameraDriver.BosonUdp,
        Lumivex.CameraDriver.Boson, Lumivex.CameraDriver.Zed, Lumivex.CameraDriver.Ossel]
    readonly property QtObject device: object ? object.device : null
    readonly property var fileFilters: [qsTr("Json files (*.json)"), qsTr("Text files (*.txt)")]
    readonly property bool hasControl: !!object && (object.fpsAvailable || object.exposureAvailable)
    readonly property bool hasGain: !!object && (object.masterGainAvailable || object.redGainAvailable
        || object.greenGainAvailable || object.blueGainAvailable)

    function chooseDriver(kind) {
        if (!object || object.driver === kind)
            return
        object.driver = kind
        C.SnackbarManager.show(qsTr("Set camera driver to ") + Lumivex.CameraDriver.toString(kind))
    }

    // A camera's id is its place in its device's list: setting it moves the camera there, which
    // the list refuses when the place is taken or is no place (0). A refusal says why and which
    // id the camera keeps, and stays until it has been seen.
    function setId(text) {
        const id = parseInt(text)
        if (!/^[0-9]+$/.test(text) || id > 254) {
            C.SnackbarManager.show(text + qsTr(" isn't between 0 and 254"))
            return
        }
        if (id === object.cameraId)
            return
        const holder = id > 0 ? device.cameras.get(id) : null
        if (!device.cameras.move({ from: object.cameraId, to: id }))
            refuseId(text, id === 0 ? qsTr("0 is no camera id")
                                    : holder ? qsTr("it is taken by ") + nameOf(holder) : "")
    }

    function refuseId(text, reason) {
        C.SnackbarManager.show({
            text: qsTr("Fail to set camera id ") + text + (reason ? ": " + reason : "") + ". " + nameOf(object)
                  + qsTr(" keeps camera id ") + object.cameraId,
            error: true
        })
    }

    function nameOf(camera) {
        return camera.name !== "" ? camera.name : qsTr("Camera ") + camera.cameraId
    }

    function assignId(text) {
        if (!object.assignCameraId(parseInt(text)))
            C.SnackbarManager.show(qsTr("Fail to assign camera id ") + text)
    }

    function toggleConnection() {
        if (object.isRunning) {
            if (!object.stop())
                C.SnackbarManager.show(qsTr("Fail to disconnect camera"))
        } else if (!object.start()) {
            C.SnackbarManager.show(qsTr("Fail to connect camera"))
        }
    }

    function exportCamera(path) {
        const json = device.jsonWriteCameraHierarchy(object.cameraId)
        console.log("json : " + json)
        file.exportText(path, json, qsTr("Success export Camera"))
    }

    function importCamera(path) {
        file.importText(path, text => device.jsonReadCameraHierarchy(text), () => device.jsonError,
            qsTr("Success import Camera"))
    }

    title: object ? object.name : "Camera null"

    HierarchyFile { id: file }
    RegularExpressionValidator { id: digits; regularExpression: /[0-9]{1,3}/ }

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
                text: "bandwidth : " + C.DataFormat.formatBytes(panel.object ? panel.object.bandwidth : 0) + "/s"
            }
            Caption {
                objectName: "fps"
                text: "fps : " + (panel.object ? panel.object.measuredFps.toFixed(2) : "") + " Hz"
            }
            Caption {
                objectName: "lostFrames"
                visible: !!panel.object && panel.object.lostFrames > 0
                color: C.Style.red
                text: "Frame Lost : " + (panel.object ? panel.object.lostFrames : 0)
            }
        }

        C.ComboBox {
            id: driverChoice
            objectName: "driverChoice"
            width: Math.min(parent.width, 240)
            enabled: panel.object !== null
            model: panel.driverKinds
            currentIndex: panel.object ? panel.driverKinds.indexOf(panel.object.driver) : -1
            displayText: currentIndex < 0 ? "" : Lumivex.CameraDriver.toString(panel.driverKinds[currentIndex])
            delegate: C.MenuItem {
                objectName: "driver" + modelData
                width: driverChoice.width
                text: Lumivex.CameraDriver.toString(modelData)
                enabled: Lumivex.CameraDriver.isDriverAvailable(modelData)
                highlighted: driverChoice.highlightedIndex === index
            }
            onActivated: panel.chooseDriver(panel.driverKinds[index])
        }

        C.Button {
            objectName: "cameraId"
            enabled: panel.device !== null
            text: "cameraId : " + (panel.object ? panel.object.cameraId : "")
            onClicked: C.DialogManager.showTextFieldDialog({
                context: panel,
                title: qsTr("Enter Camera Id"),
                textTitle: qsTr("Camera Id"),
                helperText: qsTr("Between 0 and 254"),
                text: String(panel.object.cameraId),
                selectAllText: true,
                // Digits only: a number out of the range is typed whole, then refused with a message.
                validator: digits,
                inputMethodHints: Qt.ImhDigitsOnly,
                standardButtons: T.Dialog.Cancel | T.Dialog.Yes,
                onAccepted: text => panel.setId(text),
            })
        }
        C.Button {
            objectName: "assignCameraId"
            enabled: panel.object !== null
            text: qsTr("Assign Camera Id")
            onClicked: C.DialogManager.showTextFieldDialog({
                context: panel,
                title: qsTr("Enter Camera Id"),
                textTitle: qsTr("Camera Id"),
                helperText: qsTr("Between 1 and 254"),
                inputMethodHints: Qt.ImhDigitsOnly,
                standardButtons: T.Dialog.Cancel | T.Dialog.Yes,
                onAccepted: text => panel.assignId(text),
            })
        }
        C.Button {
            objectName: "connectionButton"
            enabled: panel.object !== null
            text: panel.object && panel.object.isRunning ? qsTr("Disconnect") : qsTr("Connect To Camera")
            onClicked: panel.toggleConnection()
        }

        Flow {
            width: parent.width
            spacing: C.Style.smallSpacing

            C.Button {
                objectName: "importConfig"
                enabled: panel.device !== null
                text: qsTr("Import Config")
                onClicked: C.DialogManager.showOpenFileDialog({ context: panel, title: qsTr("Import Camera"),
                    nameFilters: panel.fileFilters, onAccepted: path => panel.importCamera(path) })
            }
            C.Button {
                objectName: "exportConfig"
                enabled: panel.device !== null
                text: qsTr("Export Config")
                onClicked: C.DialogManager.showSaveFileDialog({ context: panel, title: qsTr("Export Lumivex"),
                    nameFilters: panel.fileFilters, onAccepted: path => panel.exportCamera(path) })
            }
        }

        UpdateProgressBar { width: parent.width; object: panel.object }
        CameraInfo { width: parent.width; object: panel.object }
        CameraControl { width: parent.width; object: panel.object; visible: panel.hasControl }
        CameraIO { width: parent.width; object: panel.object }
        CameraNetwork { width: parent.width; object: panel.object }
        CameraGain { width: parent.width; object: panel.object; editor: panel.editor; visible: panel.hasGain }
        CameraLogMode {
            width: parent.width
            object: panel.object
            visible: !!panel.object && panel.object.logModeAvailable
        }
        CameraRoi { width: parent.width; object: panel.object }
        CameraAgc {
            width: parent.width
            object: panel.object
            editor: panel.editor
            visible: !!panel.object && panel.object.type === Lumivex.CameraType.Thermal
        }
        CameraIntrinsics { width: parent.width; object: panel.object }
        CameraExtrinsics { width: parent.width; object: panel.object }
        CameraVideo { objectName: "cameraVideo"; width: parent.width; object: panel.object }
        CameraDepthMap { objectName: "cameraDepthMap"; width: parent.width; object: panel.object }
    }
}
