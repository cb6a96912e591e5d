import QtQuick 2.15
import QtQuick.Scene3D 2.15 as Q3D
import Corvalite 1.0 as C
import Tesmir.Stores 1.0 as Stores

// The stage view's Qt 3D engine and its scene; the view loads it by its address while its screen
// shows no full-screen view.
Q3D.Scene3D {
    id: root

    required property Item view
    readonly property alias scene: scene

    objectName: "scene3D"
    width: root.view.width > 0 ? root.view.width : 1
    height: root.view.height > 0 ? root.view.height : 1
    aspects: ["input", "logic"]
    cameraAspectRatioMode: Q3D.Scene3D.UserAspectRatio
    compositingMode: Q3D.Scene3D.FBO
    hoverEnabled: false
    multisample: true

    Scene {
        id: scene
        aspectRatio: root.width / root.height
        clearColor: C.Style.colorTheme.background16
        actionAreas: Stores.Show.actionAreas
        selectedActionArea: root.view.selectedActionArea
    }
}
