pragma Singleton
import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// The views a user can place in an area, by category; the area header and the view picker read it.
Tesmir.ViewCategoryModelList {
    objectName: "viewDescriptionsStore"

    Tesmir.ViewCategoryModel {
        name: qsTr("Live")
        Tesmir.ViewDescriptionModel { name: qsTr("Ossel"); icon: C.Icons.video; viewId: Tesmir.AreaViewUid.CameraVideoView }
        Tesmir.ViewDescriptionModel {
            name: qsTr("Target Patcher")
            icon: C.Icons.transitConnectionVariant
            viewId: Tesmir.AreaViewUid.TargetConnectorView
        }
        Tesmir.ViewDescriptionModel { name: qsTr("3D Stage"); icon: C.Icons.video3d; viewId: Tesmir.AreaViewUid.StageView }
        Tesmir.ViewDescriptionModel { name: qsTr("Ondrix"); icon: C.Icons.radioTower; viewId: Tesmir.AreaViewUid.UwbTagsView }
    }
    Tesmir.ViewCategoryModel {
        name: qsTr("Show")
        Tesmir.ViewDescriptionModel {
            name: qsTr("Show Explorer")
            icon: C.Icons.fileTree
            viewId: Tesmir.AreaViewUid.ShowExplorerView
        }
        Tesmir.ViewDescriptionModel { name: qsTr("Area"); icon: C.Icons.cubeOutline; viewId: Tesmir.AreaViewUid.ActionAreaView }
        Tesmir.ViewDescriptionModel {
            name: qsTr("Actions")
            icon: C.Icons.motionPlayOutline
            viewId: Tesmir.AreaViewUid.ActionView
        }
        Tesmir.ViewDescriptionModel { name: qsTr("Modules"); icon: C.Icons.lan; viewId: Tesmir.AreaViewUid.ModuleView }
    }
    Tesmir.ViewCategoryModel {
        name: qsTr("Application")
        Tesmir.ViewDescriptionModel { name: qsTr("Messages"); icon: C.Icons.messageText; viewId: Tesmir.AreaViewUid.AppLogView }
        Tesmir.ViewDescriptionModel {
            name: qsTr("Editor")
            icon: C.Icons.codeJson
            viewId: Tesmir.AreaViewUid.ActionEditorView
        }
        Tesmir.ViewDescriptionModel {
            name: qsTr("Simulator")
            icon: C.Icons.playPause
            viewId: Tesmir.AreaViewUid.SimulatorView
        }
        Tesmir.ViewDescriptionModel {
            name: qsTr("Wayfell")
            icon: C.Icons.chatOutline
            viewId: Tesmir.AreaViewUid.WayfellView
            isBeta: true
        }
    }
}
