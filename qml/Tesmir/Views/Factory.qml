import QtQml 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Views.ActionAreas 1.0 as ActionAreas
import Tesmir.Views.ActionEditor 1.0 as ActionEditor
import Tesmir.Views.Actions 1.0 as Actions
import Tesmir.Views.AppLog 1.0 as AppLog
import Tesmir.Views.CameraVideo 1.0 as CameraVideo
import Tesmir.Views.ImuBeacons 1.0 as ImuBeacons
import Tesmir.Views.Modules 1.0 as Modules
import Tesmir.Views.ShowExplorer 1.0 as ShowExplorer
import Tesmir.Views.Simulator 1.0 as Simulator
import Tesmir.Views.Stage 1.0 as Stage
import Tesmir.Views.TargetsConnector 1.0 as TargetsConnector
import Tesmir.Views.UwbTags 1.0 as UwbTags
import Tesmir.Views.Wayfell 1.0 as Wayfell

// The views of the areas, one row per view in view id order.
FactoryTable {
    FactoryRow { viewId: Tesmir.AreaViewUid.CameraVideoView; view: Component { CameraVideo.View {} } }
    FactoryRow { viewId: Tesmir.AreaViewUid.TargetConnectorView; view: Component { TargetsConnector.View {} } }
    FactoryRow { viewId: Tesmir.AreaViewUid.StageView; view: Component { Stage.View {} } }
    FactoryRow { viewId: Tesmir.AreaViewUid.UwbTagsView; view: Component { UwbTags.View {} } }
    FactoryRow { viewId: Tesmir.AreaViewUid.ShowExplorerView; view: Component { ShowExplorer.View {} } }
    FactoryRow { viewId: Tesmir.AreaViewUid.ActionEditorView; view: Component { ActionEditor.View {} } }
    FactoryRow { viewId: Tesmir.AreaViewUid.ModuleView; view: Component { Modules.View {} } }
    FactoryRow { viewId: Tesmir.AreaViewUid.ActionView; view: Component { Actions.View {} } }
    FactoryRow { viewId: Tesmir.AreaViewUid.ActionAreaView; view: Component { ActionAreas.View {} } }
    FactoryRow { viewId: Tesmir.AreaViewUid.ImuBeaconView; view: Component { ImuBeacons.View {} } }
    FactoryRow { viewId: Tesmir.AreaViewUid.AppLogView; view: Component { AppLog.View {} } }
    FactoryRow { viewId: Tesmir.AreaViewUid.SimulatorView; view: Component { Simulator.View {} } }
    FactoryRow { viewId: Tesmir.AreaViewUid.WayfellView; view: Component { Wayfell.View { controller: Tesmir.Application.wayfellController; model: controller.model } } }
}
