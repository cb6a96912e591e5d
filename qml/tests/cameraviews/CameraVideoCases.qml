import QtQuick 2.15
import QtTest 1.2
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.CameraVideo 1.0 as CameraVideo
import "../shared"

// The camera video view over the fixture show: area 1 of user 1's page shows it, camera 1 of
// device 1 is a 640 x 360 floor camera (the floor point (x, y) shows at (x, y) of the picture)
// with a dark grey frame, and the view is 640 x 360, so a floor point (x, y) is drawn at
// (640 x, 360 y). Results come from a replayed record or are sent for the camera.
TestCase {
    id: test
    name: "CameraVideo"
    when: windowShown
    width: 640
    height: 360
    visible: true
    Tesmir.View.screenUid: 1

    Settle { id: settle }
    property var viewState: null

    Component {
        id: viewComponent
        CameraVideo.View {
            width: 640
            height: 360
        }
    }

    SignalSpy {
        id: sent
        target: Actions.Creator
        signalName: "setTargetPositionDeprecated"
    }
    SignalSpy {
        id: placed
        signalName: "setManualPositionDeprecated"
    }

    function area() {
        return Tesmir.Show.users.get(1).screens.get(1).pages.get(1).areas.get(1)
    }

    function camera() {
        return Tesmir.Show.lumivexDevices.get(1).cameras.get(1)
    }

    function setShow(property, value) {
        Actions.Creator[`setShow${property}`](fixture.path("Show"), value)
    }

    // Every item under `item` named `name`, depth first.
    function named(item, name) {
        let found = item.objectName === name ? [item] : []
        for (let i = 0; i < item.children.length; ++i)
            found = found.concat(named(item.children[i], name))
        return found
    }

    function labels(view) {
        return named(overlays(view), "boxLabel").filter(label => label.visible).map(label => label.text).sort()
    }

    function overlays(view) {
        return view.video.videoContentItem
    }

    function openView() {
        const view = createTemporaryObject(viewComponent, test, { area: area() })
        tryVerify(() => !!overlays(view), 5000, "the overlays load")
        return view
    }

    function init() {
        fixture.reset()
        rig.clearResults()
        viewState = rig.showCameraVideo()
        rig.makeFloorCamera(1, 1, 640, 360)
        rig.showFrame(1, 1, 40)
        Actions.Creator.cameraVideoViewSelectLumivexCamera(viewState, 1, 1)
        Actions.Creator.setLastManualTargetUid(0)
        Actions.Creator.setLumivexViewCameraButtonPosition(Tesmir.Position.Bottom)
        sent.clear()
        placed.target = Tesmir.Show.targets.get(1)
        placed.clear()
    }

    // The last position asked for, as [target uid, x, y, z, use prediction].
    function lastSent() {
        return sent.signalArguments[sent.count - 1]
    }

    function compareSent(expected) {
        const got = lastSent()
        compare(got[0], expected[0], "target")
        for (let i = 1; i < 4; ++i)
            fuzzyCompare(got[i], expected[i], 1e-4, `coordinate ${i}`)
        compare(got[4], expected[4], "prediction")
    }

    function cleanup() {
        rig.stopReplay()
    }

    function test_aReplayedRecordShowsItsPerformersOnTheirLayers() {
        setShow("LumivexShow2dTracks", true)
        setShow("LumivexShow2dDetections", true)
        setShow("LumivexShow3dDetections", true)
        verify(rig.replayRecord(), "the simulator made the performers trackers")
        const view = openView()
        compare(view.lumivexCamera, camera())
        compare(findChild(view, "noSignal").active, false)

        const shownTrackers = named(overlays(view), "trackerLabel").filter(label => label.parent.parent.opacity === 1)
        compare(shownTrackers.map(label => label.text).sort(), ["1", "2"], "the two performers, valid")
        const shown = labels(view)
        verify(shown.includes("1 (1.00)") && shown.includes("2 (1.00)"), `track labels in ${shown}`)
        compare(shown.filter(text => /^\d\.\d\d$/.test(text)).length, 4, "two detections and two 3D detections")
        // Performer 1 stands at (0.3, 0.4): its track box is centred on (192, 144).
        const box = named(overlays(view), "box").find(item => item.parent.qtObject.trackUid === 1)
        fuzzyCompare(box.x + box.width / 2, 192, 6)
        fuzzyCompare(box.y + box.height / 2, 144, 6)

        setShow("LumivexShow2dTracks", false)
        verify(!labels(view).includes("1 (1.00)"), "the track layer follows its switch")
        compare(fixture.undoText(), "Lumivex Show 2d Tracks false")
        Actions.Creator.undo()
        verify(labels(view).includes("1 (1.00)"))
    }

    function test_overlaysLieWhereTheCameraSeesThem() {
        setShow("LumivexShow2dDetections", true)
        setShow("LumivexShow2dTracks", true)
        setShow("LumivexShowPose2dDetections", true)
        setShow("LumivexShow3dDetections", true)
        rig.setTracker(12, Qt.vector3d(0.9, 0.5, 0), 1)
        rig.setTargetPlace(1, Qt.vector3d(0.1, 0.25, 0), Qt.vector3d(0.1, 0.25, 0), 1)
        const view = openView()
        rig.sendBoxes("detections", 1, 1, [{ x: 0.25, y: 0.25, width: 0.25, height: 0.5, confidence: 0.5 }])
        rig.sendBoxes("tracks", 1, 1, [{ x: 0.625, y: 0.125, width: 0.25, height: 0.25, confidence: 0.931, uid: 7 }])
        rig.sendBoxes("poseDetections", 1, 1, [{ x: 0.5, y: 0.75, width: 0.1, height: 0.1, confidence: 0.8,
                                                 keypoints: [0.5, 0.6, 0.6, 0.6] }])
        rig.send3D(1, 1, [{ x: 0.25, y: 0.75, z: 0, width: 0.1, depth: 0.1, height: 0.1, confidence: 0.7 }])
        compare(labels(view), ["0.50", "0.70", "0.80", "7 (0.93)"])
        settle.laidOut(test, view)
        const image = Pixels.grab(view)
        Pixels.save(image, "camera-video-overlays")

        const teal = C.Colors.teal
        // Below y 240 lies the camera button bar.
        verify(Pixels.near(Pixels.at(image, 161, 200), teal, 40), "the detection's left side at x 160")
        verify(Pixels.near(Pixels.at(image, 240, 91), teal, 40), "its top at y 90")
        verify(Pixels.near(Pixels.at(image, 240, 180), "#282828", 12), `inside, the frame: ${Pixels.at(image, 240, 180)}`)
        const trackColor = named(overlays(view), "box").find(item => item.parent.qtObject && item.parent.qtObject.trackUid === 7).border.color
        verify(Pixels.near(Pixels.at(image, 558, 80), trackColor, 40), "the track's right side at x 560")
        verify(Pixels.near(Pixels.at(image, 320, 216), C.Colors.cyan, 40), "a keypoint of the pose at (320, 216)")
        verify(Pixels.near(Pixels.at(image, 384, 216), C.Colors.cyan, 40), "the other at (384, 216)")
        // The 3D detection at the floor point (0.25, 0.75): its ellipsoid around (160, 270).
        const rect = findChild(overlays(view), "ellipsoid").rect
        verify(rect.x < 160 && rect.x + rect.width > 160 && rect.y < 270 && rect.y + rect.height > 270, `${rect}`)
        verify(rect.width < 100 && rect.height < 100)
    }

    function test_eachLayerFollowsItsSwitch_data() {
        return [
            { tag: "2D detections", property: "LumivexShow2dDetections", kind: "detections" },
            { tag: "pose detections", property: "LumivexShowPose2dDetections", kind: "poseDetections" },
            { tag: "2D tracks", property: "LumivexShow2dTracks", kind: "tracks" },
            { tag: "pose tracks", property: "LumivexShowPose2dTracks", kind: "poseTracks" },
        ]
    }
    function test_eachLayerFollowsItsSwitch(data) {
        const view = openView()
        rig.sendBoxes(data.kind, 1, 1, [{ x: 0.1, y: 0.1, width: 0.2, height: 0.2, confidence: 0.5, uid: 3 }])
        rig.sendBoxes(data.kind, 1, 2, [{ x: 0.5, y: 0.5, width: 0.2, height: 0.2, confidence: 0.5, uid: 4 }])
        compare(named(overlays(view), "box").length, 0)
        setShow(data.property, true)
        compare(named(overlays(view), "box").length, 1, "this camera's result only")
        setShow(data.property, false)
        compare(named(overlays(view), "box").length, 0)
    }

    function test_aNewRequestMovesTheBoxesItDrew_data() {
        return [
            { tag: "2D detections", property: "LumivexShow2dDetections", kind: "detections" },
            { tag: "pose tracks", property: "LumivexShowPose2dTracks", kind: "poseTracks" },
        ]
    }
    function test_aNewRequestMovesTheBoxesItDrew(data) {
        setShow(data.property, true)
        const view = openView()
        const pose = [0.2, 0.3, 0.25, 0.35]
        rig.sendBoxes(data.kind, 1, 1, [{ x: 0.1, y: 0.1, width: 0.2, height: 0.2, confidence: 0.5, uid: 3, keypoints: pose }])
        const box = named(overlays(view), "box")[0]
        compare(box.x, 64)
        rig.sendBoxes(data.kind, 1, 1, [{ x: 0.5, y: 0.1, width: 0.2, height: 0.2, confidence: 0.6, uid: 3, keypoints: pose }])
        compare(named(overlays(view), "box")[0], box, "the same delegate")
        compare(box.x, 320)
        const three = [0.1, 0.3, 0.5].map(x => ({ x: x, y: 0.1, width: 0.1, height: 0.1, confidence: 0.6, uid: 3, keypoints: pose }))
        rig.sendBoxes(data.kind, 1, 1, three)
        rig.sendBoxes(data.kind, 1, 1, three.slice(0, 1))
        rig.sendBoxes(data.kind, 1, 1, three)
        rig.clearResults()
        setShow(data.property, true)
        rig.sendBoxes(data.kind, 1, 1, three)
        rig.sendBoxes(data.kind, 1, 1, three)
        verify(labels(view)[0].startsWith("0.60") || labels(view)[0] === "3 (0.60)", labels(view)[0])
    }

    function test_combined3DDetectionsDrawEveryCamera() {
        rig.makeFloorCamera(1, 2, 640, 360)
        rig.send3D(1, 1, [{ x: 0.3, y: 0.3, z: 0, width: 0.1, depth: 0.1, height: 0.1, confidence: 0.5 }])
        rig.send3D(1, 2, [{ x: 0.6, y: 0.6, z: 0, width: 0.1, depth: 0.1, height: 0.1, confidence: 0.5 }])
        const view = openView()
        setShow("LumivexShow3dDetections", true)
        compare(named(overlays(view), "ellipsoid").length, 1)
        setShow("LumivexShow3dDetections", false)
        setShow("LumivexShow3dDetectionsCombined", true)
        compare(named(overlays(view), "ellipsoid").length, 2)
    }

    // Target 1 placed by hand at the floor point (0.25, 0.5), on the floor (manual height 0).
    function placeManualTarget() {
        rig.setTargetPlace(1, Qt.vector3d(0.25, 0.5, 0), Qt.vector3d(0.25, 0.5, 0), 1)
        Actions.Creator.setTargetManualZ(fixture.path("Target"), 0)
    }

    function test_draggingAManualTargetAsksForItsPlaceAndRepeatsItWhileHeld() {
        placeManualTarget()
        const view = openView()
        // The left button pans the picture while zoom is interactive.
        view.zoomInteractive = false
        const marker = findChild(overlays(view), "manualTarget1")
        compare(marker.x + marker.width / 2, 160)
        compare(marker.y + marker.height / 2, 180)
        marker.resendTimer.interval = 1e9

        mousePress(overlays(view), 160, 180)
        for (let step = 1; step <= 8; ++step)
            mouseMove(overlays(view), 160 + 10 * step, 180 + 5 * step, -1, Qt.LeftButton)
        tryVerify(() => sent.count > 0, 5000, "the drag asks for the target")
        compare(Stores.Show.lastManualTargetUid, 1)
        const centre = [(marker.x + marker.width / 2) / 640, (marker.y + marker.height / 2) / 360]
        tryVerify(() => Math.abs(lastSent()[1] - centre[0]) < 1e-4, 5000, "at the icon's centre")
        compareSent([1, centre[0], centre[1], 0, true])
        verify(marker.resendTimer.running)

        const before = sent.count
        marker.resendTimer.triggered()
        compare(sent.count, before + 1, "a held drag asks again")
        compareSent([1, centre[0], centre[1], 0, true])
        verify(marker.resendTimer.running, "and keeps asking")

        mouseRelease(overlays(view), 240, 220)
        compareSent([1, 0.25, 0.5, 0, false])
        verify(!marker.resendTimer.running)
        compare(placed.count, sent.count, "each request reached the target")
    }

    function test_aRightTapOnAManualTargetCarriesItWithThePointer() {
        placeManualTarget()
        const view = openView()
        const dragArea = overlays(view).dragArea
        mouseClick(overlays(view), 500, 100, Qt.RightButton)
        compare(sent.count, 0, "no last manual target: nothing to place")

        const marker = findChild(overlays(view), "manualTarget1")
        mouseClick(marker, marker.width / 2 + 6, marker.height / 2 + 4, Qt.RightButton)
        compare(dragArea.draggedTargetUid, 1)
        verify(!marker.interactive, "no other drag starts meanwhile")
        // The first move over the picture enters it, the next one moves.
        mouseMove(overlays(view), 405, 95)
        mouseMove(overlays(view), 406, 94)
        compareSent([1, 400 / 640, 90 / 360, 0, true])
        mouseClick(overlays(view), 406, 94, Qt.RightButton)
        compare(dragArea.draggedTargetUid, -1, "the next right click drops it")

        const count = sent.count
        mouseClick(overlays(view), 320, 180, Qt.RightButton)
        compare(sent.count, count + 1, "the last manual target goes where the right click is")
        compareSent([1, 0.5, 0.5, 0, true])

        mouseClick(marker, marker.width / 2, marker.height / 2, Qt.RightButton)
        compare(dragArea.draggedTargetUid, 1)
        mouseMove(overlays(view), 300, 200)
        mouseMove(test, 700, 200)
        compare(dragArea.draggedTargetUid, -1, "leaving the picture drops it")
    }

    function test_headerButtonsDispatchTheirEdits() {
        const view = openView()
        const header = createTemporaryObject(view.header, test, { area: area(), width: 640, height: 48 })
        const state = Stores.Show.getObject(viewState)

        mouseClick(findChild(header, "actionAreasButton"))
        verify(state.showActionAreas)
        verify(findChild(header, "actionAreasButton").highlighted)
        compare(fixture.undoCount(), 2, "one step, after selecting the camera")

        mouseClick(findChild(header, "zoomButton"))
        verify(!view.zoomInteractive)
        verify(!view.video.interactive)

        mouseClick(findChild(header, "barTopButton"))
        verify(view.cameraButtons.horizontal)
        compare(view.cameraButtons.y, 24)
        mouseClick(findChild(header, "barNoneButton"))
        verify(!view.cameraButtons.horizontal)
        compare(view.cameraButtons.x, 640 - view.cameraButtons.width - 24)
        verify(findChild(header, "barNoneButton").highlighted)

        const connect = findChild(header, "connectButton")
        compare(connect.T.ToolTip.text, "Connect Device")
        mouseClick(connect)
        verify(Tesmir.Show.lumivexDevices.get(1).connectRequested)
        compare(connect.T.ToolTip.text, "Disconnect Device")

        mouseClick(findChild(header, "editMaskButton"))
        const screen = Stores.Show.getObject(fixture.path("UserScreen"))
        compare(screen.fullScreenView, Tesmir.FullScreenView.Mask)
        compare([screen.currentLumivexDeviceUid, screen.currentLumivexCameraUid], [1, 1])
    }

    function test_headerNeedsTheAdminMode() {
        const view = openView()
        const header = createTemporaryObject(view.header, test, { area: area(), width: 640, height: 48 })
        Actions.Creator.setShowAdmin(fixture.path("Show"), false)
        compare(Tesmir.Show.admin, false)
        for (const name of ["editMaskButton", "actionAreasButton", "zoomButton", "barTopButton", "connectButton"])
            verify(!findChild(header, name).enabled, name)
    }

    function test_buttonsAndTheLeftPanelChooseTheCamera() {
        const view = openView()
        tryVerify(() => findChild(findChild(view.cameraButtons, "cameraButton2"), "noSignalLabel").visible, 5000,
                  "no frame from camera 2 for half a second")
        verify(!findChild(findChild(view.cameraButtons, "cameraButton1"), "noSignalLabel").visible)
        mouseClick(findChild(view.cameraButtons, "cameraButton2"))
        compare(view.cameraUid, 2)
        compare(view.lumivexCamera, Tesmir.Show.lumivexDevices.get(1).cameras.get(2))
        verify(findChild(view, "noSignal").active, "camera 2 has no frame")

        const panel = createTemporaryObject(view.leftPanelItem, test, { width: 256, height: 300 })
        compare(panel.currentIndex, 0)
        Actions.Creator.setLumivexDeviceConnectRequested(fixture.path("LumivexDevice2"), true)
        compare(panel.itemAtIndex(0).device.uid, 2, "devices asked to connect first")
        compare(panel.currentIndex, 1, "the current device where it went")
        // The sorted rows are laid out anew.
        tryVerify(() => findChild(panel, "camera1").y > 0, 5000)
        mouseClick(findChild(panel, "camera1"))
        compare(view.cameraUid, 1)
        verify(!findChild(view, "noSignal").active)
        mouseClick(findChild(panel, "device2"))
        compare([view.deviceUid, view.cameraUid], [2, 1], "camera 1 of that device, though it has none")
        compare(view.lumivexCamera, null)
        verify(findChild(view, "noSignal").active)
    }

    // With the camera disconnected the view says so where the camera buttons leave room: the
    // words are neither under the buttons nor cut at the view's edges, wherever the bar stands.
    function test_noSignalIsReadBesideTheCameraButtons_data() {
        return [
            { tag: "bottom", position: Tesmir.Position.Bottom },
            { tag: "top", position: Tesmir.Position.Top },
            { tag: "right", position: Tesmir.Position.None },
            { tag: "left", position: Tesmir.Position.Left },
        ]
    }
    function test_noSignalIsReadBesideTheCameraButtons(data) {
        const view = openView()
        Actions.Creator.setLumivexViewCameraButtonPosition(data.position)
        mouseClick(findChild(view.cameraButtons, "cameraButton2"))
        verify(findChild(view, "noSignal").active, "camera 2 has no frame")
        settle.laidOut(test, view)
        const words = findChild(view, "noSignalText")
        const text = words.mapToItem(view, 0, 0, words.width, words.height)
        const bar = view.cameraButtons.mapToItem(view, 0, 0, view.cameraButtons.width, view.cameraButtons.height)
        verify(bar.width > 0 && bar.height > 0, "the buttons show")
        const apart = text.x >= bar.x + bar.width || bar.x >= text.x + text.width
            || text.y >= bar.y + bar.height || bar.y >= text.y + text.height
        verify(apart, `"NO SIGNAL" at ${JSON.stringify(text)}, the buttons at ${JSON.stringify(bar)}`)
        verify(text.x >= 0 && text.y >= 0 && text.x + text.width <= view.width && text.y + text.height <= view.height,
               `"NO SIGNAL" at ${JSON.stringify(text)} inside the view`)
    }

    function test_actionAreasAreBoxesThePageSelectionThicker() {
        const areaPath = fixture.path("ActionArea")
        Actions.Creator.setActionAreaPosition(areaPath, Qt.vector3d(0.25, 0.25, 0))
        Actions.Creator.setActionAreaScale(areaPath, Qt.vector3d(0.5, 0.5, 0.1))
        const view = openView()
        compare(named(overlays(view), "actionAreaBox").length, 0)
        Actions.Creator.setCameraVideoViewShowActionAreas(viewState, true)
        const box = named(overlays(view), "actionAreaBox")[0]
        verify(box.visible, "wholly inside the picture")
        compare(box.position, Qt.vector3d(0.5, 0.5, 0.05), "its centre")
        compare(box.lineWidth, 1)
        Actions.Creator.setUserPageActionAreaUid(fixture.path("UserPage"), 1)
        compare(box.lineWidth, 3, "chosen on the page")
        compare(box.color, Stores.ActionAreaTypes.getIconColor(Tesmir.Show.actionAreas.get(1).type))
        Actions.Creator.setActionAreaEnabled(areaPath, false)
        compare(box.color, C.Style.colorTheme.disabledText)
    }

    // A view that opens over a camera whose mask the show shows (its area given after it is
    // made, as the view factory does) asks for that camera's mask from the start: the picture
    // loads, without a warning.
    function test_aViewOpenedOverAShownMaskLoadsItWithoutAWarning() {
        Actions.Creator.drawLineMask(fixture.path("LumivexCamera"), 0.1, 0.1, 0.5, 0.5, 10, true, 1)
        setShow("LumivexShowMask", true)
        const view = createTemporaryObject(viewComponent, test, {})
        view.area = area()
        tryVerify(() => !!overlays(view), 5000, "the overlays load")
        const mask = findChild(overlays(view), "mask")
        verify(mask.source.toString().toLowerCase().startsWith("image://cameraframemask/1/1?id="), mask.source)
        tryVerify(() => findChild(mask, "maskPicture").status === Image.Ready, 5000, "the mask loads")
    }

    function test_theMaskFollowsItsSwitchAndReloadsOnEachChange() {
        const view = openView()
        const mask = findChild(overlays(view), "mask")
        compare(mask.source, "")
        Actions.Creator.drawLineMask(fixture.path("LumivexCamera"), 0.1, 0.1, 0.5, 0.5, 10, true, 1)
        verify(camera().maskValid)
        compare(mask.source, "", "the show's switch is off")
        setShow("LumivexShowMask", true)
        const first = mask.source.toString()
        verify(first.toLowerCase().startsWith("image://cameraframemask/1/1?id="), first)
        verify(first.endsWith("&undistort=false&undistortAlpha=0.5"), first)
        verify(findChild(view, "maskBackground").visible)
        Actions.Creator.drawLineMask(fixture.path("LumivexCamera"), 0.5, 0.5, 0.9, 0.5, 10, true, 2)
        verify(mask.source.toString() !== first, "a new id reloads the mask")
        setShow("LumivexShowMask", false)
        compare(mask.source, "")
        verify(!findChild(view, "maskBackground").visible)
    }

    // Given another id, the camera stays the view's: its button stays the highlighted one and
    // its results are the ones drawn, not those of a camera that comes at the old id, until that
    // camera is picked.
    function test_aCameraGivenAnotherIdStaysTheOneTheViewShowsTillTheCameraAtTheOldIdIsPicked() {
        setShow("LumivexShow2dDetections", true)
        const view = openView()
        const moved = camera()
        verify(Tesmir.Show.lumivexDevices.get(1).cameras.move({ from: 1, to: 5 }))
        compare(view.lumivexCamera, moved, "the view follows its camera")
        rig.addCamera(1, 1, "Device 1", "Newcomer")
        compare(view.lumivexCamera, moved)
        tryVerify(() => !!findChild(view.cameraButtons, "cameraButton5") && !!findChild(view.cameraButtons, "cameraButton1"),
                  5000, "a button each")
        verify(findChild(view.cameraButtons, "cameraButton5").highlighted, "the moved camera's button")
        verify(!findChild(view.cameraButtons, "cameraButton1").highlighted, "not the newcomer's")
        const box = { x: 0.1, y: 0.1, width: 0.2, height: 0.2, confidence: 0.5, uid: 3, keypoints: [] }
        rig.sendBoxes("detections", 1, 1, [box])
        compare(named(overlays(view), "box").length, 0, "the newcomer's results are not drawn")
        rig.sendBoxes("detections", 1, 5, [box])
        compare(named(overlays(view), "box").length, 1, "the moved camera's are")

        // Picked, the newcomer at the old id is the one shown, though the view held that id.
        const newcomer = Tesmir.Show.lumivexDevices.get(1).cameras.get(1)
        mouseClick(findChild(view.cameraButtons, "cameraButton1"))
        compare(view.lumivexCamera, newcomer)
        verify(findChild(view.cameraButtons, "cameraButton1").highlighted)
        verify(!findChild(view.cameraButtons, "cameraButton5").highlighted)
    }
}
