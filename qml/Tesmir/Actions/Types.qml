pragma Singleton
import QtQuick 2.0
import Tesmir.Actions.Impl 1.0 as Impl

// The application's action types: every edit of the show, then the keys written by hand (a key
// left empty reads as its own name).
Impl.Types {
    property string newShow
    property string saveShow
    property string saveShowAs
    property string saveShowAsRequest
    property string openShowRequest
    property string openShow
    property string areaListSplitArea
    property string areaListSplitAreaMergeableWithDrag
    property string areaListMergeArea
    property string areaPickViewId
    property string login
    property string logout
    property string sleep
    property string shutdown
    property string showDialogExportLumivexDeviceCalibration
    property string exportLumivexDeviceCalibration
    property string showDialogImportLumivexDeviceCalibration
    property string importLumivexDeviceCalibration
    property string cameraVideoViewSelectLumivexDevice
    property string cameraVideoViewSelectLumivexCamera
    property string showCreateMaskPage
    property string showExplorerViewSelectLumivexDevice
    property string showExplorerViewSelectLumivexCamera
    property string pushView
    property string pushDeveloper
    property string pushSettings
    property string showScreenSettings
    property string setDockPosition
    property string splitArea
    property string dragSplitter
    property string dragSplitterDone
    property string mergeArea
    property string selectTrackerInLiveView
    property string pushLumivexView
    property string selectDeviceInLumivexView
    property string selectCameraFromDeviceInLumivexView
    property string setCameraButtonPosition
    property string setLumivexViewCalibrationInfoExpanded
    property string setLumivexViewCalibrationLayoutExpanded
    property string setLumivexViewCalibrationColorExpanded
    property string setLumivexViewCalibrationControlExpanded
    property string setLumivexViewCalibrationNetworkExpanded
    property string lumivexDeviceRequestConnectionToUser
    property string connectToLumivex
    property string disconnectFromLumivex
    property string destroyLumivex
    property string destroyNotifyLumivex
    property string editLumivexName
    property string setDeviceCalibrationLayoutRectangle
    property string setCalibrationPointPosition
    property string setDeviceWorldPosition
    property string projectCalibrationPoints
    property string computeDevicePosition
    property string setCameraLinkedCalibration
    property string setCameraRoi
    property string setCameraRedGain
    property string setCameraGreenGain
    property string setCameraBlueGain
    property string autoCalibrateCameraAgc
    property string setCameraAgcDynamic
    property string setCameraAgcStatic
    property string setLumivexDeviceNetwork
    property string setTargetTrackingMode
    property string assignTrackerToTarget
    property string patchTarget
    property string editTargetName
    property string editTargetAvatar
    property string appendTarget
    property string deleteTarget
    property string importElikoConfig

    // Handled by the show store
    property string undo
    property string redo
    property string popView
    property string drawLineMask
    property string clearMask
    property string actionRequestReload
    property string actionRequestClearLog
    property string actionParamTrigger
    property string actionScriptRequestTestLive
    property string actionScriptRequestStopLive
    property string actionScriptRequestReload
    property string actionScriptRequestClearLog
    property string actionListDuplicateAction
    property string actionGroupListDuplicateActionGroup
}
