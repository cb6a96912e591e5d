pragma Singleton
import QtQuick 2.0
import QuickFlux 1.1
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores.Impl 1.0 as Impl

// The show store: owns the front end's one edit controller, bound to the user the station
// designates (uid 0, which edits nothing, while it designates none), and forwards every edit
// action and the show-file, undo and redo actions to the controllers. Every change of a show
// object is a command on that user's stack, applied only where the station has authority.
Impl.ShowController {
    id: store
    objectName: "showStore"
    bindSource: AppDispatcher
    filterFunctionEnabled: true

    readonly property bool canUndo: controller.canUndo
    readonly property bool canRedo: controller.canRedo
    readonly property string showFilePath: Tesmir.Station.showPath
    readonly property QtObject model: Tesmir.Show
    readonly property QtObject show: Tesmir.Show
    readonly property int userUid: controller.userUid
    readonly property QtObject trackers: show ? show.trackers : null
    readonly property QtObject targets: show ? show.targets : null
    readonly property QtObject actionAreas: show ? show.actionAreas : null
    readonly property QtObject lumivexDevices: show ? show.lumivexDevices : null
    readonly property QtObject vorn: show ? show.vorn : null
    readonly property QtObject actionScripts: show ? show.actionScripts : null
    readonly property QtObject debugActions: show ? show.debugActions : null
    readonly property QtObject modules: show ? show.modules : null
    readonly property QtObject actionGroups: show ? show.actionGroups : null
    readonly property QtObject imuBeacons: show ? show.imuBeacons : null
    readonly property QtObject sessionRecorder: show ? show.sessionRecorder : null
    readonly property QtObject uwb: show ? show.uwb : null
    readonly property bool sessionRecorderRecording: sessionRecorder ? sessionRecorder.recording : false
    readonly property QtObject applicationLogEntry: Tesmir.Application.applicationLogEntry
    readonly property QtObject debugActionsLogEntries: Tesmir.Application.debugActionsLogEntries

    property bool mouse3DTrackingEnabled: false
    property int mouse3DTrackingTargetUid: 0
    property int lastManualTargetUid: 0
    property QtObject currentDevice: null
    property QtObject currentCamera: null
    property int cameraButtonViewPosition: Tesmir.Position.Bottom

    controller: Tesmir.ShowUserController {
        controller: Tesmir.ShowController
        userUid: Tesmir.Station.userRef && Tesmir.Station.userRef.ref ? Tesmir.Station.userRef.ref.uid : 0
    }

    function init() {
        console.log("Force load Tesmir store")
    }

    // The target of that uid, or nothing with a warning in the application log.
    function getTarget(targetUid, errorMsg) {
        const target = targets ? targets.get(targetUid) : null
        if (!target)
            Tesmir.Logger.warn(`Target ${targetUid} doesn't exist. ` + (errorMsg || ""))
        return target
    }

    function getDevice(deviceUid, errorMsg) {
        const device = lumivexDevices ? lumivexDevices.get(deviceUid) : null
        if (!device)
            Tesmir.Logger.warn(`Device ${deviceUid} doesn't exist. ` + (errorMsg || ""))
        return device
    }

    // The camera of a device, or nothing with a warning in the application log.
    function getCameraFromUid(deviceUid, cameraUid, errorMsg) {
        const device = getDevice(deviceUid, errorMsg)
        if (!device)
            return null
        const camera = device.cameras.get(cameraUid)
        if (!camera)
            Tesmir.Logger.warn(`Camera ${cameraUid} doesn't exist. ` + (errorMsg || ""))
        return camera
    }

    function areEveryStackClean() {
        return Tesmir.ShowController.areEveryStackClean()
    }

    // The show object at a QML path, for the views that read what they edit.
    function getObject(path) {
        return Tesmir.Show.getObject(path)
    }

    // Why the target or module of `uid` (0: a new one) may not take this name, or "" when it may:
    // the controller's own rule, so that a name the views accept is never refused.
    function targetNameRefusal(name, uid) {
        return controller.targetNameRefusal(name, uid)
    }
    function moduleNameRefusal(name, uid) {
        return controller.moduleNameRefusal(name, uid)
    }
    // The name to offer a new module: `name`, or the next one by its number when it is taken.
    function freeModuleName(name) {
        return controller.freeModuleName(name)
    }

    function userScreenPath(screenUid) {
        return Tesmir.Show.getUserScreenPath(controller.userUid, screenUid)
    }

    function newShow(message) {
        console.log("newShow")
        Tesmir.ShowController.newShow()
    }

    // The cache keeps a copy even when the save itself failed.
    function saveShow(message) {
        console.log("save")
        Tesmir.ShowController.saveShow()
        Tesmir.ShowController.saveShowToCache()
    }

    function saveShowAs(message) {
        console.log("saveAs " + message.path)
        Tesmir.ShowController.saveShowAs(message.path)
        Tesmir.ShowController.saveShowToCache()
    }

    function openShow(message) {
        console.log("openShow " + message.path)
        Tesmir.ShowController.openShow(message.path)
    }

    function undo(message) {
        console.log("undo")
        controller.undo()
    }

    function redo(message) {
        console.log("redo")
        controller.redo()
    }

    // Closing a full-screen page is an edit like any other: undoable, and seen by the middlewares.
    function popView(message) {
        Actions.Creator.setUserScreenFullScreenView(userScreenPath(message.screenUid), 0)
    }

    function showCreateMaskPage(message) {
        console.log("create mask page on screen " + message.screenUid + " for device " + message.deviceUid
                    + " camera " + message.cameraUid)
        controller.pushDrawMaskPage(userScreenPath(message.screenUid), message.deviceUid, message.cameraUid)
    }

    function drawLineMask(message) {
        controller.drawLineMask(message.cameraPath, message.fromX, message.fromY, message.toX, message.toY,
                                message.brushWidth, message.additive, message.touchId)
    }

    function clearMask(message) {
        console.log("clear mask on camera " + message.cameraPath)
        controller.clearMask(message.cameraPath)
    }

    function actionRequestReload(message) { controller.actionRequestReload(message.path) }
    function actionRequestClearLog(message) { controller.actionRequestClearLog(message.path) }
    function actionParamTrigger(message) { controller.actionParamTrigger(message.path) }
    function actionScriptRequestTestLive(message) { controller.actionScriptRequestTestLive(message.path) }
    function actionScriptRequestStopLive(message) { controller.actionScriptRequestStopLive(message.path) }
    function actionScriptRequestReload(message) { controller.actionScriptRequestReload(message.path) }
    function actionScriptRequestClearLog(message) { controller.actionScriptRequestClearLog(message.path) }

    function createListItem(message) {
        controller.createListItem(message.path, message.uidRule, message.json, message.selectSlot, message.selectPath)
    }

    // At the smallest free uid, named after it (or the next free name by its number, when another
    // target answers to that one), with the default avatar, in that uid's colour of the palette,
    // manual.
    function createTarget(message) {
        const rule = Tesmir.ShowUserController.SmallestFreeUid
        const uid = controller.newItemUid(targets.path, rule)
        controller.createListItem(targets.path, rule, {
            name: controller.freeTargetName(qsTr("Target %1").arg(uid)),
            avatarPath: "qrc:/Tesmir/Avatar/001-man.svg",
            color: String(Tesmir.Application.getColorFromIdx(uid)),
            manual: true
        }, message.selectSlot, message.selectPath)
    }

    // After the largest uid, whatever uids below are free, named after it.
    function createActionArea(message) {
        const rule = Tesmir.ShowUserController.AfterLargestUid
        const uid = controller.newItemUid(actionAreas.path, rule)
        console.log("maxUid : " + uid)
        controller.createListItem(actionAreas.path, rule, { name: "New Area " + uid }, message.selectSlot,
            message.selectPath)
    }

    function actionListDuplicateAction(message) {
        controller.actionListDuplicateAction(message.path, message.actionUid)
    }

    function actionGroupListDuplicateActionGroup(message) {
        controller.actionGroupListDuplicateActionGroup(message.path, message.actionGroupUid)
    }

    function areaListSplitArea(message) {
        controller.areaListSplitArea(message.path, message.areaUid, message.horizontal, message.position)
    }

    function areaListSplitAreaMergeableWithDrag(message) {
        controller.areaListSplitAreaMergeableWithDrag(message.path, message.areaUid, message.horizontal,
                                                      message.position, message.dragUid)
    }

    function areaListMergeArea(message) {
        controller.areaListMergeArea(message.path, message.areaUidFrom, message.areaUidTo)
    }

    function cameraVideoViewSelectLumivexDevice(message) {
        controller.cameraVideoViewSelectLumivexDevice(message.path, message.deviceUid)
    }

    function cameraVideoViewSelectLumivexCamera(message) {
        controller.cameraVideoViewSelectLumivexCamera(message.path, message.deviceUid, message.cameraUid)
    }

    function showExplorerViewSelectLumivexDevice(message) {
        controller.showExplorerViewSelectLumivexDevice(message.path, message.deviceUid)
    }

    function showExplorerViewSelectLumivexCamera(message) {
        controller.showExplorerViewSelectLumivexCamera(message.path, message.deviceUid, message.cameraUid)
    }

    // The UWB input: the engine reloads the playback file and asks the server to forget its tags
    // or anchors; the tags and anchors the server reported are cleared here, without asking it.
    function reloadElikoPlaybackFile(message) { Tesmir.Show.forceReloadPlaybackElikoFile() }
    function removeElikoTags(message) { Tesmir.Show.removeElikoTags() }
    function removeElikoAnchors(message) { Tesmir.Show.removeElikoAnchors() }

    function clearElikoTagsAndAnchors(message) {
        uwb.tags.clear()
        uwb.anchors.clear()
    }

    function exportActionAreasJson(message) {
        Tesmir.Application.exportActionAreasJson(message.path, message.filename)
    }

    // Camera pages
    function setLumivexViewCameraButtonPosition(message) {
        cameraButtonViewPosition = message.position
    }

    function selectCameraFromDeviceInLumivexView(message) {
        const device = lumivexDevices ? lumivexDevices.get(message.deviceUid) : null
        if (!device)
            return
        currentDevice = device
        currentCamera = device.cameras.get(message.cameraUid)
    }

    function calibrateLumivexDevice(message) {
        const device = getObject(message.path)
        if (!device)
            return
        currentDevice = device
        currentCamera = device.cameras.get(1)
    }

    // Calibration: the device computes each step, which lands on the user's stack as one command
    function setDeviceCalibrationLayoutRectangle(message) {
        const device = getDevice(message.uid, "Fail edit calibration layout")
        if (!device)
            return
        Tesmir.Logger.info(`Device ${message.uid} create calibration layout origin ${message.x}, ${message.y}, ${message.z}, width: ${message.width}, depth: ${message.depth}}`)
        controller.setLumivexDeviceCalibrationLayoutRectangle(device.path, message.x, message.y, message.z,
                                                              message.width, message.depth)
    }

    function setCalibrationPointPosition(message) {
        const failure = "Fail to set camera calibration point position"
        const camera = getCameraFromUid(message.deviceUid, message.cameraUid, failure)
        if (!camera)
            return
        if (!camera.calibrationPoints.get(message.pointUid)) {
            Tesmir.Logger.warn(`Point ${message.pointUid} doesn't exist. ` + failure)
            return
        }
        controller.setLumivexCalibrationPointPosition(lumivexDevices.get(message.deviceUid).path, message.cameraUid,
                                                      message.pointUid, message.videoX, message.videoY)
    }

    function setDeviceWorldPosition(message) {
        const device = getDevice(message.uid, "Fail to set device world position")
        if (!device)
            return
        Tesmir.Logger.info(`Set Device ${message.uid} World position to tx: ${message.tx}, ty: ${message.ty}, tz: ${message.tz}, rx: ${message.rx}, ry: ${message.ry}, rz: ${message.rz}`)
        controller.setLumivexDeviceWorldPosition(device.path, message.tx, message.ty, message.tz, message.rx,
                                                 message.ry, message.rz)
    }

    function projectCalibrationPoints(message) {
        const device = getDevice(message.uid, "Fail to project calibration points")
        if (device)
            controller.lumivexDeviceProjectCalibrationPoints(device.path)
    }

    function computeDevicePosition(message) {
        const device = getDevice(message.uid, "Fail to compute device position")
        if (device)
            controller.lumivexDeviceComputePosition(device.path)
    }

    // Camera image settings: commands on the user's stack
    function setCameraLinkedCalibration(message) {
        const camera = getCameraFromUid(message.deviceUid, message.cameraUid, "Fail to change camera linked calibration")
        if (!camera)
            return
        Tesmir.Logger.info(`Set Camera ${message.deviceUid}:${message.cameraUid} linked calibration to ${message.linked}`)
        controller.setLumivexCameraLinkedCalibration(camera.path, message.linked)
    }

    function setCameraRoi(message) {
        const camera = getCameraFromUid(message.deviceUid, message.cameraUid,
                                        `Fail to set ROI to ${message.x}, ${message.y}, ${message.width}, ${message.height}`)
        if (camera)
            controller.setLumivexCameraRoi(camera.path, message.x, message.y, message.width, message.height)
    }

    // A gain of 0, or none, means no gain: 1.
    function _gain(message) {
        return message.gain ? message.gain : 1
    }

    function setCameraRedGain(message) {
        const camera = getCameraFromUid(message.deviceUid, message.cameraUid, `Fail to set red gain to ${message.gain}`)
        if (camera)
            controller.setLumivexCameraRedGain(camera.path, _gain(message))
    }

    function setCameraGreenGain(message) {
        const camera = getCameraFromUid(message.deviceUid, message.cameraUid, `Fail to set green gain to ${message.gain}`)
        if (camera)
            controller.setLumivexCameraGreenGain(camera.path, _gain(message))
    }

    function setCameraBlueGain(message) {
        const camera = getCameraFromUid(message.deviceUid, message.cameraUid, `Fail to set blue gain to ${message.gain}`)
        if (camera)
            controller.setLumivexCameraBlueGain(camera.path, _gain(message))
    }

    function autoCalibrateCameraAgc(message) {
        const camera = getCameraFromUid(message.deviceUid, message.cameraUid, "Fail to auto calibration agc")
        if (camera)
            controller.lumivexCameraAutoCalibrateStaticAgc(camera.path)
    }

    function setCameraAgcDynamic(message) {
        const camera = getCameraFromUid(message.deviceUid, message.cameraUid, "Fail to set dynamic agc")
        if (camera)
            controller.setLumivexCameraAgcStatic(camera.path, false)
    }

    function setCameraAgcStatic(message) {
        const camera = getCameraFromUid(message.deviceUid, message.cameraUid,
                                        `Fail to set static agc from ${message.lowerBound} to ${message.upperBound}`)
        if (camera)
            controller.setLumivexCameraStaticAgc(camera.path, message.lowerBound, message.upperBound)
    }

    // An address the operator typed: stored only when it is a dotted IPv4 address (or empty, for
    // no address) and the port a TCP port.
    function setLumivexDeviceNetwork(message) {
        const device = getDevice(message.uid, "Fail to set device address")
        if (!device)
            return
        if (!Tesmir.Utils.isIpv4Address(message.address) && message.address !== "") {
            Tesmir.Logger.warn(`${message.address} isn't an ipv4 address`)
            return
        }
        if (!Number.isInteger(message.port) || message.port < 0 || message.port > 65535) {
            Tesmir.Logger.warn(`Port ${message.port} isn't between 0 and 65535`)
            return
        }
        device.address = message.address
        device.port = message.port
    }

    // Targets
    function setTargetTrackingMode(message) {
        const target = getTarget(message.targetUid, "Fail to set target in " + (message.automatic ? "automatic" : "manual"))
        if (!target)
            return
        Tesmir.Logger.info(`Set ${message.targetUid} to auto : ${message.automatic}`)
        controller.setTargetManual(target.path, !message.automatic)
    }

    function assignTrackerToTarget(message) {
        const target = getTarget(message.targetUid, `Fail to assign tracker ${message.trackerUid} to target`)
        if (!target)
            return
        Tesmir.Logger.info(`Assign tracker ${message.trackerUid} to target ${message.targetUid}`)
        controller.setTargetTrackerUid(target.path, message.trackerUid)
    }

    function patchTarget(message) {
        const target = getTarget(message.targetUid, `Fail to patch tracker ${message.trackerUid} to target`)
        if (!target)
            return
        Tesmir.Logger.info(`Patch target ${message.targetUid}: manual ${message.manual}, tracker ${message.trackerUid}`)
        controller.patchTarget(target.path, message.manual, message.trackerUid)
    }

    // Placing a target by hand asks the target's engine to move it there; the engine filters it
    // into the target's manual position.
    function setTargetPositionDeprecated(message) {
        const failure = `Fail to set target position to {x:${message.x}, y:${message.y}, z:${message.z}}`
        const target = getTarget(message.targetUid, failure)
        if (!target)
            return
        if ([message.x, message.y, message.z].some(value => typeof value !== "number" || isNaN(value))) {
            Tesmir.Logger.error("Invalid arguments: " + failure)
            return
        }
        target.setManualPositionDeprecated(Qt.vector3d(message.x, message.y, message.z), message.usePrediction)
    }

    function enableMouse3DTracking(message) {
        mouse3DTrackingEnabled = true
        mouse3DTrackingTargetUid = message.targetUid
    }

    function disableMouse3DTracking(message) {
        mouse3DTrackingEnabled = false
        mouse3DTrackingTargetUid = 0
    }

    function runMouse3DTracking(message) {
        const dx = 0.05 * message.x
        const dy = -0.05 * message.y
        console.log(`move x ${dx} y ${dy}`)
        const target = getTarget(message.targetUid, "runmouse3D")
        if (!target)
            return
        const x = target.manualPosition.x + dx
        const y = target.manualPosition.y + dy
        Tesmir.Logger.info(`Set target ${target.name} position to {x:${x}, y:${y}}`)
        target.setManualPositionDeprecated(Qt.vector3d(x, y, target.manualZ), true)
    }

    function setLastManualTargetUid(message) {
        lastManualTargetUid = message.targetUid
    }
}
