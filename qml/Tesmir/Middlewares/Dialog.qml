import QtQuick 2.15
import QtQuick.Controls 2.15 as Q
import Qt.labs.folderlistmodel 2.15
import QuickFlux 1.1 as Flux
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores 1.0 as Stores

// The dialogs an action asks for before it goes on: confirmations, file choices, names, avatars,
// and the dialogs of the home page, the area view picker and the creation dialogs. An action
// whose path names no object stops here without a dialog; a cancelled dialog passes nothing on.
Flux.Middleware {
    id: root
    filterFunctionEnabled: true

    // The screen of the window this middleware serves, read when asked: the attached view
    // settles its value on the first read.
    function windowScreenUid() {
        return Tesmir.View.screenUid
    }

    // The dialogs of other modules this middleware owns, made on first use.
    property var dialogUrls: ({
        AreaViewIdPickerDialog: "qrc:/Tesmir/Views/Areas/AreaViewIdPickerDialog.qml",
        NewShowDialog: "qrc:/Tesmir/Views/Home/Dialog/NewShowDialog.qml",
        SaveShowDialog: "qrc:/Tesmir/Views/Home/Dialog/SaveShowDialog.qml",
        OpenShowDialog: "qrc:/Tesmir/Views/Home/Dialog/OpenShowDialog.qml",
        ShowMenuDialog: "qrc:/Tesmir/Views/Home/Dialog/ShowMenuDialog.qml",
        HelpDialog: "qrc:/Tesmir/Views/Home/Dialog/HelpDialog.qml",
        CalibrationDialog: "qrc:/Tesmir/Views/CalibrationDialog.qml",
        CreateModule: "qrc:/Tesmir/Views/Modules/Dialog/CreateModule.qml",
        CreateActionGroupDialog: "qrc:/Tesmir/Views/Actions/Dialog/CreateActionGroupDialog.qml",
        CreateActionDialog: "qrc:/Tesmir/Views/Actions/Dialog/CreateActionDialog.qml"
    })

    // Devices announced on the LAN ask one confirmation each at a time, a few waiting at most;
    // a device declined when it asked by itself is not asked about again until the program
    // restarts. The operator's own Connect always asks.
    readonly property int maxConfirmationsWaiting: 4
    property var _confirming: ({})
    property var _declined: ({})

    property var _dialogs: ({})
    // The target whose avatar is being chosen.
    property var _avatarTargetPath: null
    property string _avatarPath: ""

    // The target being renamed, and its name when the dialog opened.
    property var _nameTargetPath: null
    property int _nameTargetUid: 0
    property string _nameText: ""

    function _dialog(name) {
        if (!_dialogs[name]) {
            const component = Qt.createComponent(dialogUrls[name])
            if (component.status !== Component.Ready) {
                console.warn(`${name} is not available: ${component.errorString()}`)
                return null
            }
            _dialogs[name] = component.createObject(C.DialogManager.dialogLoader)
        }
        return _dialogs[name]
    }

    function _open(name) {
        const dialog = _dialog(name)
        if (dialog)
            dialog.open()
        return dialog
    }

    function _saveShowAs() {
        C.DialogManager.showSaveFileDialog({
            context: root,
            title: qsTr("Save Show As ..."),
            nameFilters: [qsTr("Show file") + " (*.tesmir)"],
            onAccepted: file => next(Actions.Types.saveShowAs, { path: file })
        })
    }

    function areaPickViewId(message) {
        const area = Stores.Show.getObject(message.path)
        const dialog = _dialog("AreaViewIdPickerDialog")
        if (!dialog)
            return
        dialog.close()
        dialog.area = area
        if (area)
            dialog.open()
    }

    function saveShow(message) {
        if (Stores.Show.showFilePath === "")
            _saveShowAs()
        else
            next(Actions.Types.saveShow)
    }

    function saveShowAsRequest(message) {
        _saveShowAs()
    }

    function openShowRequest(message) {
        C.DialogManager.showOpenFileDialog({
            context: root,
            title: qsTr("Load Show ..."),
            nameFilters: [qsTr("Show file") + " (*.tesmir)", qsTr("Any") + " (*)"],
            onAccepted: file => next(Actions.Types.openShow, { path: file })
        })
    }

    function showDialogExportLumivexDeviceCalibration(message) {
        C.DialogManager.showSaveFileDialog({
            context: root,
            title: qsTr("Export Device Calibration ..."),
            nameFilters: [qsTr("Json file") + " (*.json)"],
            onAccepted: file => next(Actions.Types.exportLumivexDeviceCalibration,
                                     { devicePath: message.devicePath, filePath: file })
        })
    }

    function showDialogImportLumivexDeviceCalibration(message) {
        C.DialogManager.showOpenFileDialog({
            context: root,
            title: qsTr("Import Device Calibration ..."),
            nameFilters: [qsTr("Json file") + " (*.json)"],
            onAccepted: file => next(Actions.Types.importLumivexDeviceCalibration,
                                     { devicePath: message.devicePath, filePath: file })
        })
    }

    function showDialogNewShow(message) { _open("NewShowDialog") }
    function showDialogSaveShow(message) { _open("SaveShowDialog") }
    function showDialogOpenShow(message) { _open("OpenShowDialog") }
    function showDialogShowMenu(message) { _open("ShowMenuDialog") }
    function showDialogHelp(message) { _open("HelpDialog") }

    function showDialogRequestConnectLumivexDevice(message) {
        const device = Stores.Show.getObject(message.path)
        if (!device)
            return
        const key = JSON.stringify(message.path)
        const announced = message.announced === true
        if (_confirming[key] || (announced && _declined[key]))
            return
        if (Object.keys(_confirming).length >= maxConfirmationsWaiting) {
            console.warn(`Device ${device.address} asks to connect while ${maxConfirmationsWaiting} others wait: not asked`)
            return
        }
        _confirming[key] = true
        C.DialogManager.showDialog({
            context: root,
            title: qsTr("Warning"),
            text: qsTr("Do you want to connect to device ") + device.favoriteName + " (" + device.address + ") ?",
            iconSource: C.Icons.linkVariant,
            standardButtons: Q.Dialog.Ok | Q.Dialog.Cancel,
            onAccepted: () => {
                delete _confirming[key]
                next(Actions.Types.setLumivexDeviceConnectRequested, { path: message.path, value: true })
            },
            onRejected: () => {
                delete _confirming[key]
                if (announced)
                    _declined[key] = true
            }
        })
    }

    function editTargetName(message) {
        const target = Stores.Show.getObject(message.path)
        if (!target)
            return
        _nameTargetPath = message.path
        _nameTargetUid = target.uid
        _nameText = target.name
        C.DialogManager.openFromComponent(targetNameDialog)
    }

    function editTargetAvatar(message) {
        const target = Stores.Show.getObject(message.path)
        if (!target)
            return
        _avatarTargetPath = message.path
        _avatarPath = target.avatarPath
        C.DialogManager.openFromComponent(avatarDialog)
    }

    function calibrateLumivexDevice(message) {
        const device = Stores.Show.getObject(message.path)
        if (!device)
            return
        // The Show store makes the device and its first camera current before the dialog shows them.
        next("calibrateLumivexDevice", message)
        const dialog = _dialog("CalibrationDialog")
        if (!dialog)
            return
        dialog.contentItem.reloadPage()
        dialog.open()
    }

    function showDialogCreateModule(message) {
        if (message.screenUid === windowScreenUid())
            _open("CreateModule")
    }

    function showDialogCreateActionGroup(message) {
        if (message.screenUid === windowScreenUid())
            _open("CreateActionGroupDialog")
    }

    function showDialogCreateAction(message) {
        if (message.screenUid !== windowScreenUid())
            return
        const dialog = _dialog("CreateActionDialog")
        if (!dialog)
            return
        dialog.actionsPath = message.actionsPath
        dialog.open()
    }

    function showDialogImportElikoConfig(message) {
        C.DialogManager.showOpenFileDialog({
            context: root,
            title: qsTr("Open Ondrix Config"),
            folder: "file://",
            nameFilters: ["Yaml file (*.yaml)"],
            onAccepted: file => next(Actions.Types.importElikoConfig, { path: file }),
            onRejected: () => console.log("Reject open file dialog")
        })
    }

    function showDialogOpenElikoPlaybackFile(message) {
        C.DialogManager.showOpenFileDialog({
            context: root,
            title: qsTr("Open Ondrix Playback File"),
            nameFilters: ["Lumivex file (*.lumivex)", "Lvannotation file (*.lvannotation)"],
            onAccepted: file => {
                console.log("Import " + file)
                Actions.Creator.setShowPlaybackElikoFile(Stores.Show.show.path, file)
            }
        })
    }

    function showDialogImportScriptsFromFiles(message) {
        console.log("showDialogImportScriptsFromFiles")
        C.DialogManager.showOpenFilesDialog({
            context: root,
            title: qsTr("Import Scripts"),
            nameFilters: [qsTr("JavaScript file") + " (*.js)"],
            onAccepted: paths => {
                console.log("onAccepted " + paths)
                Tesmir.Application.importScriptsFromFiles(paths)
            }
        })
    }

    // The name is held to the controller's rule as it is typed: the field says why a name is
    // refused, and OK stays off until it is not.
    readonly property Component targetNameDialog: Component {
        C.ModalDialog {
            id: dialog
            readonly property string refusal: Stores.Show.targetNameRefusal(field.text, root._nameTargetUid)
            title: qsTr("Enter Name for Target")
            // Wide enough for the longest reason on one line.
            dialogImplicitWidth: 440
            standardButtons: Q.Dialog.Ok | Q.Dialog.Cancel
            Component.onCompleted: standardButton(Q.Dialog.Ok).enabled = Qt.binding(() => refusal === "")
            onOpened: {
                field.selectAll()
                // A stored name outside the rule is flagged at once.
                field.editedAtLeastOnce = true
                field.submitInput()
            }
            onAccepted: {
                if (refusal === "")
                    Actions.Creator.setTargetName(root._nameTargetPath, field.text)
            }

            contentItem: C.TextField {
                id: field
                objectName: "targetNameField"
                focus: true
                title: qsTr("Target Name")
                text: root._nameText
                inputMethodHints: Qt.ImhSensitiveData
                error: dialog.refusal !== ""
                errorText: dialog.refusal
                // The field keeps the first message while in error: a new reason replaces it.
                onErrorTextChanged: {
                    if (errorState) {
                        clearError()
                        submitInput()
                    }
                }
                onAccepted: {
                    if (dialog.refusal === "")
                        dialog.accept()
                }
            }
        }
    }

    readonly property Component avatarDialog: Component {
        C.ModalDialog {
            id: dialog
            title: root._avatarPath
            dialogImplicitWidth: 960
            standardButtons: Q.Dialog.Ok | Q.Dialog.Cancel
            onAccepted: Actions.Creator.setTargetAvatarPath(root._avatarTargetPath, root._avatarPath)

            GridView {
                id: grid
                objectName: "avatarGrid"
                implicitHeight: Math.min(contentHeight, 400)
                width: parent ? parent.width : 0
                height: implicitHeight
                interactive: contentHeight > height
                clip: true
                cellWidth: 96
                cellHeight: 96
                model: FolderListModel {
                    folder: "qrc:/Tesmir/Avatar"
                    nameFilters: ["*.svg"]
                    showDirs: false
                }
                delegate: Item {
                    readonly property string url: "qrc" + filePath
                    width: 96
                    height: 96
                    Image {
                        anchors.fill: parent
                        anchors.margins: 4
                        source: parent.url
                        sourceSize: Qt.size(88, 88)
                    }
                    Rectangle {
                        anchors.fill: parent
                        color: "transparent"
                        radius: 4
                        border.width: 2
                        border.color: C.Style.colorTheme.primaryText
                        visible: root._avatarPath === parent.url
                    }
                    TapHandler {
                        onTapped: root._avatarPath = parent.url
                    }
                }
            }
        }
    }
}
