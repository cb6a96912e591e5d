pragma Singleton
import QtQuick 2.0
import Tesmir.Actions.Impl 1.0 as Impl

// The application's action creator: every edit of the show, then the actions that the show
// store handles by hand.
Impl.Creator {
    // Show file and history
    signal newShow()
    signal saveShow()
    signal saveShowAs(string path)
    signal openShow(string path)
    signal undo()
    signal redo()

    // Screens and camera masks
    signal popView(int screenUid)
    signal showCreateMaskPage(int screenUid, int deviceUid, int cameraUid)
    signal drawLineMask(var cameraPath, double fromX, double fromY, double toX, double toY, double brushWidth,
                        bool additive, int touchId)
    signal clearMask(var cameraPath)

    // Requests, duplicates, area layout and camera selection
    signal actionRequestReload(var path)
    signal actionRequestClearLog(var path)
    signal actionParamTrigger(var path)
    signal actionScriptRequestTestLive(var path)
    signal actionScriptRequestStopLive(var path)
    signal actionScriptRequestReload(var path)
    signal actionScriptRequestClearLog(var path)
    signal actionListDuplicateAction(var path, int actionUid)
    signal actionGroupListDuplicateActionGroup(var path, int actionGroupUid)
    signal areaListSplitArea(var path, int areaUid, bool horizontal, double position)
    signal areaListSplitAreaMergeableWithDrag(var path, int areaUid, bool horizontal, double position, int dragUid)
    signal areaListMergeArea(var path, int areaUidFrom, int areaUidTo)
    signal cameraVideoViewSelectLumivexDevice(var path, int deviceUid)
    signal cameraVideoViewSelectLumivexCamera(var path, int deviceUid, int cameraUid)
    signal showExplorerViewSelectLumivexDevice(var path, int deviceUid)
    signal showExplorerViewSelectLumivexCamera(var path, int deviceUid, int cameraUid)
}
