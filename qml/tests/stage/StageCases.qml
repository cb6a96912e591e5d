import QtQuick 2.15
import QtTest 1.2
import Qt3D.Render 2.15
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Stage 1.0 as Stage

// The 3D stage of user 1's screen 1 over 50 areas and 20 targets. Qt 3D draws slowly under
// software OpenGL: one case, one view.
TestCase {
    id: test
    name: "Stage"
    when: windowShown
    // Odd sizes: the centre pixel's centre is the viewport's centre.
    width: 601
    height: 401
    visible: true

    Component {
        id: viewComponent
        Item {
            readonly property alias view: stage
            width: test.width
            height: test.height
            Tesmir.View.screenUid: 1
            Stage.View {
                id: stage
                anchors.fill: parent
            }
        }
    }

    function cleanup() {
        Tesmir.Application.render3DWithCustomShader = false
    }

    function showFullScreen(value) {
        Creator.setUserScreenFullScreenView(fixture.path("UserScreen"), value)
    }

    // 50 areas: the fixture's own, a spawning area alone in front of the camera, and 50 more in
    // rows behind the origin, the last of them hidden; 20 targets (the fixture's 3 and 17 more)
    // in a row beside them. Nothing stands on the origin.
    function fillTheShow() {
        const controller = Stores.Show.controller
        controller.setActionAreaType(fixture.path("ActionArea"), Tesmir.ActionAreaType.SpawningArea)
        controller.setActionAreaPosition(fixture.path("ActionArea"), Qt.vector3d(4, -8, 0))
        for (let k = 0; k < 50; ++k) {
            const uid = 10 + k
            controller.actionAreaListInsert(fixture.path("ActionAreaList"), uid,
                                            { name: "Area " + uid, type: k % 4 })
            const area = Stores.Show.actionAreas.get(uid)
            controller.setActionAreaPosition(area.path, Qt.vector3d(-4 - 2.5 * (k % 10), 3 - 2.5 * Math.floor(k / 10), 0))
        }
        controller.setActionAreaVisible(Stores.Show.actionAreas.get(59).path, false)
        for (let uid = 4; uid <= 20; ++uid)
            controller.targetListInsert(Stores.Show.targets.path, uid, { name: "Target " + uid, color: "#2196F3" })
        for (let uid = 1; uid <= 20; ++uid) {
            const path = Stores.Show.targets.get(uid).path
            controller.setTargetPosition(path, Qt.vector3d(-2, 12 - uid, 0))
            controller.setTargetPredictedPosition(path, Qt.vector3d(-2, 12.5 - uid, 0))
        }
    }

    function centre(image) {
        return Pixels.at(image, (Pixels.width(image) - 1) / 2, (Pixels.height(image) - 1) / 2)
    }

    // The window pixel of a show position.
    function project(camera, position) {
        const clip = camera.projectionMatrix.times(camera.viewMatrix).times(
            Qt.vector4d(position.x, position.z, -position.y, 1))
        return Qt.point((clip.x / clip.w + 1) / 2 * test.width, (1 - clip.y / clip.w) / 2 * test.height)
    }

    function test_stageOverTheShow() {
        fixture.reset()
        fillTheShow()
        const view = createTemporaryObject(viewComponent, test).view
        verify(!view.scene, "the fixture's screen shows its standby page")

        showFullScreen(Tesmir.FullScreenView.None)
        const scene = view.scene
        verify(scene)
        compare(scene.areas.count, 50, "the hidden area has no box")
        compare(scene.targets.count, 20)
        compare(scene.predictions.count, 20)

        // The camera looks at the origin, where the show's x axis crosses its y axis.
        tryVerify(() => Pixels.near(centre(Pixels.grab(view)), C.Colors.red, 40), 20000)
        tryCompare(scene.renderSettings, "renderPolicy", RenderSettings.OnDemand, 20000, "idle: no frame drawn")

        const area = scene.areas.boxAt(1)
        compare(area.area.uid, 10)
        fuzzyCompare(area.placement.translation.x, -4, 1e-6)
        verify(area.placement.translation.y >= 0 && area.placement.translation.y < 0.01, "a lift under 1 cm")
        fuzzyCompare(area.placement.translation.z, -3, 1e-6)
        const target = scene.targets.cylinderAt(2)
        fuzzyCompare(target.placement.translation.y, 0.001, 1e-6)
        fuzzyCompare(target.placement.translation.z, -9, 1e-6)

        // The spawning area (green) is drawn where it stands: the middle of its top face.
        const spawning = project(scene.camera, Qt.vector3d(5, -7, 2))
        tryVerify(() => {
            const pixel = Pixels.at(Pixels.grab(view), spawning.x, spawning.y)
            return pixel.g > pixel.r + 0.05 && pixel.g > pixel.b + 0.05
        }, 20000)

        Tesmir.Application.render3DWithCustomShader = true
        verify(scene.areas.boxAt(49).material instanceof Stage.ActionAreaMaterial)
        verify(scene.targets.cylinderAt(19).material instanceof Stage.TargetMaterial)

        // On demand, a change is drawn: a target comes to stand on the origin (its cylinder is
        // centred on its position).
        tryCompare(scene.renderSettings, "renderPolicy", RenderSettings.OnDemand, 20000)
        Pixels.save(Pixels.grab(view), "stage")
        Stores.Show.controller.setTargetPosition(Stores.Show.targets.get(1).path, Qt.vector3d(0, 0, 0.9))
        tryVerify(() => !Pixels.near(centre(Pixels.grab(view)), C.Colors.red, 40), 20000)

        scene.camera.position = Qt.vector3d(0, 20, 0)
        showFullScreen(Tesmir.FullScreenView.Mask)
        verify(!view.scene, "no scene under the mask editor")
        showFullScreen(Tesmir.FullScreenView.None)
        verify(view.scene, "made again")
        compare(view.scene.areas.count, 50)
        compare(view.scene.camera.position, Qt.vector3d(10, 10, 10), "from the start")
    }
}
