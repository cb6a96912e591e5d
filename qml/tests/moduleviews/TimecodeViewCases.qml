import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.2
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.ShowExplorer 1.0 as ShowExplorer
import Tesmir.Views.UwbTags 1.0 as UwbTags
import "../shared"

// The timecode page of the show explorer and the UWB page over the timecode engine, whose audio
// input is a fake card fed with LTC.
TestCase {
    id: test
    name: "TimecodeView"
    when: windowShown
    width: 1100
    height: 700
    visible: true

    DispatchRecorder { id: recorder }
    Settle { id: settle }

    Component {
        id: pageComponent
        ShowExplorer.TimecodeView {
            width: 500
            height: 700
        }
    }
    Component {
        id: uwbComponent
        UwbTags.PageView {
            x: 500
            width: 600
            height: 700
        }
    }

    function initTestCase() {
        peers.startEngines()
        tryCompare(Tesmir.Application, "availableTimecodeInputDevices", ["Line In", "USB"], 10000)
    }

    function cleanupTestCase() {
        peers.stopEngines()
    }

    function init() {
        fixture.reset()
        peers.reset()
        recorder.clear()
    }

    function openPopups() {
        const items = T.Overlay.overlay.children
        let open = 0
        for (let i = 0; i < items.length; ++i)
            open += items[i].visible ? 1 : 0
        return open
    }

    function cleanup() {
        mouseMove(test, test.width - 1, test.height - 1)
        tryVerify(() => openPopups() === 0, 5000, "lists left open")
    }

    function makePage() {
        const page = createTemporaryObject(pageComponent, test)
        settle.laidOut(test, page)
        recorder.clear()
        return page
    }
    function twoDigits(value) {
        return (value < 10 ? "0" : "") + value
    }

    // The operator picks the card; its LTC reaches the show's timecode, which both pages show.
    function test_theChosenInputsTimecode() {
        const page = makePage()
        const uwb = createTemporaryObject(uwbComponent, test)
        const devices = findChild(page, "timecodeInputDevices")
        compare(devices.count, 2)
        mouseClick(devices)
        tryVerify(() => devices.popup.opened)
        const list = devices.popup.contentItem
        settle.laidOut(test, list)
        mouseClick(list.itemAtIndex(1))
        compare(recorder.of("selectTimecodeInputDevice"), [{ name: "USB" }])
        compare(Tesmir.Application.timecodeInputDevice, "USB")
        compare(fixture.setting("app/timecodeInput"), "USB")
        compare(peers.openedInputs()[peers.openedInputs().length - 1], "USB")
        compare(devices.currentIndex, 1)
        compare(findChild(page, "timecodeInput").text, "Timecode Input: USB")

        verify(peers.feedTimecode(10, 20, 30, 4, 4))
        const timecode = Stores.Show.show.timecode
        verify(timecode.connected)
        compare([timecode.hours, timecode.minutes, timecode.seconds], [10, 20, 30])
        const shown = "10:20:30." + twoDigits(timecode.frames)
        compare(findChild(page, "timecodeText").text, `Timecode : ${shown} - ${timecode.toMs()}`)
        compare(findChild(page, "timecodeConnected").text, "Timecode Connected : true")
        compare(findChild(findChild(uwb, "timecodeInput"), "timecodeText").text, shown)
        compare(findChild(findChild(uwb, "timecodeListen"), "timecodeText").text, shown, "listening for the replay")

        // Switching the timecode off stops the card.
        mouseClick(findChild(page, "timecodeEnabled"))
        compare(recorder.of("setTimecodeEnabled"), [{ path: timecode.path, value: false }])
        compare(findChild(page, "timecodeConnected").text, "Timecode Connected : false")
        verify(!peers.feedTimecode(10, 20, 31, 0, 2), "no card runs")
    }

    // An input that does not exist is said on the UWB page's timecode card and on the explorer's
    // timecode page until one that does is chosen; the switch alone would look as if the
    // timecode ran.
    function test_aMissingInputShowsWhy_data() {
        return [
            { tag: "the UWB page's card", page: uwbComponent, holder: "timecodeInput", toggle: "timecodeSwitch" },
            { tag: "the explorer's page", page: pageComponent, holder: "timecodeOutliner", toggle: "timecodeEnabled" }
        ]
    }

    function test_aMissingInputShowsWhy(data) {
        const page = createTemporaryObject(data.page, test)
        settle.laidOut(test, page)
        const holder = findChild(page, data.holder)
        const failure = findChild(holder, "timecodeFailure")
        Creator.selectTimecodeInputDevice("USB")
        verify(!failure.visible)
        Creator.selectTimecodeInputDevice("Gone")
        verify(failure.visible)
        verify(findChild(failure, "failureIcon").visible)
        const text = findChild(failure, "failureText")
        compare(text.text, "Audio input Gone doesn't exist, fail to start timecode")
        settle.laidOut(test, page)
        verify(text.width > 0 && !text.truncated, "the whole reason shows")
        const right = text.mapToItem(page, text.width, 0).x
        verify(right <= page.width, `${right} within ${page.width}`)
        verify(findChild(holder, data.toggle).value, "the switch still shows what the operator set")
        Creator.selectTimecodeInputDevice("Line In")
        verify(!failure.visible)
        Creator.selectTimecodeInputDevice("Gone")
        Creator.setTimecodeEnabled(Stores.Show.show.timecode.path, false)
        verify(!failure.visible, "an input switched off does not fail")
    }

    function test_settingsAreEdits() {
        const page = makePage()
        const fps = findChild(page, "timecodeFps")
        fps.forceActiveFocus()
        fps.selectAll()
        keyClick("2")
        keyClick("5")
        keyClick(Qt.Key_Return)
        mouseClick(findChild(page, "timecodeRecorderEnabled"))
        mouseClick(findChild(page, "timecodePlaybackEnabled"))
        const path = Stores.Show.show.timecode.path
        compare(recorder.actions, [
            { type: "setTimecodeFps", message: { path: path, value: 25 } },
            { type: "setTimecodeRecorderEnabled", message: { path: path, value: true } },
            { type: "setTimecodePlaybackEnabled", message: { path: path, value: false } }])
        compare(fixture.undoCount(), 3)
        mouseClick(findChild(page, "categoryTitle"))
        tryVerify(() => !findChild(page, "timecodeFps"), 5000, "folded")
        Creator.setShowAdmin(fixture.path("Show"), false)
        verify(!findChild(page, "timecodeOutliner").enabled)
    }
}
