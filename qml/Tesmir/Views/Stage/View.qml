import QtQuick 2.15
import QtQuick.Scene3D 2.15 as Q3D
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Model 1.0 as TM
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Areas 1.0 as Areas

// The area view "3D Stage". Its 3D scene lives only while the screen shows no full-screen view:
// it is destroyed under one and rebuilt afterwards, its camera back at the start. The Qt 3D
// engine under it stays, hidden and still, for the view's life: Qt 5.15 keeps part of every
// engine that ends while its window goes on.
Areas.View {
    id: view

    readonly property QtObject screen: screenReference.ref
    readonly property bool sceneActive: !!screen && screen.fullScreenView === Tesmir.FullScreenView.None
    // The scene while it lives.
    readonly property QtObject scene: sceneActive ? scene3D.scene : null

    header: Item {
        C.LabelHeadline6 {
            anchors.left: parent.left
            anchors.leftMargin: C.Style.smallSpacing
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("3D Stage")
        }
    }

    TM.UserScreenViewReference {
        id: screenReference
    }
    TM.UserPageViewReference {
        id: pageReference
    }
    Tesmir.ActionAreaReference {
        id: selectedArea
        list: Stores.Show.actionAreas
        uid: pageReference.ref ? pageReference.ref.actionAreaUid : 0
    }

    Q3D.Scene3D {
        id: scene3D

        readonly property alias scene: scene

        objectName: "scene3D"
        width: view.width > 0 ? view.width : 1
        height: view.height > 0 ? view.height : 1
        // Hidden, Qt 3D's loop stands still.
        visible: view.sceneActive
        aspects: ["input", "logic"]
        cameraAspectRatioMode: Q3D.Scene3D.UserAspectRatio
        compositingMode: Q3D.Scene3D.FBO
        hoverEnabled: false
        multisample: true

        Scene {
            id: scene
            active: view.sceneActive
            aspectRatio: scene3D.width / scene3D.height
            clearColor: C.Style.colorTheme.background16
            actionAreas: Stores.Show.actionAreas
            selectedActionArea: selectedArea.ref
        }
    }
}
