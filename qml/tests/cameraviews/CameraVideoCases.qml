import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.CameraVideo 1.0 as CameraVideo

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
        sent.clear()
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
        const view = openView()
        rig.sendBoxes("detections", 1, 1, [{ x: 0.25, y: 0.25, width: 0.25, height: 0.5, confidence: 0.5 }])
        rig.sendBoxes("tracks", 1, 1, [{ x: 0.625, y: 0.125, width: 0.25, height: 0.25, confidence: 0.931, uid: 7 }])
        rig.sendBoxes("poseDetections", 1, 1, [{ x: 0.5, y: 0.75, width: 0.1, height: 0.1, confidence: 0.8,
                                                 keypoints: [0.5, 0.6, 0.6, 0.6] }])
        rig.send3D(1, 1, [{ x: 0.25, y: 0.75, z: 0, width: 0.1, depth: 0.1, height: 0.1, confidence: 0.7 }])
        compare(labels(view), ["0.50", "0.70", "0.80", "7 (0.93)"])
        waitForRendering(view)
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
}
