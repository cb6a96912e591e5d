import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores

// The stage view's Qt 3D engine and its scene; the view loads it by its address while its screen
// shows no full-screen view. Qt 3D draws only when the scene, its camera or the item's size
// changed.
Tesmir.OnDemandScene3D {
    id: root

    required property Item view
    readonly property alias scene: scene

    objectName: "scene3D"
    width: root.view.width > 0 ? root.view.width : 1
    height: root.view.height > 0 ? root.view.height : 1
    multisample: true

    Scene {
        id: scene
        aspectRatio: root.width / root.height
        clearColor: C.Style.colorTheme.background16
        actionAreas: Stores.Show.actionAreas
        selectedActionArea: root.view.selectedActionArea
    }
}
