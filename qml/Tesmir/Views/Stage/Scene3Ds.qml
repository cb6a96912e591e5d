pragma Singleton
import QtQml 2.15

// The shared 3D scenes, one per screen, and the views that show them: a screen that shows the
// stage in several places renders it with one Qt 3D engine. Views register after their screen's
// scene; the first view registered clears the colour buffer.
QtObject {
    // Screen uid -> { scene3D, views }.
    property var _contexts: ({})

    signal scene3DRegistered(int screenUid)
    signal scene3DUnRegistered(int screenUid)
    signal scene3DViewRegistered(int screenUid)
    signal scene3DViewUnRegistered(int screenUid)

    function getScene3D(screenUid) {
        const scene3DCtx = _contexts[screenUid]
        return scene3DCtx ? scene3DCtx.scene3D : null
    }

    function registerScene3D(screenUid, scene3D) {
        const scene3DCtx = _contexts[screenUid]
        if (scene3DCtx) {
            console.error(`A Scene3D ${scene3DCtx.scene3D} is already registered for screen ${screenUid}`)
            return false
        }
        console.log(`Register scene3D for screen ${screenUid}`)
        _contexts[screenUid] = { scene3D: scene3D, views: [] }
        scene3DRegistered(screenUid)
        return true
    }

    function unregisterScene3D(screenUid, scene3D) {
        const scene3DCtx = _contexts[screenUid] || {}
        if (scene3DCtx.scene3D !== scene3D) {
            console.error(`Fail to unregister scene3D ${scene3D} for screen ${screenUid}. A different scene3D is registered (${scene3DCtx.scene3D})`)
            return false
        }
        console.log(`UnRegister scene3D for screen ${screenUid}`)
        delete _contexts[screenUid]
        scene3DUnRegistered(screenUid)
        return true
    }

    function registerScene3DView(screenUid, scene3DView) {
        const scene3DCtx = _contexts[screenUid]
        if (!scene3DCtx) {
            console.error(`Fail to register Scene3DView ${scene3DView} because no Scene3D has been registered for screenUid ${screenUid}`)
            return false
        }
        console.log(`Register scene3DView ${scene3DView} in screen ${screenUid}`)
        scene3DCtx.views.push(scene3DView)
        scene3DViewRegistered(screenUid)
        return true
    }

    function unRegisterScene3DView(screenUid, scene3DView) {
        const scene3DCtx = _contexts[screenUid]
        if (!scene3DCtx) {
            console.error(`Fail to unregister Scene3DView ${scene3DView} because no Scene3D has been registered for screenUid ${screenUid}`)
            return false
        }
        const index = scene3DCtx.views.indexOf(scene3DView)
        if (index < 0)
            return false
        scene3DCtx.views.splice(index, 1)
        scene3DViewUnRegistered(screenUid)
        return true
    }

    function isFirstScene3DView(screenUid, scene3DView) {
        const scene3DCtx = _contexts[screenUid]
        if (!scene3DCtx) {
            console.warn(`isFirstScene3DView called for screenUid ${screenUid}, but no scene3D registered`)
            return false
        }
        if (scene3DCtx.views.length === 0) {
            console.warn(`isFirstScene3DView called for screenUid ${screenUid}, but no scene3DView registered`)
            return false
        }
        return scene3DCtx.views[0] === scene3DView
    }
}
