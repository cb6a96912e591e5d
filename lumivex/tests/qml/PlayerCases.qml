import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex
import Lumivex.Icons 1.0 as Icons
import Lumivex.Player 1.0 as LP

// The transport controls over a stand-in player whose state each case sets, and the whole panel
// over the library's own player opening a record.
TestCase {
    id: test
    name: "Player"
    when: windowShown
    width: 600
    height: 400
    visible: true

    Services { id: services }

    Component { id: fakePlayer; FakePlayer {} }
    Component { id: rowComponent; LP.ButtonRow {} }
    Component { id: timeComponent; LP.Time {} }
    Component { id: sliderComponent; LP.Slider { width: 400 } }
    Component { id: controlComponent; LP.Control { width: 500 } }
    Component { id: realPlayer; Lumivex.Player {} }
    Component {
        id: deviceComponent
        Lumivex.Device {}
    }

    function init() { services.install() }
    function cleanup() { services.uninstall() }

    function player(state) {
        return createTemporaryObject(fakePlayer, test, state)
    }

    function button(row, name) {
        const found = findChild(row, name)
        verify(found, name)
        return found
    }

    // Every drawing the panels name is in the library's resources, a 24 x 24 picture.
    function test_drawingsLoad() {
        const names = ["play", "pause", "loop", "menu", "backward", "forward", "previous", "next", "backwardPlay",
            "forwardPlay", "image", "photoMode", "videoMode", "videoOn", "videoOff", "videoFile", "record", "stop",
            "exportFile", "speedFast", "speedNormal", "speedSlow"]
        for (const name of names) {
            const image = createTemporaryQmlObject("import QtQuick 2.15; Image {}", test)
            image.source = Icons.Manager[name]
            tryCompare(image, "status", Image.Ready, 1000, name)
            compare([image.implicitWidth, image.implicitHeight], [24, 24], name)
        }
    }

    function test_timeText_data() {
        return [
            { tag: "no player", state: null, text: "--:--:---/--:--:---", enabled: false },
            { tag: "open, no record time", state: { duration: 0 }, text: "--:--:---/--:--:---", enabled: true },
            { tag: "start", state: { duration: 62003 }, text: "00:00.000/01:02.003", enabled: true },
            { tag: "an hour", state: { duration: 3600000, position: 59999 }, text: "00:59.999/1:00:00.000",
              enabled: true },
            { tag: "closed", state: { isOpen: false, duration: 0 }, text: "--:--:---/--:--:---", enabled: false },
        ]
    }

    function test_timeText(data) {
        const time = createTemporaryObject(timeComponent, test, { player: data.state ? player(data.state) : null })
        compare(time.text, data.text)
        compare(time.enabled, data.enabled)
    }

    function test_withoutPlayerEveryButtonIsOff() {
        const row = createTemporaryObject(rowComponent, test)
        compare(row.children.length, 7)
        for (let i = 0; i < row.children.length; ++i)
            verify(!row.children[i].enabled, row.children[i].objectName)
    }

    // Where each button seeks, and when it is off: in `state`, `button` goes to `seek`, or is off
    // when `seek` is undefined.
    function test_seekTargets_data() {
        const paused = { duration: 1000, period: 40 }
        return [
            { tag: "back two entries", state: { duration: 1000, period: 40, position: 100 }, button: "backwardButton",
              seek: 20 },
            { tag: "back to the start", state: { duration: 1000, period: 40, position: 60 }, button: "backwardButton",
              seek: 0 },
            { tag: "back at the start", state: { duration: 1000, period: 40, position: 0 }, button: "backwardButton" },
            { tag: "back without record time", state: { duration: 0, position: 10 }, button: "backwardButton" },
            { tag: "back while playing", state: { duration: 1000, period: 40, position: 100, isPlaying: true },
              button: "backwardButton" },
            { tag: "on two entries", state: { duration: 1000, period: 40, position: 900 }, button: "forwardButton",
              seek: 980 },
            { tag: "on to the end", state: { duration: 1000, period: 40, position: 950 }, button: "forwardButton",
              seek: 1000 },
            { tag: "on with no entry ahead", state: { duration: 1000, period: 40, position: 970 },
              button: "forwardButton" },
            { tag: "on while playing", state: { duration: 1000, period: 40, position: 0, isPlaying: true },
              button: "forwardButton" },
            { tag: "previous", state: { duration: 1000, period: 40, position: 500, isPlaying: true },
              button: "previousButton", seek: 0 },
            { tag: "next", state: { duration: 1000, period: 40, position: 500 }, button: "nextButton", seek: 1000 },
        ]
    }

    function test_seekTargets(data) {
        const fake = player(data.state)
        const row = createTemporaryObject(rowComponent, test, { player: fake })
        const target = button(row, data.button)
        compare(target.enabled, data.seek !== undefined)
        mouseClick(target)
        compare(fake.seeks.map(seek => seek[0]), data.seek !== undefined ? [data.seek] : [])
    }

    function test_playLoopAndDirection() {
        const fake = player({ duration: 1000, period: 40 })
        const row = createTemporaryObject(rowComponent, test, { player: fake })
        const play = button(row, "playButton")
        compare(String(play.icon.source), Icons.Manager.play)
        mouseClick(play)
        verify(fake.isPlaying)
        compare(String(play.icon.source), Icons.Manager.pause)
        mouseClick(play)
        verify(!fake.isPlaying)

        const loop = button(row, "loopButton")
        mouseClick(loop)
        verify(fake.loop)
        fake.loop = false
        verify(!loop.checked, "the button follows the player")

        const direction = button(row, "directionButton")
        compare(String(direction.icon.source), Icons.Manager.forwardPlay)
        mouseClick(direction)
        verify(fake.backwardPlay)
        verify(direction.highlighted)
        compare(String(direction.icon.source), Icons.Manager.backwardPlay)
    }

    // Holding the handle pauses a playing player and resumes it on release; each move seeks with a
    // frame of every camera, the first and last percent exactly to the ends.
    function test_sliderHoldAndSeek() {
        const fake = player({ duration: 1000, period: 10, position: 500, isPlaying: true })
        const slider = createTemporaryObject(sliderComponent, test, { player: fake })
        compare(slider.value, 500)
        const y = slider.height / 2
        mousePress(slider, slider.width / 2, y)
        verify(!fake.isPlaying, "held: paused")
        verify(slider.shouldRestorePlay)
        mouseMove(slider, slider.width / 4, y)
        mouseMove(slider, slider.width - 1, y)
        mouseRelease(slider, slider.width - 1, y)
        verify(fake.isPlaying, "released: playing again")
        verify(fake.seeks.length >= 2, JSON.stringify(fake.seeks))
        for (const seek of fake.seeks)
            verify(seek[1], "each seek asks for a complete frame")
        verify(!fake.tryFetchCompleteFrame)
        compare(fake.seeks[fake.seeks.length - 1][0], 1000)
        fake.position = 250
        compare(slider.value, 250, "the value follows the player again")

        fake.isPlaying = false
        fake.seeks = []
        mousePress(slider, 1, y)
        mouseMove(slider, 0, y)
        mouseRelease(slider, 0, y)
        verify(!fake.isPlaying, "held while paused: stays paused")
        compare(fake.seeks[fake.seeks.length - 1][0], 0)
    }

    function test_controlKeysAndSpeed() {
        const fake = player({ duration: 1000, period: 10, position: 500 })
        const control = createTemporaryObject(controlComponent, test, { player: fake })
        control.forceActiveFocus()
        keyClick(Qt.Key_Right)
        compare(fake.nextFrames, 1)
        keyClick(Qt.Key_Left)
        compare(fake.seeks.map(seek => seek[0]), [480], "two steps back")
        control.enabledKeys = false
        keyClick(Qt.Key_Right)
        compare(fake.nextFrames, 1)

        mouseClick(findChild(control, "advancedMenuButton"))
        const menu = findChild(control, "advancedMenu")
        tryVerify(() => menu.opened)
        const fast = findChild(menu, "speed2")
        verify(fast)
        verify(findChild(menu, "speed1").checked)
        fast.triggered()
        compare(fake.speed, 2)
        verify(fast.checked)
        verify(!findChild(menu, "speed1").checked)
        menu.close()
    }

    // The panel over the library's player: the record chosen opens, the time shows it, and the
    // export dialog offers the device's cameras.
    function test_controlOpensARecordAndExports() {
        const played = createTemporaryObject(realPlayer, test)
        const device = createTemporaryObject(deviceComponent, test)
        device.cameras.append({})
        device.cameras.append({})
        const control = createTemporaryObject(controlComponent, test, { player: played, device: device })
        const time = findChild(control, "playerTime")
        compare(time.text, "--:--:---/--:--:---")

        mouseClick(findChild(control, "sourceButton"))
        const choice = services.last("open")
        compare(choice.title, "Choose a record file")
        compare(choice.nameFilters, ["Record files (*.lumivex *.json)", "Lumivex files (*.lumivex)",
            "BrelCam files (*.json)"])
        const record = rig.writeRecord("take.lumivex")
        choice.onAccepted(record)
        compare(played.source, record)
        tryVerify(() => played.isOpen && played.duration === 100, 5000)
        compare(time.text, "00:00.000/00:00.100")
        compare(findChild(control, "sourceButton").text, "take.lumivex")

        mouseClick(findChild(control, "advancedMenuButton"))
        const menu = findChild(control, "advancedMenu")
        tryVerify(() => menu.opened)
        findChild(menu, "exportToPng").triggered()
        menu.close()
        const dialog = services.lastDialog
        verify(dialog)
        compare(dialog.title, "Export Cameras to PNG")
        compare(dialog.cameraIds, [1, 2], "every camera at first")
        const all = findChild(dialog.contentItem, "allCameras")
        compare(all.checkState, Qt.Checked)
        findChild(dialog.contentItem, "exportCamera2").checked = false
        compare(all.checkState, Qt.PartiallyChecked)
        compare(dialog.cameraIds, [1])
        compare(findChild(dialog.contentItem, "exportPeriod").secondaryText, "All")
        compare(findChild(dialog.contentItem, "exportDuration").secondaryText, "00:00.000 | 00:00.100")
        findChild(dialog.contentItem, "dynamicAgc").checked = true
        verify(findChild(dialog.contentItem, "force8Bits").checked, "Force 8 bits follows Dynamic Agc")

        const requested = signalSpy.createObject(test, { target: dialog, signalName: "exportRequested" })
        dialog.accept()
        compare(requested.count, 1)
        const settings = requested.signalArguments[0][0]
        compare(settings.cameraIds, [1])
        compare([settings.period, settings.from, settings.to], [0, 0, 100])
        verify(settings.dynamicAgc && settings.force8Bits)
        // The recorder exports older records only: this one is refused.
        compare(services.messages, ["Fail to export to " + record.substring(0, record.lastIndexOf("/"))])
        requested.destroy()
    }

    Component { id: signalSpy; SignalSpy {} }
}
