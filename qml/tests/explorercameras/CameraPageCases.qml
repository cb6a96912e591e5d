import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.2
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Corvalite 1.0 as C
import Tesmir.Views.ShowExplorer 1.0 as ShowExplorer
import "../shared"

// The explorer's camera devices page over the fixture show, device 1 fed frames by the fake
// device on loopback: picking, calibrating, the image settings and the mask, each edit one
// command on the administrator's stack.
TestCase {
    id: test
    name: "CameraPage"
    when: windowShown
    width: 1280
    height: 900
    visible: true

    Settle { id: settle }
    // Stands in for the file dialogs: the cases answer them.
    Item {
        id: dialogs
        property var requests: []
        function showOpenFileDialog(settings) { requests = requests.concat([settings]) }
        function showSaveFileDialog(settings) { requests = requests.concat([settings]) }
        function showDialog(settings) { requests = requests.concat([settings]) }
        function last() { return requests[requests.length - 1] }
    }

    Component {
        id: viewComponent
        Rectangle {
            readonly property Item view: explorer
            width: test.width
            height: test.height
            color: Stores.Theme.backgroundColor
            Tesmir.View.screenUid: 1

            ShowExplorer.View {
                id: explorer
                anchors.fill: parent
            }
        }
    }

    property QtObject device: null
    property QtObject state: null

    function area() {
        return Stores.Station.getUserScreen(1).pages.get(1).areas.get(1)
    }

    function init() {
        fixture.reset()
        fixture.logIn(1)
        device = Stores.Show.lumivexDevices.get(1)
        verify(rig.connect(1))
        tryVerify(() => rig.isConnected(), 20000, "the device connects on loopback")
        tryVerify(() => device.cameras.count === 2 && device.cameras.get(1).width === 64, 20000, "cameras mirrored")
        state = area().showExplorer
        verify(state)
        dialogs.requests = []
        C.DialogManager.dialogLoader = dialogs
    }
    function cleanup() {
        C.DialogManager.dialogLoader = null
        rig.disconnect()
    }

    function makeView() {
        const holder = createTemporaryObject(viewComponent, test, {})
        holder.view.area = area()
        Creator.setShowExplorerViewCategory(state.path, Tesmir.ShowExplorerCategory.LumivexDevice)
        settle.laidOut(test, holder)
        verify(holder.view.pageItem && holder.view.pageItem.headerText === "Camera Devices")
        return holder.view
    }
    function page(view) { return view.pageItem }
    // The item of that name on the page, scrolled into sight.
    function child(view, name) {
        const found = findChild(view.pageItem, name)
        verify(found, name)
        let pane = found.parent
        while (pane && pane.contentY === undefined)
            pane = pane.parent
        if (pane && pane.contentHeight > pane.height) {
            const top = found.mapToItem(pane.contentItem, 0, 0).y
            pane.contentY = Math.max(0, Math.min(top - 40, pane.contentHeight - pane.height))
        }
        settle.laidOut(test, view)
        return found
    }
    // The camera picked on the page, a live picture on it.
    function pickCamera(view, cameraUid) {
        mouseClick(child(view, "device1"))
        mouseClick(child(view, "camera" + cameraUid))
        compare(state.cameraUid, cameraUid)
        verify(rig.sendFrame(cameraUid, 1))
        // The frame comes over loopback after the call returns.
        tryVerify(() => device.cameras.get(cameraUid).frameValid, 20000, "the picture arrives")
        settle.laidOut(test, view)
    }
    // One edit: one more command, and undo takes its effect back.
    function checkOneCommand(edit, read, undoText) {
        const before = read()
        const count = fixture.undoCount()
        edit()
        verify(JSON.stringify(read()) !== JSON.stringify(before), "the edit changed something")
        compare(fixture.undoCount(), count + 1)
        if (undoText)
            compare(fixture.undoText(), undoText)
        Creator.undo()
        compare(JSON.stringify(read()), JSON.stringify(before), "undo")
        return before
    }
    // One step of a workflow: one command, undone, then redone to carry on.
    function checkStep(edit, read, undoText) {
        let after = ""
        checkOneCommand(() => {
            edit()
            after = JSON.stringify(read())
        }, read, undoText)
        Creator.redo()
        compare(JSON.stringify(read()), after, "redo")
    }
    // What calibrating writes on device 1: its pose, its layout, its cameras' poses and points.
    function calibration() {
        const layout = device.calibrationLayout
        const cameras = []
        for (let row = 0; row < device.cameras.count; ++row) {
            const camera = device.cameras.getAtModelId(row)
            const points = []
            for (let p = 0; p < camera.calibrationPoints.count; ++p) {
                const point = camera.calibrationPoints.getAtModelId(p).position
                points.push([point.x, point.y].map(value => Math.round(value * 10000)))
            }
            cameras.push([vector(camera.extrinsicPosition), vector(camera.extrinsicRotation), points])
        }
        return [vector(device.position), vector(device.rotation), vector(layout.origin), layout.width, layout.depth,
                cameras]
    }
    function type(item, text) {
        item.forceActiveFocus()
        item.selectAll()
        for (const c of text)
            keyClick(c)
        keyClick(Qt.Key_Return)
    }
    // Enabled itself and through every parent.
    function enabledInView(item) {
        for (; item; item = item.parent) {
            if (!item.enabled)
                return false
        }
        return true
    }
    function markerPosition(pointUid) {
        const point = device.cameras.get(1).calibrationPoints.get(pointUid)
        return device.markers.get(point.markerUid).position
    }
    function vector(v) { return [v.x, v.y, v.z].map(value => Math.round(value * 1000) / 1000) }

    // Picking the device then its camera: one step each, undo goes back one pick at a time.
    function test_pickingADeviceThenACamera() {
        const view = makeView()
        const count = fixture.undoCount()
        mouseClick(child(view, "device1"))
        compare([state.deviceUid, state.cameraUid], [1, 0])
        compare(fixture.undoCount(), count + 1, "device and camera 0: one macro")
        mouseClick(child(view, "camera2"))
        compare([state.deviceUid, state.cameraUid], [1, 2])
        compare(fixture.undoCount(), count + 2, "device and camera: one macro")
        verify(child(view, "camera2").highlighted)
        Creator.undo()
        compare([state.deviceUid, state.cameraUid], [1, 0])
        Creator.undo()
        compare(state.deviceUid, 0)
    }

    // In a narrow area the picture goes above the steps, across the page, rather than shrink
    // beside them.
    function test_aNarrowAreaStacksThePictureAboveTheSteps() {
        const view = makeView()
        pickCamera(view, 1)
        const calibration = view.pageItem.calibrationPage
        const pane = findChild(calibration, "calibrationPane")
        verify(!calibration.stacked && pane.x > 0, "side by side at full width")
        view.parent.width = 640
        settle.laidOut(test, view)
        verify(calibration.stacked)
        compare(calibration.video.width, calibration.width)
        compare(pane.width, calibration.width)
        verify(pane.y >= calibration.video.y + calibration.video.height, "the steps under the picture")
        verify(calibration.video.height >= calibration.width / 2, `a picture of ${calibration.video.height} px`)
    }

    // The layout rectangle, four points placed by the pointer on the live picture (one moved by a
    // drag), the points projected, the world position, and the device position computed from the
    // points: each step one command on the device, undone and redone.
    function test_calibratingADeviceFromItsPicture() {
        const view = makeView()
        rig.makeFloorCamera(1, 1)
        pickCamera(view, 1)
        const camera = device.cameras.get(1)
        const uncalibrated = vector(device.position)
        // A rectangle on the part of the floor the camera sees.
        checkStep(() => Creator.setDeviceCalibrationLayoutRectangle(1, 0.5, 0.2, 0, 0.8, 0.6), calibration,
                  "Set Calibration Layout Rectangle")
        verify(camera.calibrationPoints.count >= 4, "a point per marker")

        const overlay = view.pageItem.calibrationPage.video.videoContentItem
        verify(overlay && overlay.width > 0)
        const placed = []
        for (let row = 0; row < 4; ++row) {
            const pointUid = camera.calibrationPoints.getAtModelId(row).uid
            compare(view.pageItem.calibrationPage.currentPointUid, pointUid, "the next point is current")
            const at = markerPosition(pointUid)
            checkStep(() => mouseClick(overlay, at.x * overlay.width, at.y * overlay.height), calibration,
                      "Set Calibration Point Position")
            const position = camera.calibrationPoints.get(pointUid).position
            fuzzyCompare(position.x, at.x, 0.02)
            fuzzyCompare(position.y, at.y, 0.02)
            placed.push(pointUid)
        }
        verify(JSON.stringify(vector(device.position)) !== JSON.stringify(uncalibrated),
               "four points place the camera and the device")
        // A point dragged goes where it is dropped; the others then project off where they were placed.
        const marker = findChild(overlay, "point" + placed[0])
        const from = markerPosition(placed[0])
        checkStep(() => mouseDrag(marker, marker.width / 2, marker.height / 2, 10, 5), calibration)
        fuzzyCompare(camera.calibrationPoints.get(placed[0]).position.x, from.x + 10 / overlay.width, 0.02)
        checkStep(() => mouseClick(child(view, "projectButton")), calibration, "Project Calibration Points")
        checkStep(() => Creator.setDeviceWorldPosition(1, 0.1, -0.2, 2.5, 0, 0, 30), calibration,
                  "Set Device World Position")
        compare(vector(device.position), [0.1, -0.2, 2.5])

        // The markers move under the points: computing places the device anew, and undo puts it back.
        checkStep(() => type(child(view, "layoutDepth"), "0.5"), calibration, "Set Calibration Layout Rectangle")
        compare(device.calibrationLayout.depth, 0.5)
        compare(device.calibrationLayout.origin, Qt.vector3d(0.5, 0.2, 0), "the rest of the rectangle kept")
        const placedThere = vector(device.position)
        checkStep(() => mouseClick(child(view, "computeButton")), calibration, "Compute Device Position")
        verify(JSON.stringify(vector(device.position)) !== JSON.stringify(placedThere),
               `the device moved from ${placedThere} to ${vector(device.position)}`)
        settle.laidOut(test, view)
        Pixels.save(Pixels.grab(view), "explorer-cameras-calibration")
    }

    SignalSpy {
        id: refused
        target: Stores.Show.controller
        signalName: "refused"
    }

    // A width typed beyond what the layout keeps (a float) is refused and said so: the layout and
    // its markers stay, no command lands, and the field shows the width kept.
    function test_aWidthTooLargeForTheLayoutIsRefusedAndSaidSo() {
        const view = makeView()
        pickCamera(view, 1)
        const before = JSON.stringify(calibration())
        const count = fixture.undoCount()
        refused.clear()
        const field = child(view, "layoutWidth")
        type(field, "1e39")
        compare(JSON.stringify(calibration()), before)
        compare(fixture.undoCount(), count)
        compare(refused.count, 1)
        compare(refused.signalArguments[0][0], "1e+39 is too large a number")
        compare(field.valueText, device.calibrationLayout.width.toFixed(2))
    }

    // "Calibrate Agc On This Picture" gives the bounds of the camera's picture as one command, or
    // says why it could not: a camera that is no thermal one, bounds the camera has already.
    function test_calibratingTheGainOnThePictureIsOneStepOrSaysWhyNot() {
        const view = makeView()
        pickCamera(view, 2)
        const camera = device.cameras.get(2)
        const bounds = () => [camera.agcLowerBound, camera.agcUpperBound].map(v => Math.round(v * 1000))
        const button = child(view, "agcAutoButton")
        refused.clear()
        const count = fixture.undoCount()
        mouseClick(button)
        compare(fixture.undoCount(), count)
        compare(refused.count, 1)
        compare(refused.signalArguments[0][0], "Fail to calibrate agc on non thermal camera")

        rig.makeThermalCamera(1, 2)
        checkStep(() => mouseClick(button), bounds, "Auto Calibrate Camera AGC")
        compare(refused.count, 1, "nothing to say beside the step")
        mouseClick(button)
        compare(refused.count, 2)
        compare(refused.signalArguments[1][0], "The AGC bounds already fit this picture")
    }

    // When the device goes away the explorer follows it: its picture says NO SIGNAL, and the
    // network section tells that the device is tried again beside the button that stops it.
    function test_theDeviceGoneTheExplorerSaysSo() {
        const view = makeView()
        pickCamera(view, 1)
        verify(!child(view, "calibrationNoSignal").active, "a live picture")
        verify(child(view, "roiVideo").visible)
        compare(child(view, "connectionState").text, "Connected")
        compare(child(view, "disconnectButton").text, "Disconnect")

        rig.stopServing()
        tryVerify(() => !device.isConnected, 20000, "the link drops")
        verify(child(view, "calibrationNoSignal").active, "no last frame kept")
        verify(!child(view, "roiVideo").visible, "nor under the region of interest")
        verify(child(view, "connectionState").text.startsWith("Connecting ..."), child(view, "connectionState").text)
        compare(child(view, "disconnectButton").text, "Disconnect")
        settle.laidOut(test, view)
        Pixels.save(Pixels.grab(view), "explorer-cameras-device-gone")

        mouseClick(child(view, "disconnectButton"))
        compare(child(view, "connectionState").text, "Not connected")
        compare(child(view, "connectButton").text, "Connect")
    }

    // The operator's Connect asks every time, a Cancel before included; OK connects.
    function test_connectAsksAgainAfterACancel() {
        const view = makeView()
        pickCamera(view, 1)
        mouseClick(child(view, "disconnectButton"))
        compare(device.connectRequested, false)
        for (let ask = 1; ask <= 2; ++ask) {
            mouseClick(child(view, "connectButton"))
            compare(dialogs.requests.length, ask, "Connect asks")
            compare(dialogs.last().text, `Do you want to connect to device ${device.favoriteName} (127.0.0.1) ?`)
            dialogs.last().onRejected()
            compare(device.connectRequested, false)
        }
        mouseClick(child(view, "connectButton"))
        compare(dialogs.requests.length, 3)
        dialogs.last().onAccepted()
        compare(device.connectRequested, true)
        compare(child(view, "disconnectButton").text, "Disconnect")
    }

    // The region of interest dragged on the picture, the gains and the gain control: each one
    // command on the camera, undone by undo.
    function test_imageSettingsAreOneCommandEach() {
        const view = makeView()
        pickCamera(view, 2)
        const camera = device.cameras.get(2)
        const roi = child(view, "roiArea")
        checkOneCommand(() => mouseDrag(roi, roi.width * 0.2, roi.height * 0.25, roi.width * 0.5, roi.height * 0.5),
                        () => [camera.aesRoiX, camera.aesRoiY, camera.aesRoiWidth, camera.aesRoiHeight]
                                .map(v => Math.round(v * 100) / 100))
        const gains = [["redGain", "12"], ["greenGain", "20"], ["blueGain", "33"]]
        for (const [key, text] of gains)
            checkOneCommand(() => type(child(view, key), text), () => camera[key])
        // Static with its bounds, then dynamic again.
        checkOneCommand(() => type(child(view, "agcLowerBound"), "0.32"),
                        () => [camera.agcStatic, Math.round(camera.agcLowerBound * 1000)])
        Creator.setCameraAgcStatic(1, 2, 0.33, 0.38)
        verify(camera.agcStatic)
        checkOneCommand(() => mouseClick(child(view, "agcStatic")), () => camera.agcStatic)
    }

    // The mask section opens the mask editor for the picked camera; a stroke there paints it.
    function test_theMaskPageOpensForThePickedCamera() {
        const view = makeView()
        pickCamera(view, 2)
        mouseClick(child(view, "editMaskButton"))
        const screen = Stores.Station.getUserScreen(1)
        compare(screen.fullScreenView, Tesmir.FullScreenView.Mask)
        compare([screen.currentLumivexDeviceUid, screen.currentLumivexCameraUid], [1, 2])
        const camera = device.cameras.get(2)
        verify(!camera.maskValid)
        const count = fixture.undoCount()
        Creator.drawLineMask(camera.path, 0.2, 0.2, 0.6, 0.6, 8, true, 1)
        verify(camera.maskValid)
        compare(fixture.undoCount(), count + 1)
        settle.laidOut(test, view)
        tryVerify(() => child(view, "maskImage").status === Image.Ready, 5000, "the grey mask shows")
    }

    // Export then import of the device's calibration gives the calibration back.
    function test_calibrationExportThenImportRoundTrips() {
        const view = makeView()
        pickCamera(view, 1)
        Creator.setDeviceCalibrationLayoutRectangle(1, 0.5, 0.2, 0, 0.8, 0.6)
        const camera = device.cameras.get(1)
        const pointUid = camera.calibrationPoints.getAtModelId(0).uid
        Creator.setCalibrationPointPosition(1, 1, pointUid, 0.25, 0.75)
        const file = fixture.temporaryPath("calibration.json")
        mouseClick(child(view, "exportCalibrationButton"))
        dialogs.last().onAccepted(file)
        Creator.setDeviceCalibrationLayoutRectangle(1, 0, 0, 0, 3, 3)
        Creator.setCalibrationPointPosition(1, 1, pointUid, 0.5, 0.5)
        mouseClick(child(view, "importCalibrationButton"))
        dialogs.last().onAccepted(file)
        compare(device.calibrationLayout.origin, Qt.vector3d(0.5, 0.2, 0))
        fuzzyCompare(device.calibrationLayout.width, 0.8, 1e-5)
        const point = camera.calibrationPoints.get(pointUid).position
        fuzzyCompare(point.x, 0.25, 1e-5)
        fuzzyCompare(point.y, 0.75, 1e-5)
    }

    // Without admin mode the device editing is off: add, delete, connect and the network settings.
    function test_adminOffDisablesDeviceEditing() {
        const view = makeView()
        pickCamera(view, 1)
        const gated = ["addDeviceButton", "deleteDeviceButton", "disconnectButton", "deviceAddress", "devicePort"]
        for (const name of gated)
            verify(child(view, name).enabled, name + " in admin mode")
        Creator.setShowAdmin(fixture.path("Show"), false)
        verify(!Stores.Show.show.admin)
        for (const name of gated)
            verify(!enabledInView(findChild(view.pageItem, name)), name + " off without admin mode")
        verify(enabledInView(child(view, "computeButton")), "calibrating stays open")
    }

    // An address is stored only when it is an IPv4 address; a refused one is said so.
    function test_aTypedAddressIsCheckedBeforeItIsStored_data() {
        return [
            { tag: "valid", text: "192.168.1.20", stored: "192.168.1.20" },
            { tag: "octet too big", text: "192.168.1.256", stored: "127.0.0.1" },
            { tag: "a name", text: "rig.local", stored: "127.0.0.1" },
            { tag: "three parts", text: "10.0.7", stored: "127.0.0.1" },
        ]
    }
    function test_aTypedAddressIsCheckedBeforeItIsStored(data) {
        const view = makeView()
        pickCamera(view, 1)
        rig.stopStream()
        type(child(view, "deviceAddress"), data.text)
        compare(device.address, data.stored)
        compare(child(view, "addressError").visible, data.stored !== data.text)
    }

    // Calibrating a device opens the calibration dialog over its first camera, live, its first
    // point current, without a warning; a click on the picture places that point.
    function test_calibrateOpensTheDialog() {
        const view = makeView()
        Creator.setDeviceCalibrationLayoutRectangle(1, 0.5, 0.2, 0, 0.8, 0.6)
        rig.stream(33)
        Creator.calibrateLumivexDevice(device.path)
        compare(Stores.Show.currentDevice, device)
        compare(Stores.Show.currentCamera, device.cameras.get(1))
        let page = null
        tryVerify(() => (page = findChild(T.Overlay.overlay, "calibrationPage")) && page.visible && page.width > 0,
                  5000, "the dialog open")
        try {
            placeInDialog(view, page)
        } finally {
            mouseClick(findChild(T.Overlay.overlay, "closeCalibration"))
            tryVerify(() => !page.visible, 5000, "closed")
        }
    }
    function placeInDialog(view, page) {
        const camera = device.cameras.get(1)
        compare(page.currentPointUid, camera.calibrationPoints.getAtModelId(0).uid)
        const overlay = page.video.videoContentItem
        settle.laidOut(test, page)
        mouseClick(overlay, overlay.width * 0.3, overlay.height * 0.4)
        fuzzyCompare(camera.calibrationPoints.getAtModelId(0).position.x, 0.3, 0.02)
        compare(page.currentPointUid, camera.calibrationPoints.getAtModelId(1).uid)
        mouseClick(overlay, overlay.width * 0.7, overlay.height * 0.4)
        settle.laidOut(test, page)
        // Over the page's device list, beside the picture: the dialog's own colour, nothing of the
        // page through it.
        const beside = page.mapToItem(test.parent, 8, 8)
        const card = findChild(view, "camera1")
        verify(card.contains(card.mapFromItem(test.parent, beside.x, beside.y)), "a camera's card behind the dialog")
        tryVerify(() => Pixels.near(Pixels.at(Pixels.grab(test.parent), beside.x, beside.y),
                                    Stores.Theme.dialogColor, 2), 5000, "the dialog is opaque")
        const middle = page.video.mapToItem(test.parent, page.video.width / 2, page.video.height / 2)
        tryVerify(() => !Pixels.near(Pixels.at(Pixels.grab(test.parent), middle.x, middle.y), "black", 40),
                  5000, "the live picture shows in the dialog")
        Pixels.save(Pixels.grab(test.parent), "calibration-dialog")
    }

    // A camera given another id, as the inspector does, is no longer the one the device's frames
    // are for: the page follows it and says NO SIGNAL, while the other camera stays live.
    function test_aCameraGivenAnotherIdSaysNoSignalWhereItIsShown() {
        const view = makeView()
        pickCamera(view, 1)
        const camera = device.cameras.get(1)
        verify(!child(view, "calibrationNoSignal").active, "a live picture")

        verify(device.cameras.move({ from: 1, to: 5 }))
        compare(camera.cameraId, 5)
        compare(page(view).calibrationPage.camera, camera, "the page follows the camera")
        verify(child(view, "calibrationNoSignal").active, "no last frame kept")
        verify(!camera.isConnected)
        verify(rig.sendFrame(1, 2))
        verify(rig.sendFrame(2, 2))
        tryVerify(() => device.cameras.get(2).frameValid, 20000, "the other camera's picture arrives")
        verify(!camera.frameValid, "the device's frames for id 1 reach no camera")
        verify(child(view, "calibrationNoSignal").active)
    }

    // The device still has its camera at the id given away and reports on it: the camera that
    // comes back there is the device's, named and sized as at the connection, and picking it
    // shows it, its picture filling the view without a line about its size.
    function test_theCameraTheDeviceBringsBackAtAGivenAwayIdIsWholeAndPicked() {
        const view = makeView()
        pickCamera(view, 1)
        const moved = device.cameras.get(1)
        verify(device.cameras.move({ from: 1, to: 5 }))
        rig.reportRate(1, 25)
        tryVerify(() => !!device.cameras.get(1), 20000, "the device's camera 1 back")
        const back = device.cameras.get(1)
        compare([back.name, back.width, back.height], ["Lens 1", 64, 48])
        compare(page(view).calibrationPage.camera, moved, "the page follows the moved camera")

        mouseClick(child(view, "camera1"))
        compare(state.cameraUid, 1)
        compare(page(view).calibrationPage.camera, back, "the camera picked is shown")
        verify(child(view, "camera1").highlighted)
        verify(!child(view, "camera5").highlighted)
        verify(rig.sendFrame(1, 3))
        tryVerify(() => back.frameValid && !child(view, "calibrationNoSignal").active, 20000, "its picture")
        mouseClick(child(view, "camera5"))
        compare(page(view).calibrationPage.camera, moved, "and the moved one again")
    }
}
