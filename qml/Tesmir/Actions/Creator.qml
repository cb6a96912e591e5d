pragma Singleton
import QtQuick 2.0
import Tesmir.Actions.Impl 1.0 as Impl

// The application's action creator: every edit of the show, then the actions written by hand.
// A view acts only by calling one of these signals.
Impl.Creator {
    // Show files and history
    signal newShow()
    signal newInternalShow(string name)
    signal saveInternalShow(string name)
    signal saveShow()
    signal saveShowAs(string path)
    signal saveShowAsRequest()
    signal openShowRequest()
    signal openShow(string path)
    signal closeShow()
    signal undo()
    signal redo()

    // Help and system
    signal openOnlineHelp()
    signal sendFeedbackEmail()
    signal joinDiscordCommunity()
    signal joinFacebookGroup()
    signal login(string user, string password)
    signal logout()
    signal sleep()
    signal shutdown()
    signal setDevMode(bool enabled)

    // Home dialogs
    signal showDialogNewShow()
    signal showDialogSaveShow()
    signal showDialogOpenShow()
    signal showDialogShowMenu()
    signal showDialogHelp()

    // Actions, action areas and scripts
    signal showDialogExportActionAreas(var path)
    signal exportActionAreasJson(var path, string filename)
    signal showDialogImportScriptsFromFiles()

    // Area layout
    signal areaPickViewId(var path)

    // Cameras
    signal showDialogRequestConnectLumivexDevice(var path)
    signal showDialogExportLumivexDeviceCalibration(var devicePath)
    signal exportLumivexDeviceCalibration(var devicePath, string filePath)
    signal showDialogImportLumivexDeviceCalibration(var devicePath)
    signal importLumivexDeviceCalibration(var devicePath, string filePath)
    signal calibrateLumivexDevice(var path)

    // Camera calibration and image settings, by uids
    signal setDeviceCalibrationLayoutRectangle(int uid, double x, double y, double z, double width, double depth)
    signal setCalibrationPointPosition(int deviceUid, int cameraUid, int pointUid, double videoX, double videoY)
    signal setDeviceWorldPosition(int uid, double tx, double ty, double tz, double rx, double ry, double rz)
    signal projectCalibrationPoints(int uid)
    signal computeDevicePosition(int uid)
    signal setCameraLinkedCalibration(int deviceUid, int cameraUid, bool linked)
    signal setCameraRoi(int deviceUid, int cameraUid, double x, double y, double width, double height)
    signal setCameraRedGain(int deviceUid, int cameraUid, double gain)
    signal setCameraGreenGain(int deviceUid, int cameraUid, double gain)
    signal setCameraBlueGain(int deviceUid, int cameraUid, double gain)
    signal autoCalibrateCameraAgc(int deviceUid, int cameraUid)
    signal setCameraAgcDynamic(int deviceUid, int cameraUid)
    signal setCameraAgcStatic(int deviceUid, int cameraUid, double lowerBound, double upperBound)
    signal setLumivexDeviceNetwork(int uid, string address, int port)

    // Camera pages
    signal pushLumivexView(int viewId)
    signal selectDeviceInLumivexView(int uid)
    signal selectCameraFromDeviceInLumivexView(int deviceUid, int cameraUid)
    signal setLumivexViewCameraButtonPosition(int position)
    signal setMaskEditMode(int mode)
    signal setMaskEditBrushSize(real brushSize)
    signal setMaskEditNavigationDrawerOpened(bool opened)
    signal setLumivexViewCalibrationInfoExpanded(bool expanded)
    signal setLumivexViewCalibrationLayoutExpanded(bool expanded)
    signal setLumivexViewCalibrationColorExpanded(bool expanded)
    signal setLumivexViewCalibrationControlExpanded(bool expanded)
    signal setLumivexViewCalibrationNetworkExpanded(bool expanded)
    signal connectToLumivex(int uid)
    signal disconnectFromLumivex(int uid)
    signal destroyLumivex(int uid)
    signal destroyNotifyLumivex(int uid)
    signal editLumivexName(int uid)

    // Views and navigation
    signal showDialogCreateModule(int screenUid)
    signal showDialogCreateAction(int screenUid, var actionsPath)
    signal showDialogCreateActionGroup(int screenUid)
    signal pushDeveloper(int screenUid)
    signal pushSettings(int screenUid)
    signal splitArea(int areasUid, int areaUid, bool horizontal, double position)
    signal dragSplitter(int areasUid, int splitterUid, double position)
    signal dragSplitterDone(int areasUid)
    signal mergeArea(int fromAreaUid, int toAreaUid)

    // UWB and timecode input: the server's configuration and playback files, the tags and anchors
    // the server reported, the audio input of the timecode
    signal showDialogImportElikoConfig()
    signal importElikoConfig(string path)
    signal showDialogOpenElikoPlaybackFile()
    signal reloadElikoPlaybackFile()
    signal removeElikoTags()
    signal removeElikoAnchors()
    signal clearElikoTagsAndAnchors()
    signal selectTimecodeInputDevice(string name)

    // Targets
    signal setTargetTrackingMode(int targetUid, bool automatic)
    signal assignTrackerToTarget(int targetUid, int trackerUid)
    // Both at once, one undo step: manual or automatic, and the tracker (0 for none).
    signal patchTarget(int targetUid, bool manual, int trackerUid)
    signal setTargetPositionDeprecated(int targetUid, double x, double y, double z, bool usePrediction)
    signal editTargetName(var path)
    signal editTargetAvatar(var path)
    signal enableMouse3DTracking(int targetUid)
    signal disableMouse3DTracking()
    signal runMouse3DTracking(int targetUid, double x, double y)
    signal setLastManualTargetUid(int targetUid)

    // Screens and camera masks
    signal popView(int screenUid)
    signal showCreateMaskPage(int screenUid, int deviceUid, int cameraUid)
    signal drawLineMask(var cameraPath, double fromX, double fromY, double toX, double toY, double brushWidth,
                        bool additive, int touchId)
    signal clearMask(var cameraPath)

    // An item created in the list at `path` from the object `json`, at the uid `uidRule` gives it
    // (ShowUserController.SmallestFreeUid or AfterLargestUid), and selected by the edit
    // `selectSlot` (the controller's slot, with `selectPath` and the new uid) when one is named:
    // one undo step.
    signal createListItem(var path, int uidRule, var json, string selectSlot, var selectPath)
    // A target as the target patcher's "+" makes one, picked by `selectSlot` the same way.
    signal createTarget(string selectSlot, var selectPath)
    // An action area as the areas view makes one, picked by `selectSlot` the same way.
    signal createActionArea(string selectSlot, var selectPath)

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
