import QtQuick 2.15
import QtQuick.Scene3D 2.15 as Q3D
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// One view of its screen's shared scene (Scene3D), shown while attached to it. The first view
// registered for the screen clears the colour buffer; its entity follows `clearColorBuffer`.
Q3D.Scene3DView {
    id: root

    readonly property int screenUid: Tesmir.View.screenUid
    property color clearColor: C.Style.colorTheme.background24
    property bool clearColorBuffer: false

    visible: !!scene3D

    function _attach() {
        const scene = Scene3Ds.getScene3D(screenUid)
        if (!scene) {
            console.warn(`Scene3DView: No scene3D available yet for screen ${screenUid}`)
            return
        }
        console.log(`Scene3DView: found scene3D for screen ${screenUid}`)
        scene3D = scene
        Scene3Ds.registerScene3DView(screenUid, root)
    }

    function _updateClearDuty() {
        const first = !!scene3D && Scene3Ds.isFirstScene3DView(screenUid, root)
        if (first === clearColorBuffer)
            return
        clearColorBuffer = first
        console.log(first ? `${root} is now responsible for clearing colorBuffer`
                          : `${root} is not responsible anymore for clearing colorBuffer`)
    }

    Connections {
        target: Scene3Ds

        function onScene3DRegistered(screenUid) {
            if (screenUid === root.screenUid && !root.scene3D)
                root._attach()
        }
        function onScene3DUnRegistered(screenUid) {
            if (screenUid !== root.screenUid)
                return
            root.scene3D = null
            root._updateClearDuty()
        }
        function onScene3DViewRegistered(screenUid) {
            if (screenUid === root.screenUid)
                root._updateClearDuty()
        }
        function onScene3DViewUnRegistered(screenUid) {
            if (screenUid === root.screenUid)
                root._updateClearDuty()
        }
    }

    Component.onCompleted: _attach()
    Component.onDestruction: {
        if (scene3D)
            Scene3Ds.unRegisterScene3DView(screenUid, root)
    }
}
