import QtQuick 2.15
import QtQuick.Scene3D 2.15 as Q3D
import QtQuick.Window 2.15
import Tesmir 1.0 as Tesmir

// The Qt 3D engine of a screen's shared scene: as large as its window, never drawn itself; its
// screen's Scene3DViews show it.
Q3D.Scene3D {
    id: root

    readonly property int screenUid: Tesmir.View.screenUid

    width: Window.window ? Window.window.width : 1920
    height: Window.window ? Window.window.height : 1080
    enabled: false
    visible: false
    aspects: []
    cameraAspectRatioMode: Q3D.Scene3D.UserAspectRatio
    compositingMode: Q3D.Scene3D.FBO
    hoverEnabled: false
    multisample: true

    Component.onCompleted: Scene3Ds.registerScene3D(screenUid, root)
    Component.onDestruction: Scene3Ds.unregisterScene3D(screenUid, root)
}
