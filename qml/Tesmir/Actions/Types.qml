pragma Singleton
import QtQuick 2.0
import Tesmir.Actions.Impl 1.0 as Impl

// The application's action types: every edit of the show, then the actions that the show store
// handles by hand (see Creator).
Impl.Types {
    property string newShow
    property string saveShow
    property string saveShowAs
    property string openShow
    property string undo
    property string redo
    property string popView
    property string showCreateMaskPage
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
    property string areaListSplitArea
    property string areaListSplitAreaMergeableWithDrag
    property string areaListMergeArea
    property string cameraVideoViewSelectLumivexDevice
    property string cameraVideoViewSelectLumivexCamera
    property string showExplorerViewSelectLumivexDevice
    property string showExplorerViewSelectLumivexCamera
}
