import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Scene3D 2.15 as Q3D
import QtTest 1.2
import Qt3D.Render 2.15
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Stage 1.0 as Stage

// When the stage draws: only after a change, and then in the next frame, through pages shown,
// hidden, resized and covered. Beside it, for its picture, the same scene in Qt's own Scene3D.
TestCase {
    id: test
    name: "StageDrawing"
    when: windowShown
    width: 1202
    height: 401
    visible: true

    // Frames the window began since the case began (the GUI thread's side of each).
    property int windowFrames: 0

    Connections {
        target: test.Window.window
        function onAfterAnimating() { ++test.windowFrames }
    }

    Component {
        id: viewComponent
        Item {
            readonly property alias view: stage
            width: 601
            height: 401
            Tesmir.View.screenUid: 1
            Stage.View {
                id: stage
                anchors.fill: parent
            }
        }
    }

    // The stage as Qt's Scene3D drew it, continuously.
    Component {
        id: referenceComponent
        Q3D.Scene3D {
            id: reference
            required property QtObject selectedActionArea
            readonly property alias scene: scene
            x: 601
            width: 601
            height: 401
            aspects: ["input", "logic"]
            cameraAspectRatioMode: Q3D.Scene3D.UserAspectRatio
            compositingMode: Q3D.Scene3D.FBO
            hoverEnabled: false
            multisample: true
            Stage.Scene {
                id: scene
                aspectRatio: 601 / 401
                clearColor: C.Style.colorTheme.background16
                actionAreas: Stores.Show.actionAreas
                selectedActionArea: reference.selectedActionArea
            }
        }
    }

    function showFullScreen(value) {
        Creator.setUserScreenFullScreenView(fixture.path("UserScreen"), value)
    }

    // The fixture's areas and targets, with 20 areas in rows and 10 targets beside them; nothing
    // stands on the origin.
    function fillTheShow() {
        const controller = Stores.Show.controller
        controller.setActionAreaPosition(fixture.path("ActionArea"), Qt.vector3d(4, -8, 0))
        for (let k = 0; k < 20; ++k) {
            const uid = 10 + k
            controller.actionAreaListInsert(fixture.path("ActionAreaList"), uid, { name: "Area " + uid, type: k % 4 })
            controller.setActionAreaPosition(Stores.Show.actionAreas.get(uid).path,
                                             Qt.vector3d(-4 - 2.5 * (k % 5), 3 - 2.5 * Math.floor(k / 5), 0))
        }
        for (let uid = 4; uid <= 10; ++uid)
            controller.targetListInsert(Stores.Show.targets.path, uid, { name: "Target " + uid, color: "#2196F3" })
        for (let uid = 1; uid <= 10; ++uid)
            controller.setTargetPosition(Stores.Show.targets.get(uid).path, Qt.vector3d(3, 6 - uid, 0))
    }

    function makeView() {
        fixture.reset()
        fillTheShow()
        showFullScreen(Tesmir.FullScreenView.None)
        const view = createTemporaryObject(viewComponent, test).view
        verify(view.scene)
        waitIdle(view)
        return view
    }

    function drawer(view) {
        return findChild(view, "engineLoader").item
    }

    // Settled: rendering on demand, and a frame of the window (a grab draws one) draws nothing
    // more of the stage.
    function waitIdle(view) {
        tryCompare(view.scene.renderSettings, "renderPolicy", RenderSettings.OnDemand, 30000)
        const item = drawer(view)
        let drawn = -1
        tryVerify(() => {
            Pixels.grab(view)
            const settled = item.framesDrawn === drawn && drawn > 0
            drawn = item.framesDrawn
            return settled
        }, 30000, "the stage settles")
    }

    // Runs `change` and checks that the first frame of the window after it draws the stage.
    function seeDrawn(view, change, what) {
        const item = drawer(view)
        const frames = windowFrames
        let framesToDraw = -1
        const drawn = () => { if (framesToDraw < 0) framesToDraw = windowFrames - frames }
        item.framesDrawnChanged.connect(drawn)
        change()
        tryVerify(() => framesToDraw >= 0, 10000, `${what} is drawn`)
        item.framesDrawnChanged.disconnect(drawn)
        verify(framesToDraw <= 1, `${what} is drawn in the first frame after it, not after ${framesToDraw}`)
    }

    function moveTargetAndSeeItDrawn(view, step) {
        seeDrawn(view, () => Stores.Show.controller.setTargetPosition(Stores.Show.targets.get(1).path,
                                                                      Qt.vector3d(4 + step % 2, 5, 0)),
                 `the target's move ${step}`)
    }

    // The camera looks at the origin, where the show's x axis (red) crosses its y axis.
    function axesCrossInTheMiddle(image) {
        const x = (Pixels.width(image) - 1) / 2
        const y = (Pixels.height(image) - 1) / 2
        for (let dx = -3; dx <= 3; ++dx) {
            for (let dy = -3; dy <= 3; ++dy) {
                if (Pixels.near(Pixels.at(image, x + dx, y + dy), C.Colors.red, 40))
                    return true
            }
        }
        return false
    }

    function test_pictureMatchesQtScene3D() {
        const view = makeView()
        const reference = createTemporaryObject(referenceComponent, test, { selectedActionArea: view.selectedActionArea })
        const poses = [
            { position: Qt.vector3d(10, 10, 10), centre: Qt.vector3d(0, 0, 0) },
            { position: Qt.vector3d(0.01, 25, 0.01), centre: Qt.vector3d(0, 0, 0) },
            { position: Qt.vector3d(-14, 3, 4), centre: Qt.vector3d(-6, 0, -3) },
        ]
        tryCompare(reference.scene.renderSettings, "renderPolicy", RenderSettings.OnDemand, 30000)
        for (const pose of poses) {
            for (const scene of [view.scene, reference.scene]) {
                scene.camera.position = pose.position
                scene.camera.viewCenter = pose.centre
            }
            waitIdle(view)
            // Qt's Scene3D draws every frame: a few frames show it at the pose.
            for (let k = 0; k < 3; ++k)
                waitForRendering(reference, 1000)
            const ours = Pixels.grab(view)
            const theirs = Pixels.grab(reference)
            // Where translucent faces overlap, Qt 3D draws them in an order of its own, which
            // varies from run to run: up to 3 % of the pixels differ.
            const different = Pixels.countDifferent(ours, theirs, 48)
            if (different > Pixels.width(ours) * Pixels.height(ours) / 20) {
                Pixels.save(ours, "stage-on-demand")
                Pixels.save(theirs, "stage-scene3d")
            }
            verify(different >= 0 && different <= Pixels.width(ours) * Pixels.height(ours) / 20,
                   `${different} pixels differ at ${pose.position}`)
        }
    }

    function test_idleStageDrawsNothing() {
        const view = makeView()
        const item = drawer(view)
        const drawn = item.framesDrawn
        // Other items drive frames of the window; the stage draws none of its own.
        const spinner = createTemporaryQmlObject("import QtQuick 2.15; Rectangle { width: 8; height: 8; "
                                                 + "RotationAnimation on rotation { from: 0; to: 360; loops: Animation.Infinite } }", test)
        const frames = windowFrames
        tryVerify(() => windowFrames > frames + 20, 30000)
        compare(item.framesDrawn, drawn)
        spinner.destroy()
        moveTargetAndSeeItDrawn(view, 0)
        // The operator moves the camera with the mouse.
        const start = view.scene.camera.position
        const position = Qt.vector3d(start.x, start.y, start.z)
        seeDrawn(view, () => mousePress(view, 300, 200, Qt.LeftButton), "a press")
        for (let step = 1; step <= 3; ++step)
            seeDrawn(view, () => mouseMove(view, 300 + 20 * step, 200 + 10 * step, -1, Qt.LeftButton), "a drag")
        seeDrawn(view, () => mouseRelease(view, 360, 230, Qt.LeftButton), "a release")
        verify(!view.scene.camera.position.fuzzyEquals(position, 1e-4), "the camera moved")
    }

    function test_showHideResizeCycles() {
        const view = makeView()
        const holder = view.parent
        for (let cycle = 0; cycle < 100; ++cycle) {
            holder.visible = false
            holder.width = cycle % 2 ? 401 : 601
            holder.height = cycle % 3 ? 301 : 401
            holder.visible = true
            moveTargetAndSeeItDrawn(view, cycle)
        }
        // The picture follows the last size.
        verify(axesCrossInTheMiddle(Pixels.grab(view)))
    }

    // The window's scene graph and OpenGL context go and come again (a window moved to another
    // screen of its own): the stage makes its scene again in the new context.
    function test_sceneGraphMadeAgain() {
        const view = makeView()
        for (let cycle = 0; cycle < 5; ++cycle) {
            const before = drawer(view)
            sceneGraphs.renew(test.Window.window)
            tryVerify(() => !!drawer(view) && drawer(view) !== before, 10000, "the scene is made again")
            waitIdle(view)
            moveTargetAndSeeItDrawn(view, cycle)
        }
        verify(axesCrossInTheMiddle(Pixels.grab(view)))
    }

    function test_fullScreenPageOverTheStage() {
        const view = makeView()
        for (let cycle = 0; cycle < 20; ++cycle) {
            showFullScreen(Tesmir.FullScreenView.Mask)
            verify(!view.scene, "no scene under the mask editor")
            showFullScreen(Tesmir.FullScreenView.None)
            verify(view.scene, "made again")
            waitIdle(view)
            moveTargetAndSeeItDrawn(view, cycle)
        }
        // The camera starts again where it always starts.
        verify(axesCrossInTheMiddle(Pixels.grab(view)))
    }
}
