import QtQuick 2.15
import QtTest 1.2
import TesmirTesting 1.0
import Tesmir.Views.Stage 1.0 as Stage

// The registry of shared scenes, one per screen, and of the views that show them.
TestCase {
    id: test
    name: "Scene3Ds"
    when: windowShown

    Item { id: scene }
    Item { id: otherScene }
    Item { id: firstView }
    Item { id: secondView }

    function test_oneScenePerScreenAndItsViewsInOrder() {
        QmlWarnings.expectStart("Fail to register Scene3DView ")
        verify(!Stage.Scene3Ds.registerScene3DView(5, firstView), "no scene yet")
        QmlWarnings.expect("isFirstScene3DView called for screenUid 5, but no scene3D registered")
        verify(!Stage.Scene3Ds.isFirstScene3DView(5, firstView))

        verify(Stage.Scene3Ds.registerScene3D(5, scene))
        QmlWarnings.expectStart("A Scene3D ")
        verify(!Stage.Scene3Ds.registerScene3D(5, otherScene), "one per screen")
        compare(Stage.Scene3Ds.getScene3D(5), scene)
        compare(Stage.Scene3Ds.getScene3D(6), null)

        verify(Stage.Scene3Ds.registerScene3DView(5, firstView))
        verify(Stage.Scene3Ds.registerScene3DView(5, secondView))
        verify(Stage.Scene3Ds.isFirstScene3DView(5, firstView))
        verify(!Stage.Scene3Ds.isFirstScene3DView(5, secondView))
        verify(Stage.Scene3Ds.unRegisterScene3DView(5, firstView))
        verify(Stage.Scene3Ds.isFirstScene3DView(5, secondView), "the next view clears the colour")

        QmlWarnings.expectStart("Fail to unregister scene3D ")
        verify(!Stage.Scene3Ds.unregisterScene3D(5, otherScene))
        compare(Stage.Scene3Ds.getScene3D(5), scene, "unchanged")
        verify(Stage.Scene3Ds.unregisterScene3D(5, scene))
        compare(Stage.Scene3Ds.getScene3D(5), null)
    }
}
