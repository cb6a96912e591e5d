import QtQuick 2.15
import QtTest 1.2
import TesmirTesting 1.0
import Lumivex 1.0 as Lumivex
import Lumivex.Debug 1.0 as LD
import "../qml" as Shared

// The device player's panel over a device whose two cameras were recorded by the library's own
// recorder: the record chosen plays back into the device's cameras, in place of the pictures they
// showed; a record of another device says so.
TestCase {
    id: test
    name: "DevicePlayer"
    when: windowShown
    width: 640
    height: 800
    visible: true

    readonly property real start: 1700000000000

    Shared.Services { id: services }

    Component { id: listComponent; Lumivex.DeviceList {} }
    Component { id: recorderComponent; Lumivex.DeviceRecorder {} }
    Component {
        id: playerComponent
        Column {
            property alias panel: panel
            property alias video: video
            width: 640
            LD.DevicePlayer { id: panel; width: parent.width; expanded: true }
            LD.DeviceVideo { id: video; width: parent.width; expanded: true }
        }
    }
    Component { id: devicePanelComponent; LD.Device { width: 640; expanded: true } }

    function init() { services.install() }
    function cleanup() { services.uninstall() }

    // A device of a list, with a master camera 1 and a camera 2 of 32 x 24 pixels.
    function makeDevice() {
        const list = createTemporaryObject(listComponent, test)
        const device = list.append({})
        rig.describeDevice(device, "bench")
        device.serial = "LVX-12"
        const cameras = [device.cameras.append({}), device.cameras.append({})]
        rig.describeCamera(cameras[0], "left", 32, 24, true)
        rig.describeCamera(cameras[1], "right", 32, 24, false)
        return { list: list, device: device, cameras: cameras }
    }

    // Three whole device frames of the cameras at the levels given, 40 ms apart, recorded by the
    // library's recorder: the record's path.
    function record(rigged, levels) {
        const recorder = createTemporaryObject(recorderComponent, test,
            { device: rigged.device, destination: rig.newFolder() })
        verify(recorder.record())
        for (let i = 0; i < 3; ++i) {
            rig.showFrame(rigged.cameras[1], levels[1], start + 40 * i)
            rig.showFrame(rigged.cameras[0], levels[0], start + 40 * i)
        }
        verify(recorder.stop())
        compare(rig.readRecord(recorder.fullPath).frames, [1, 2, 1, 2, 1, 2])
        return recorder.fullPath
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function grey(level) { return Qt.rgba(level / 255, level / 255, level / 255, 1) }

    function waitForLevel(item, level) {
        tryVerify(() => {
            const image = Pixels.grab(item)
            return Pixels.near(Pixels.at(image, Pixels.width(image) / 2, Pixels.height(image) / 2), grey(level), 3)
        }, 5000, `${item.objectName} shows grey ${level}`)
    }

    function test_playsARecordIntoTheDevicesCameras() {
        const rigged = makeDevice()
        const path = record(rigged, [80, 160])
        const shown = createTemporaryObject(playerComponent, test)
        shown.panel.object = rigged.device
        shown.video.object = rigged.device
        rig.showFrame(rigged.cameras[1], 20, start + 1000)
        rig.showFrame(rigged.cameras[0], 20, start + 1000)
        waitForLevel(part(shown.video, "deviceVideoOutput1"), 20)

        const control = part(shown.panel, "playerControl")
        compare(control.player, shown.panel.player)
        compare(control.device, rigged.device, "the export offers the device's cameras")
        mouseClick(part(control, "sourceButton"))
        services.last("open").onAccepted(path)
        const player = shown.panel.player
        tryVerify(() => player.isOpen && player.duration === 80, 5000)
        compare(part(control, "playerTime").text, "00:00.000/00:00.080")
        verify(!part(shown.panel, "notThisDevice").visible)

        mouseClick(part(control, "playButton"))
        verify(player.isPlaying)
        waitForLevel(part(shown.video, "deviceVideoOutput1"), 80)
        waitForLevel(part(shown.video, "deviceVideoOutput2"), 160)
        tryCompare(player, "isPlaying", false, 5000, "played to its end")
        compare(player.position, 0, "rewound at the end")
        compare(rigged.list.count, 1, "no device added")
        compare(rigged.device.cameras.count, 2)
        Pixels.save(Pixels.grab(shown), "lumivex-device-player")
    }

    // A record of another device plays nothing into this one, and the panel says so.
    function test_aRecordOfAnotherDeviceIsToldApart() {
        const other = makeDevice()
        other.device.serial = "LVX-99"
        const path = record(other, [80, 160])
        const rigged = makeDevice()
        const shown = createTemporaryObject(playerComponent, test)
        shown.panel.object = rigged.device
        const player = shown.panel.player
        verify(player.open(path))
        tryVerify(() => player.isOpen)
        verify(part(shown.panel, "notThisDevice").visible)
        verify(player.play())
        tryCompare(player, "isPlaying", false, 5000, "played to its end")
        verify(!rigged.device.cameras.get(1).frameValid)
    }

    // In a panel narrower than its buttons the controls shrink as a whole: every button shows.
    function test_aNarrowPanelShowsEveryButton_data() {
        return [{ tag: "wide", width: 600 }, { tag: "narrow", width: 240 }]
    }

    function test_aNarrowPanelShowsEveryButton(data) {
        const shown = createTemporaryObject(playerComponent, test, { width: data.width })
        const control = part(shown.panel, "playerControl")
        waitForItemPolished(control)
        compare(control.scale < 1, data.width < control.implicitWidth, "shrunk only where it does not fit")
        for (const name of ["loopButton", "directionButton", "sourceButton", "advancedMenuButton"]) {
            const button = part(control, name)
            const left = button.mapToItem(shown.panel, 0, 0)
            const right = button.mapToItem(shown.panel, button.width, button.height)
            verify(left.x >= 0 && right.x <= shown.panel.width, `${name} within the panel: ${left.x}..${right.x}`)
        }
    }

    // The device inspector holds the player of its device.
    function test_theInspectorHoldsThePlayer() {
        const rigged = makeDevice()
        const panel = createTemporaryObject(devicePanelComponent, test, { object: rigged.device })
        tryVerify(() => findChild(panel, "devicePlayer") !== null)
        compare(part(panel, "devicePlayer").object, rigged.device)
    }

    // Folding the panel keeps its record playing into the device.
    function test_foldingKeepsTheRecordPlaying() {
        const rigged = makeDevice()
        const path = record(rigged, [80, 160])
        const shown = createTemporaryObject(playerComponent, test)
        shown.panel.object = rigged.device
        shown.video.object = rigged.device
        const player = shown.panel.player
        verify(player.open(path))
        tryVerify(() => player.isOpen)
        shown.panel.expanded = false
        tryVerify(() => findChild(shown.panel, "playerControl") === null)
        verify(player.play())
        waitForLevel(part(shown.video, "deviceVideoOutput2"), 160)
    }
}
