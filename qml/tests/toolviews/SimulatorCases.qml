import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Simulator 1.0 as Simulator
import "../shared"

// The simulator view over the fixture show and a player engine replaying a generated record:
// the banner through every state of the player, the playback file and the two switches as
// undoable edits, and the transport on the application's player interface.
TestCase {
    id: test
    name: "Simulator"
    when: windowShown
    width: 500
    height: 600
    visible: true

    Settle { id: settle }
    Item {
        id: dialogs
        property var requests: []
        function showOpenFileDialog(settings) { requests = requests.concat([settings]) }
    }

    // The view on the background of an area, as a page shows it.
    Component {
        id: viewComponent
        Rectangle {
            width: test.width
            height: test.height
            color: Stores.Theme.backgroundColor

            Simulator.View { anchors.fill: parent }
        }
    }

    property Item view: null

    function initTestCase() {
        Stores.Show.init()
    }

    function init() {
        fixture.reset()
        playerRig.attach()
        dialogs.requests = []
        C.DialogManager.dialogLoader = dialogs
        view = createTemporaryObject(viewComponent, test)
        settle.laidOut(test, view)
    }

    function cleanup() {
        C.DialogManager.dialogLoader = null
        playerRig.detach()
    }

    function part(name) {
        const found = findChild(view, name)
        verify(found, name)
        return found
    }

    function compareBanner(text, level) {
        tryCompare(part("statusBanner"), "text", text)
        compare(part("statusBanner").level, level)
    }

    // Opens the file dialog and answers it with `path`.
    function choose(path) {
        mouseClick(part("openFile"))
        const request = dialogs.requests[dialogs.requests.length - 1]
        compare(request.title, "Open Simulator Playback File")
        compare(request.nameFilters, ["Lumivex file (*.lumivex)"])
        request.onAccepted(path)
    }

    function test_bannerFollowsTheFileAndThePlayer() {
        const warning = Tesmir.MessageLevel.Warning
        const info = Tesmir.MessageLevel.Info
        compareBanner("Please select a file bellow 👇", warning)
        compare(part("filePath").text, "No file selected 😢")
        compare(part("fileRow").border.width, 2)
        verify(Qt.colorEqual(part("fileRow").border.color, C.Style.red))
        verify(!part("clearFile").enabled)

        const record = playerRig.writeRecord("take.lumivex")
        choose(record)
        compare(Tesmir.Show.playbackSimulatorFilepath, record)
        compare(fixture.undoCount(), 1)
        compare(part("filePath").text, record)
        compare(part("fileRow").border.width, 1)
        compareBanner("Simulation file is not opened", warning)

        playerRig.start()
        playerRig.tick()
        compareBanner("Simulation is paused, you can resume using the play button 👆", info)
        compare(part("playerTime").text, "00:00.000/00:00.100")

        mouseClick(part("playButton"))
        compareBanner("Simulation is playing\uFE0F", info)
        mouseClick(part("playButton"))
        compareBanner("Simulation is paused, you can resume using the play button 👆", info)

        mouseClick(part("clearFile"))
        compare(Tesmir.Show.playbackSimulatorFilepath, "")
        compare(fixture.undoCount(), 2)
        playerRig.tick()
        compareBanner("Please select a file bellow 👇", warning)

        // The player closes as it reports that it cannot read the file: the reason stays on show
        // until it opens again.
        choose(playerRig.writeRecord("notes.txt"))
        playerRig.tick()
        compareBanner("Unknown File Extension txt", Tesmir.MessageLevel.Error)
        verify(!Tesmir.Application.playerApi.isOpen)
        Pixels.save(Pixels.grab(view), "simulator-view")
        choose(playerRig.writeRecord("take2.lumivex"))
        playerRig.tick()
        compareBanner("Simulation is paused, you can resume using the play button 👆", info)
    }

    function test_rejectedDialogChangesNothing() {
        mouseClick(part("openFile"))
        dialogs.requests[0].onRejected()
        compare(Tesmir.Show.playbackSimulatorFilepath, "")
        compare(fixture.undoCount(), 0)
    }

    function test_switches_data() {
        return [
            { tag: "camera simulator", name: "osselSimulator", flag: "enableOsselSimulator" },
            { tag: "tracking-core simulator", name: "vornSimulator", flag: "enableVornSimulator" },
        ]
    }

    function test_switches(data) {
        const toggle = part(data.name)
        verify(!toggle.checked)
        mouseClick(toggle)
        verify(Tesmir.Show[data.flag])
        compare(fixture.undoCount(), 1, "one edit")
        verify(toggle.checked)
        Creator.undo()
        verify(!Tesmir.Show[data.flag])
        verify(!toggle.checked, "the switch follows the show back")
    }

    // The application's transport over the engine's player: the control library's icons, and
    // seeks on the record's 10 ms entries.
    function test_transport() {
        choose(playerRig.writeRecord("take.lumivex"))
        playerRig.start()
        playerRig.tick()
        const player = Tesmir.Application.playerApi
        tryVerify(() => player.isOpen && player.duration === 100 && player.period === 10)
        compare(String(part("playButton").icon.source), C.Icons.play)
        const backward = part("backwardButton")
        const forward = part("forwardButton")
        verify(!backward.enabled, "at the start")
        mouseClick(forward)
        compare(player.position, 20)
        verify(backward.enabled)
        mouseClick(backward)
        compare(player.position, 0)
        mouseClick(part("nextButton"))
        compare(player.position, 100)
        verify(!forward.enabled, "at the end")
        mouseClick(part("previousButton"))
        compare(player.position, 0)
        const slider = part("playerSlider")
        compare([slider.stepSize, slider.to], [1, 100])
        compare(part("playerTime").font.family, C.Style.textTheme.monoCaption.family)
    }
}
