import QtQuick 2.15
import QtTest 1.2
import TesmirTesting 1.0
import Lumivex 1.0 as Lumivex
import Lumivex.Debug 1.0 as LD
import "../qml" as Shared

// The debug panels' pictures over cameras fed frames and depth maps by hand, where the device and
// camera inspectors place them, and the device recorder's panel.
TestCase {
    id: test
    name: "Video"
    when: windowShown
    width: 640
    height: 800
    visible: true

    Shared.Services { id: services }

    Component { id: deviceComponent; Lumivex.Device {} }
    Component { id: cameraVideoComponent; LD.CameraVideo { width: 320; expanded: true } }
    Component { id: depthMapComponent; LD.CameraDepthMap { width: 320; expanded: true } }
    Component { id: deviceVideoComponent; LD.DeviceVideo { width: 640; expanded: true } }
    Component { id: deviceRecorderComponent; LD.DeviceRecorder { width: 320; expanded: true } }
    Component { id: devicePanelComponent; LD.Device { width: 640; expanded: true } }

    function init() { services.install() }
    function cleanup() { services.uninstall() }

    // A device whose cameras are 32 x 24 pixels, named as a LAN device names them.
    function makeCameras(count) {
        const device = createTemporaryObject(deviceComponent, test)
        rig.describeDevice(device, "bench")
        const cameras = []
        for (let i = 0; i < count; ++i) {
            cameras.push(device.cameras.append({}))
            rig.describeCamera(cameras[i], "<b>cam</b> " + (i + 1), 32, 24, i === 0)
        }
        return { device: device, cameras: cameras }
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function centre(item) {
        const image = Pixels.grab(item)
        return Pixels.at(image, Pixels.width(image) / 2, Pixels.height(image) / 2)
    }

    function waitForColour(item, colour, tolerance) {
        tryVerify(() => Pixels.near(centre(item), colour, tolerance), 5000,
            `${item.objectName} shows ${colour}, not ${centre(item)}`)
    }

    function test_cameraVideoShowsTheFramesAtTheCameraRatio() {
        const rigged = makeCameras(1)
        const panel = createTemporaryObject(cameraVideoComponent, test, { object: rigged.cameras[0] })
        const output = part(panel, "cameraVideoOutput")
        compare(output.height, output.width * 3 / 4)
        waitForColour(output, "black", 0)
        rig.showFrame(rigged.cameras[0], 200, 0)
        waitForColour(output, Qt.rgba(200 / 255, 200 / 255, 200 / 255, 1), 3)
        rig.showFrame(rigged.cameras[0], 60, 40)
        waitForColour(output, Qt.rgba(60 / 255, 60 / 255, 60 / 255, 1), 3)
    }

    // The far end of the range takes the colour of everything beyond it.
    function test_depthMapColoursFollowTheRange() {
        const rigged = makeCameras(1)
        const panel = createTemporaryObject(depthMapComponent, test, { object: rigged.cameras[0] })
        const output = part(panel, "cameraDepthMapOutput")
        rig.showDepthMap(rigged.cameras[0], 10)
        tryVerify(() => !Pixels.near(centre(output), "black", 0), 5000, "a depth map shows")
        const far = centre(output)
        rig.showDepthMap(rigged.cameras[0], 5)
        tryVerify(() => !Pixels.near(centre(output), far, 8), 5000, "halfway has a colour of its own")
        const maxDistance = part(panel, "maxDistance")
        compare(maxDistance.secondaryText, "Value : 10.0 m")
        maxDistance.value = 5
        maxDistance.moved()
        compare(output.provider.maxDistance, 5)
        waitForColour(output, far, 8)
    }

    function test_deviceVideoShowsEveryCamera() {
        const rigged = makeCameras(2)
        const panel = createTemporaryObject(deviceVideoComponent, test, { object: rigged.device })
        rig.showFrame(rigged.cameras[1], 180, 0)
        rig.showFrame(rigged.cameras[0], 40, 0)
        waitForColour(part(panel, "deviceVideoOutput1"), Qt.rgba(40 / 255, 40 / 255, 40 / 255, 1), 3)
        waitForColour(part(panel, "deviceVideoOutput2"), Qt.rgba(180 / 255, 180 / 255, 180 / 255, 1), 3)
        const name = findChild(panel, "deviceVideoOutput1").parent.children[0]
        compare(name.text, "<b>cam</b> 1")
        compare(name.textFormat, Text.PlainText, "a name from the network is plain text")
    }

    function test_inspectorsHoldTheVideoPanels() {
        const rigged = makeCameras(1)
        const panel = createTemporaryObject(devicePanelComponent, test, { object: rigged.device })
        tryVerify(() => findChild(panel, "deviceVideo") !== null)
        const camera = part(panel, "camera1")
        camera.expanded = true
        tryVerify(() => findChild(camera, "cameraVideo") !== null && findChild(camera, "cameraDepthMap") !== null)
    }

    // The recorder outlives the folded panel, and its recording with it.
    function test_deviceRecorderKeepsRecordingWhenFolded() {
        const rigged = makeCameras(1)
        const panel = createTemporaryObject(deviceRecorderComponent, test, { object: rigged.device })
        compare(panel.recorder.device, rigged.device)
        const control = part(panel, "recorderControl")
        compare(control.recorder, panel.recorder)
        panel.recorder.destination = rig.newFolder()
        const button = part(control, "recordButton")
        tryVerify(() => button.scale === 1, 5000, "the record button has grown to its size")
        mouseClick(button)
        verify(panel.recorder.isRecording)
        panel.expanded = false
        tryVerify(() => findChild(panel, "recorderControl") === null)
        rig.showFrame(rigged.cameras[0], 10, 0)
        verify(panel.recorder.isRecording)
        panel.recorder.stop()
        compare(rig.readRecord(panel.recorder.fullPath).frames, [1])
    }
}
