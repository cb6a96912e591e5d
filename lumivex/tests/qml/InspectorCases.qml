import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Lumivex 1.0 as Lumivex
import Lumivex.Debug 1.0 as LD
import NetTcp 1.0 as NetTcp

// The device and camera inspectors over live objects of the library: what they show, what they
// change on the object, and the dialogs and messages of their operations.
TestCase {
    id: test
    name: "Inspectors"
    when: windowShown
    width: 600
    height: 800
    visible: true

    Services { id: services }

    Component { id: deviceComponent; Lumivex.Device {} }
    Component { id: devicePanelComponent; LD.Device { width: test.width } }
    Component { id: cameraPanelComponent; LD.Camera { width: test.width } }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: socketComponent; NetTcp.Socket {} }

    function init() { services.install() }
    function cleanup() { services.uninstall() }

    // A device of two cameras and one stereo pair, named as a LAN device names itself.
    function makeDevice() {
        const device = createTemporaryObject(deviceComponent, test)
        rig.setState(device, { name: "<b>Rig</b> left", deviceModel: 3, temperature: 41.26, bandwidth: 2048 })
        device.serial = "LVX-7"
        device.cameras.append({})
        device.cameras.append({})
        const pair = device.fundamentalStereoMatrices.append({})
        pair.leftId = 1
        pair.rightId = 2
        return device
    }

    function open(component, object) {
        const panel = createTemporaryObject(component, test, { object: object, expanded: true })
        tryVerify(() => panel.children.length > 0 && findChild(panel, "isRunning") !== null)
        return panel
    }

    function part(panel, name) {
        const found = findChild(panel, name)
        verify(found, name)
        return found
    }

    function test_withoutObject_data() {
        return [
            { tag: "device", component: devicePanelComponent, title: "Device null" },
            { tag: "camera", component: cameraPanelComponent, title: "Camera null" },
        ]
    }

    function test_withoutObject(data) {
        const panel = open(data.component, null)
        compare(panel.title, data.title)
        compare(part(panel, "isRunning").text, "isRunning : false")
        verify(!part(panel, "connectionButton").enabled)
    }

    function test_deviceShowsItsState() {
        const device = makeDevice()
        const panel = open(devicePanelComponent, device)
        compare(panel.title, "<b>Rig</b> left")
        compare(part(panel, "debugObjectTitle").textFormat, Text.PlainText, "a name from the network is plain text")
        compare(part(panel, "temperature").text, "temperature : 41.3 °C")
        compare(part(panel, "serial").text, "serial : LVX-7")
        compare(part(panel, "model").text, "model : Lumivex Pro")
        compare(part(panel, "bandwidth").text, "bandwidth: 2 KB/s")
        verify(!part(panel, "lostFrames").visible)
        rig.setState(device, { lostFrames: 3, isRunning: true })
        verify(part(panel, "lostFrames").visible)
        compare(part(panel, "lostFrames").text, "Frame Lost : 3")
        compare(part(panel, "isRunning").text, "isRunning : true")
        verify(Qt.colorEqual(part(panel, "isRunning").color, C.Style.green))
        compare(part(panel, "stereoPair").text, "left : 1, right : 2, matrix: QMatrix3x3(0, 0, 0; 0, 0, 0; 0, 0, 0), "
            + "t_vec: QVector3D(0, 0, 0), r_vec: QVector3D(0, 0, 0)")
        tryVerify(() => findChild(panel, "camera1") !== null && findChild(panel, "camera2") !== null)
        compare(part(panel, "connectionButton").text, "Disconnect")
        Pixels.save(Pixels.grab(panel), "lumivex-device-inspector")
    }

    function test_deviceEdits() {
        const device = makeDevice()
        const panel = open(devicePanelComponent, device)

        mouseClick(part(panel, "userNameButton"))
        const userName = services.last("text")
        compare([userName.title, userName.textTitle], ["Enter user Name", "Name"])
        verify(userName.selectAllText)
        userName.onAccepted("stage left", true)
        compare(device.userName, "stage left")
        compare(part(panel, "userNameButton").text, "userName stage left")

        mouseClick(part(panel, "addressButton"))
        const address = services.last("text")
        compare([address.title, address.textTitle, address.errorText], ["Enter Ip Address", "Ip", "Not an ipv4 address"])
        address.onAccepted("10.0.0.300", false)
        compare(services.messages, ["10.0.0.300 isn't an ipv4 address"])
        compare(device.address, "")
        address.onAccepted("10.0.0.9", true)
        compare(device.address, "10.0.0.9")
        verify(device.connectRequested)
        address.onAccepted("", false)
        compare(device.address, "", "an empty address is taken")
        verify(!device.connectRequested)

        mouseClick(part(panel, "portButton"))
        const port = services.last("text")
        compare([port.title, port.textTitle, port.helperText], ["Enter Bind Listening port", "Listening port",
            "Between 0 and 65535"])
        port.onAccepted("9200", true)
        compare(device.port, 9200)

        mouseClick(part(panel, "enableVorn"))
        verify(!device.enableVorn)
        device.enableVorn = true
        verify(part(panel, "enableVorn").checked, "the switch follows the device")

        mouseClick(part(panel, "connectionButton"))
        verify(device.isRunning)
        compare(part(panel, "connectionButton").text, "Disconnect")
        mouseClick(part(panel, "connectionButton"))
        verify(!device.isRunning)
        compare(part(panel, "connectionButton").text, "Connect To Lumivex")
    }

    function test_shuttersNeedTheOperatorsWord() {
        const device = makeDevice()
        const panel = open(devicePanelComponent, device)
        const spy = signal => createTemporaryObject(spyComponent, test, { target: device, signalName: signal })
        const opened = spy("openHardwareShutterRequested")
        const closed = spy("closeHardwareShutterRequested")
        mouseClick(part(panel, "openShutters"))
        compare(opened.count, 1)
        const close = part(panel, "closeShutters")
        verify(!close.enabled)
        mouseClick(close)
        compare(closed.count, 0)
        mouseClick(part(panel, "knowWhatIDo"))
        verify(close.enabled)
        mouseClick(close)
        compare(closed.count, 1)
    }

    // The streaming connection shows in the TCP library's socket panel, which follows the socket.
    function test_deviceShowsItsStreamingSocket() {
        const panel = open(devicePanelComponent, makeDevice())
        const socketPanel = part(panel, "streamingSocket")
        compare(socketPanel.title, "Socket null")
        const socket = createTemporaryObject(socketComponent, test, { peerAddress: "10.0.0.9" })
        panel.streamingSocket = socket
        compare(socketPanel.object, socket)
        verify(socketPanel.title !== "Socket null")
        socketPanel.expanded = true
        tryVerify(() => findChild(socketPanel, "socketError") !== null)
        const content = findChild(socketPanel, "socketError").parent
        compare(content.object, socket)
        verify(textsUnder(content).includes("peerAddress : 10.0.0.9"), JSON.stringify(textsUnder(content)))
        socket.peerAddress = "10.0.0.10"
        verify(textsUnder(content).includes("peerAddress : 10.0.0.10"))
    }

    function textsUnder(item) {
        let texts = item.text !== undefined ? [String(item.text)] : []
        for (let i = 0; i < item.children.length; ++i)
            texts = texts.concat(textsUnder(item.children[i]))
        return texts
    }

    function test_camerasAddedAndDeleted() {
        const device = makeDevice()
        const panel = open(devicePanelComponent, device)
        mouseClick(part(panel, "addCamera"))
        compare(device.cameras.count, 3)
        tryVerify(() => findChild(panel, "camera3") !== null)
        mouseClick(part(panel, "deleteAllCameras"))
        const confirm = services.last("dialog")
        compare([confirm.title, confirm.text], ["Delete All Cameras",
            "Are you sure you want to delete all cameras from device ?"])
        compare(device.cameras.count, 3, "nothing before the answer")
        confirm.onAccepted()
        compare(device.cameras.count, 0)
    }

    // Export then import through files: the texts of success and of each failure.
    function test_hierarchyFiles() {
        const device = makeDevice()
        const panel = open(devicePanelComponent, device)
        const path = rig.temporaryPath("rig.json")
        mouseClick(part(panel, "exportConfig"))
        const save = services.last("save")
        compare(save.title, "Export Lumivex")
        compare(save.nameFilters, ["Json files (*.json)", "Text files (*.txt)"])
        save.onAccepted(path)
        compare(services.messages, ["Success export Device"])

        device.cameras.clear()
        mouseClick(part(panel, "importConfig"))
        const load = services.last("open")
        compare(load.title, "Import Lumivex")
        load.onAccepted(path)
        compare(services.messages[1], "Success import Device")
        compare(device.cameras.count, 2, "the cameras come back from the file")

        load.onAccepted(rig.temporaryPath("missing.json"))
        verify(services.messages[2].startsWith("Fail to open " + rig.temporaryPath("missing.json") + " : "),
            services.messages[2])

        mouseClick(part(panel, "importOneCamera"))
        const oneCamera = services.last("open")
        compare(oneCamera.title, "Import Camera")
        const broken = rig.writeText("broken.json", "{ not json")
        oneCamera.onAccepted(broken)
        compare(services.messages[3], "Error Import " + broken + " : " + device.jsonError)
        verify(device.jsonError !== "")
        save.onAccepted(rig.temporaryPath("no/such/folder/rig.json"))
        verify(services.messages[4].startsWith("Fail to open "), services.messages[4])
    }

    function test_cameraShowsItsState() {
        const device = makeDevice()
        const camera = device.cameras.get(1)
        rig.setState(camera, { name: "left eye", isConnected: true, measuredFps: 29.971, bandwidth: 3 * 1024 * 1024,
            width: 640, height: 512 })
        const panel = open(cameraPanelComponent, camera)
        compare(panel.title, "left eye")
        compare(part(panel, "isConnected").text, "isConnected : true")
        compare(part(panel, "fps").text, "fps : 29.97 Hz")
        compare(part(panel, "bandwidth").text, "bandwidth : 3 MB/s")
        compare(part(panel, "cameraId").text, "cameraId : 1")
        Pixels.save(Pixels.grab(panel), "lumivex-camera-inspector")
    }

    // Which sub-panels show: by what the camera offers.
    function test_subPanels_data() {
        return [
            { tag: "plain", state: {}, shown: ["Info", "IO", "Network", "Region of interest", "Intrinsic", "Extrinsic"],
              hidden: ["Camera", "Gain", "LogMode", "Agc"] },
            { tag: "thermal", state: { type: Lumivex.CameraType.Thermal }, shown: ["Agc"], hidden: ["Gain"] },
            { tag: "controls", state: { fpsAvailable: true }, shown: ["Camera"], hidden: ["Agc"] },
            { tag: "gain", state: { redGainAvailable: true }, shown: ["Gain"], hidden: ["LogMode"] },
            { tag: "log mode", logMode: true, state: {}, shown: ["LogMode"], hidden: ["Camera"] },
        ]
    }

    function test_subPanels(data) {
        const device = makeDevice()
        const camera = device.cameras.get(1)
        rig.setState(camera, data.state)
        camera.logModeAvailable = !!data.logMode
        const panel = open(cameraPanelComponent, camera)
        const titled = {}
        for (const item of findPanels(panel))
            titled[item.title] = item.visible
        for (const title of data.shown)
            verify(titled[title] === true, title + " " + JSON.stringify(titled))
        for (const title of data.hidden)
            verify(titled[title] === false, title + " " + JSON.stringify(titled))
    }

    function findPanels(item) {
        let found = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.title !== undefined && child.content !== undefined)
                found.push(child)
            found = found.concat(findPanels(child))
        }
        return found
    }

    function subPanel(panel, title) {
        const found = findPanels(panel).filter(item => item.title === title)[0]
        verify(found, title)
        found.expanded = true
        return found
    }

    function test_cameraEdits() {
        const device = makeDevice()
        const camera = device.cameras.get(1)
        rig.setState(camera, { masterGainAvailable: true, gainBoostAvailable: true, globalShutterAvailable: true,
            width: 640, height: 480 })
        camera.aesRoiWidth = 0.5
        camera.aesRoiHeight = 0.5
        const panel = open(cameraPanelComponent, camera)

        const driver = part(panel, "driverChoice")
        compare(driver.displayText, "None")
        for (const round of [1, 2]) {
            driver.popup.open()
            tryVerify(() => driver.popup.opened && findChild(driver.popup.contentItem, "driver2") !== null)
            verify(!findChild(driver.popup.contentItem, "driver3").enabled, "a kind without driver cannot be chosen")
            mouseClick(findChild(driver.popup.contentItem, "driver2"))
            tryVerify(() => !driver.popup.visible)
            compare(camera.driver, Lumivex.CameraDriver.Streamed)
            compare(driver.displayText, "Streamed")
            compare(services.messages, ["Set camera driver to Streamed"], "the driver it has: nothing more")
        }

        mouseClick(part(panel, "assignCameraId"))
        const id = services.last("text")
        compare([id.title, id.textTitle, id.helperText], ["Enter Camera Id", "Camera Id", "Between 1 and 254"])
        id.onAccepted("7", true)
        compare(camera.cameraId, 1, "a camera's id is its place in its device")
        compare(services.messages[1], "Fail to assign camera id 7")

        const gain = subPanel(panel, "Gain")
        tryVerify(() => findChild(gain, "masterGain") !== null)
        verify(findChild(gain, "gainBoost").enabled)
        camera.logModeAvailable = true
        camera.logModeManual = true
        verify(!findChild(gain, "gainBoost").enabled, "a manual log mode takes the boost")
        verify(!findChild(gain, "masterGain").visible, "and the master gain")

        const io = subPanel(panel, "IO")
        tryVerify(() => findChild(io, "shutterMode" + Lumivex.CameraShutterMode.Global) !== null)
        const rolling = findChild(io, "shutterMode" + Lumivex.CameraShutterMode.Rolling)
        verify(!rolling.enabled)
        mouseClick(findChild(io, "shutterMode" + Lumivex.CameraShutterMode.Global))
        compare(camera.shutterMode, Lumivex.CameraShutterMode.Global)

        const roi = subPanel(panel, "Region of interest")
        tryVerify(() => findChild(roi, "roiPixels") !== null)
        compare(findChild(roi, "roiPixels").text, "x: 0 y: 0 width: 320 height: 240")
        const handler = findChild(roi, "roiHandler")
        // The sub-panel just opened: the columns above the handler place it when polished.
        for (let above = handler; above; above = above.parent)
            waitForItemPolished(above)
        mouseDrag(handler, handler.width / 4, handler.height / 4, handler.width / 4, handler.height / 4)
        verify(camera.aesRoiX > 0.1 && camera.aesRoiY > 0.1, "a drag inside moves the region")
        compare([camera.aesRoiWidth, camera.aesRoiHeight], [0.5, 0.5])
    }

    // Embedded with an editor, the panels hand it the edits of the keys it takes, once a slider is
    // let go, and write the others to the camera as before.
    function test_anEditorTakesItsKeys() {
        const device = makeDevice()
        const camera = device.cameras.get(1)
        rig.setState(camera, { masterGainAvailable: true, redGainAvailable: true, gainBoostAvailable: true })
        const edits = []
        const editor = { takes: key => ["redGain", "gainBoost"].includes(key),
                         edit: (object, key, value) => edits.push([object === camera, key, value]) }
        const panel = createTemporaryObject(cameraPanelComponent, test, { object: camera, expanded: true, editor: editor })
        tryVerify(() => panel.children.length > 0 && findChild(panel, "isRunning") !== null)
        const gain = subPanel(panel, "Gain")
        tryVerify(() => findChild(gain, "redGain") !== null && findChild(gain, "masterGain") !== null)
        for (let above = findChild(gain, "redGain"); above; above = above.parent)
            waitForItemPolished(above)
        const red = findChild(gain, "redGain")
        mouseDrag(red, red.width * 0.2, red.height / 2, red.width * 0.4, 0)
        compare(camera.redGain, 1, "the camera keeps its gain")
        compare(edits.length, 1, "one edit for the whole drag")
        compare(edits[0].slice(0, 2), [true, "redGain"])
        verify(edits[0][2] > 1)
        mouseClick(findChild(gain, "gainBoost"))
        compare(edits[1], [true, "gainBoost", true])
        verify(!camera.gainBoost)
        const master = findChild(gain, "masterGain")
        mouseDrag(master, master.width * 0.2, master.height / 2, master.width * 0.4, 0)
        verify(camera.masterGain > 0, "a key it does not take goes to the camera")
        compare(edits.length, 2)
    }

    function test_updateBar() {
        const device = makeDevice()
        const camera = device.cameras.get(1)
        const panel = open(cameraPanelComponent, camera)
        const bar = part(panel, "updateProgress")
        verify(!bar.parent.visible)
        rig.setState(camera, { isUpdating: true, updateRequiredTime: 200, updateProgressTime: 50 })
        verify(bar.parent.visible)
        compare(bar.value, 0.25)
    }
}
