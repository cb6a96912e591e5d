pragma Singleton
import QtQuick 2.0
import QuickFlux 1.1
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores.Impl 1.0 as Impl

// The show store: owns the front end's one edit controller, bound to the user the station
// designates (uid 0, which edits nothing, while it designates none), and forwards every edit
// action and the show-file, undo and redo actions to the controllers.
Impl.ShowController {
    id: store
    objectName: "showStore"
    bindSource: AppDispatcher
    filterFunctionEnabled: true

    readonly property bool canUndo: controller.canUndo
    readonly property bool canRedo: controller.canRedo
    readonly property string showFilePath: Tesmir.Station.showPath

    controller: Tesmir.ShowUserController {
        controller: Tesmir.ShowController
        userUid: Tesmir.Station.userRef && Tesmir.Station.userRef.ref ? Tesmir.Station.userRef.ref.uid : 0
    }

    function init() {
        console.log("Force load Tesmir store")
    }

    function areEveryStackClean() {
        return Tesmir.ShowController.areEveryStackClean()
    }

    // The show object at a QML path, for the views that read what they edit.
    function getObject(path) {
        return Tesmir.Show.getObject(path)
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
}
