import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.ShowExplorer 1.0 as ShowExplorer
import Tesmir.Views.UwbTags 1.0 as UwbTags
import "../shared"

// The UWB page of area 1 over the tags and anchors the UWB engine takes from a fake RTLS server,
// its tag cells, and the UWB page of the show explorer.
TestCase {
    id: test
    name: "UwbView"
    when: windowShown
    width: 1100
    height: 700
    visible: true

    DispatchRecorder { id: recorder }
    Settle { id: settle }

    property QtObject area: null
    // Called as the window begins each frame, while a case sets it.
    property var frameHook: null

    Connections {
        target: test.Window.window
        function onAfterAnimating() {
            if (test.frameHook)
                test.frameHook()
        }
    }

    Component {
        id: viewComponent
        UwbTags.View {
            width: 1100
            height: 700
        }
    }
    Component {
        id: tagComponent
        UwbTags.TagDelegate {}
    }
    Component {
        id: videoTagComponent
        UwbTags.VideoUwbTag {
            width: 320
            height: 240
        }
    }
    Component {
        id: explorerComponent
        ShowExplorer.UwbView {
            width: 500
            height: 700
        }
    }

    function init() {
        fixture.reset()
        peers.reset()
        area = Stores.Station.getUserScreen(1).pages.get(1).areas.get(1)
        area.viewId = Tesmir.AreaViewUid.UwbTagsView
        recorder.clear()
    }

    function cleanup() {
        frameHook = null
        peers.stopEngines()
    }

    function makeView() {
        const view = createTemporaryObject(viewComponent, test, { area: area })
        settle.laidOut(test, view)
        recorder.clear()
        return view
    }
    function namesIn(view, kit) {
        const grid = findChild(findChild(view, kit), "tagGrid")
        grid.forceLayout()
        const names = []
        for (let i = 0; i < grid.count; ++i)
            names.push(grid.itemAtIndex(i).tagName)
        return names
    }
    function cellOf(view, kit, name) {
        const grid = findChild(findChild(view, kit), "tagGrid")
        grid.forceLayout()
        for (let i = 0; i < grid.count; ++i) {
            if (grid.itemAtIndex(i).tagName === name)
                return grid.itemAtIndex(i)
        }
        return null
    }
    // Scrolls the explorer page's pane to the item, which a click then finds in the window.
    function reveal(page, item) {
        const pane = findChild(page, "uwbPane")
        pane.contentY = Math.min(item.mapToItem(pane.contentItem, 0, 0).y, pane.contentHeight - pane.height)
        settle.laidOut(test, page)
        return item
    }
    function anchorsOf(view, server) {
        const field = findChild(view, server)
        return [findChild(field, "serverAnchors").captionText, findChild(field, "anchorsAlert").visible]
    }

    // Tags come by name from the server's list, by kit from the imported assignments; anchors
    // count for the server in use.
    function test_theServersTagsAndAnchors() {
        verify(peers.startUwb(), "the UWB engine polls the fake server")
        peers.sendRtls([
            "TAG,T1,Lead,3D,0,0,1672671845,1,2,0", "TAG,T2,,3D,0,0,1672671845,0,0,0",
            "TAG,T3,Spot,3D,0,0,1672671845,3,1,0", "TAG,T4,Keys,3D,0,0,1672671845,0,4,0", "EOF",
            "TAG_BATTERY,T1,t,7,37%,0", "TAG_BATTERY,T3,t,7,95%,0", "EOF",
            "ANCHOR_COORD,1A,a,A1,1,2,3,0,0,3", "ANCHOR_COORD,1B,a,A2,4,5,6,0,0,2", "EOF",
            "COORD_E,7,T1,1.5,2.5,1.25,<b>ok</b>,1700000000,x,0.1,0.2,0.3"])
        const uwb = Stores.Show.uwb
        // The last sentence's position too: the lines may come in more than one read.
        tryVerify(() => uwb.tags.count === 4 && uwb.anchors.count === 2 && uwb.tags.getAtModelId(0).connected
                  && uwb.tags.getAtModelId(0).position.x === 1.5, 10000, "the engine's next tick")
        const config = fixture.temporaryPath("kits.yaml")
        verify(peers.writeFile(config, "tags:\n  - serial: T1\n    kit: A\n  - serial: T3\n    kit: B\n"))
        Creator.importElikoConfig(config)
        compare(fixture.undoText(), "Import UWB tags")

        const view = makeView()
        compare(namesIn(view, "kitA"), ["Lead", "Keys"], "an unnamed tag in neither kit, one of no kit in both")
        compare(namesIn(view, "kitB"), ["Spot", "Keys"])
        const lead = cellOf(view, "kitA", "Lead")
        compare(findChild(lead, "tagPosition").captionText, "{1.50, 2.50, 1.25}")
        compare(findChild(lead, "tagInformation").text, "<b>ok</b>")
        compare(findChild(lead, "tagInformation").textFormat, Text.PlainText)
        compare(String(findChild(lead, "batteryIcon").icon), "qrc:/Corvalite/Icons/battery-40.svg")
        verify(!findChild(lead, "alarmOutline").visible)
        verify(findChild(cellOf(view, "kitB", "Keys"), "alarmOutline").visible, "never measured")
        compare(anchorsOf(view, "mainServer"), ["1/2", true])
        compare(anchorsOf(view, "spareServer"), ["0/0", true])

        mouseClick(findChild(view, "spareServer"))
        compare(recorder.of("setShowUseMainElikoServer"), [{ path: fixture.path("Show"), value: false }])
        compare(anchorsOf(view, "mainServer"), ["0/0", true])
        compare(anchorsOf(view, "spareServer"), ["1/2", true])
        findChild(view, "uwbPage").elikoDataReceived()
        verify(Qt.colorEqual(findChild(findChild(view, "spareServer"), "blinkingIcon").color, C.Colors.blue),
               "the server in use blinks")
    }

    // The card of the server in use says why it is not reached, inside its outline, for as long
    // as the server stays down.
    function test_aServerThatIsDownShowsWhyOnItsCard() {
        verify(peers.startUwb(), "the UWB engine polls the fake server")
        const view = makeView()
        const main = findChild(view, "mainServer")
        const failure = findChild(main, "serverFailure")
        verify(!failure.visible)
        const height = main.height
        peers.stopRtls()
        tryVerify(() => failure.visible, 10000, "the engine finds the server gone")
        verify(findChild(failure, "failureIcon").visible)
        const text = findChild(failure, "failureText")
        verify(text.text.startsWith("127.0.0.1:"), text.text)
        compare(text.text, Stores.Show.uwb.serverError)
        verify(!findChild(findChild(view, "spareServer"), "serverFailure").visible, "only the server in use")
        settle.laidOut(test, view)
        verify(main.height > height, "the card makes room for the line")
        const bottom = failure.mapToItem(main, 0, failure.height).y
        verify(bottom <= main.height, `${bottom} within ${main.height}`)
        Pixels.save(Pixels.grab(view), "uwb-view-server-down")
        verify(peers.restartRtls(), "the server's port is free again")
        tryVerify(() => !failure.visible, 10000, "the engine reaches the server again")
        settle.laidOut(test, view)
        compare(main.height, height)
    }

    // With the output on and nothing arriving, the page draws nothing of its own: the output's
    // light stays lit through the frames another item drives, where a pulse would change it.
    function test_anIdlePageStaysStill() {
        const view = makeView()
        verify(Stores.Show.show.enabled)
        const light = findChild(findChild(view, "outputEnabled"), "blinkingIcon")
        const colours = []
        frameHook = () => colours.push(String(light.color))
        createTemporaryQmlObject("import QtQuick 2.15; Rectangle { width: 8; height: 8; "
                                 + "RotationAnimation on rotation { from: 0; to: 360; loops: Animation.Infinite } }", test)
        tryVerify(() => colours.length > 40, 30000)
        compare(colours.filter(c => !Qt.colorEqual(c, C.Colors.green)), [])
    }

    function test_kitSwitches_data() {
        return [
            { tag: "kit A on", used: "B", kit: "kitA", sent: "A" },
            { tag: "kit A off", used: "A", kit: "kitA", sent: "B" },
            { tag: "kit B on", used: "A", kit: "kitB", sent: "B" },
        ]
    }

    function test_kitSwitches(data) {
        Creator.setShowUsedKitName(fixture.path("Show"), data.used)
        const view = makeView()
        mouseClick(findChild(findChild(view, data.kit), "kitSwitch"))
        compare(recorder.of("setShowUsedKitName"), [{ path: fixture.path("Show"), value: data.sent }])
        verify(findChild(view, data.sent === "A" ? "kitA" : "kitB").used)
    }

    function test_outputAndTimecodeSwitches() {
        const view = makeView()
        mouseClick(findChild(view, "outputEnabled"))
        mouseClick(findChild(findChild(view, "timecodeInput"), "timecodeSwitch"))
        mouseClick(findChild(findChild(view, "timecodeListen"), "timecodeSwitch"))
        const timecode = Stores.Show.show.timecode
        compare(recorder.actions.map(a => [a.type, a.message.value]), [
            ["setShowEnabled", false], ["setTimecodeEnabled", false], ["setTimecodePlaybackEnabled", false]])
        compare(recorder.of("setTimecodeEnabled")[0].path, timecode.path)
        compare(findChild(findChild(view, "timecodeListen"), "timecodeText").text, "00:00:00.00", "not listening")
    }

    function test_tagCell_data() {
        const c = {}
        for (const name of ["red500", "orange400", "green300"])
            c[name] = Qt.lighter(C.Colors[name], 1)
        const mix = (from, to, ratio) => Qt.rgba(from.r + (to.r - from.r) * ratio, from.g + (to.g - from.g) * ratio,
                                                 from.b + (to.b - from.b) * ratio, 1)
        return [
            { tag: "37 %", level: 37, connected: true, timecode: false, icon: "qrc:/Corvalite/Icons/battery-40.svg",
              color: () => mix(c.red500, c.orange400, 0.74), alarm: false },
            { tag: "95 %", level: 95, connected: true, timecode: false, icon: String(C.Icons.battery),
              color: () => mix(c.orange400, c.green300, 0.9), alarm: false },
            { tag: "empty", level: 0, connected: true, timecode: false, icon: String(C.Icons.batteryOutline),
              color: () => c.red500, alarm: true, alarmColor: C.Colors.red },
            { tag: "lost, replayed", level: 50, connected: false, timecode: true,
              icon: "qrc:/Corvalite/Icons/battery-50.svg", color: () => c.orange400, alarm: true,
              alarmColor: C.Colors.teal },
        ]
    }

    function test_tagCell(data) {
        const cell = createTemporaryObject(tagComponent, test, { batteryLevel: data.level, connected: data.connected,
                                                                 timecodeConnected: data.timecode })
        const battery = findChild(cell, "batteryIcon")
        compare(String(battery.icon), data.icon)
        const color = battery.color
        const expected = data.color()
        for (const channel of ["r", "g", "b"])
            verify(Math.abs(color[channel] - expected[channel]) < 0.01, `${channel}: ${color} against ${expected}`)
        compare(battery.enabled, data.connected)
        const alarm = findChild(cell, "alarmOutline")
        compare(alarm.visible, data.alarm)
        if (data.alarm)
            verify(Qt.colorEqual(alarm.border.color, data.alarmColor))
    }

    function test_aTagNeverMeasuredIsNotDrawnOverAVideo() {
        const tag = peers.addTag("T9", "Nine", "", true, 1)
        const camera = Stores.Show.lumivexDevices.get(1).cameras.get(1)
        const marker = createTemporaryObject(videoTagComponent, test, { qtObject: tag, camera: camera })
        verify(!tag.measureReceivedOnce)
        verify(!marker.visible)
        compare(findChild(marker, "uwbTagSerial").text, "T9")
    }

    function test_explorerPage() {
        peers.addTag("T1", "Lead", "A", false, 0.5)
        peers.addAnchor("A1", true)
        const page = createTemporaryObject(explorerComponent, test)
        settle.laidOut(test, page)
        recorder.clear()
        const rate = findChild(page, "elikoUpdateRate")
        const filter = findChild(page, "elikoInputAlgorithm")
        verify(rate.enabled)
        verify(!filter.enabled, "the legacy filter is off")
        mouseClick(reveal(page, findChild(page, "elikoEnableUpdateRate")))
        verify(!rate.enabled)
        mouseClick(reveal(page, findChild(page, "elikoEnableLegacyFilter")))
        verify(filter.enabled)
        filter.forceActiveFocus()
        filter.selectAll()
        keyClick("5")
        keyClick(Qt.Key_Return)
        const show = fixture.path("Show")
        compare(recorder.actions, [
            { type: "setShowElikoEnableUpdateRate", message: { path: show, value: false } },
            { type: "setShowElikoEnableLegacyFilter", message: { path: show, value: true } },
            { type: "setShowElikoInputAlgorithm", message: { path: show, value: 5 } }])
        const tagLine = findChild(findChild(page, "tagT1"), "tagLine")
        compare(tagLine.text, "Lead (T1) 0.00, 0.00, 0.00 0.00, 0.00, 0.00 A  (disconnected)")
        verify(Qt.colorEqual(tagLine.color, C.Colors.red))
        compare(findChild(page, "anchorA1").text, "A1 (connected) 0.00, 0.00, 0.00")
        recorder.clear()
        for (const button of ["reloadButton", "deleteTagsButton", "deleteAnchorsButton", "clearButton"])
            mouseClick(reveal(page, findChild(page, button)))
        compare(recorder.types(), ["reloadElikoPlaybackFile", "removeElikoTags", "removeElikoAnchors",
                                   "clearElikoTagsAndAnchors"])
        compare(Stores.Show.uwb.tags.count, 0)
        compare(Stores.Show.uwb.anchors.count, 0)
        Creator.setShowAdmin(show, false)
        verify(!findChild(page, "uwbOutliner").enabled)
    }

    function test_screenshot() {
        const show = fixture.path("Show")
        Creator.setShowUsedKitName(show, "A")
        Creator.setShowServerMainElikoAddress(show, "10.0.0.30")
        Creator.setShowServerSpareElikoAddress(show, "10.0.0.31")
        const tags = [["T1", "Lead", "A", true, 0.82], ["T2", "Chorus", "A", true, 0.37], ["T3", "Dancer", "A", false, 0.6],
                      ["T4", "Spot", "B", true, 0.95], ["T5", "Keys", "B", true, 0.12], ["T6", "Spare", "", false, 0]]
        for (const t of tags)
            peers.addTag(t[0], t[1], t[2], t[3], t[4])
        peers.addAnchor("A1", true)
        peers.addAnchor("A2", true)
        peers.addAnchor("A3", false)
        const view = makeView()
        settle.laidOut(test, view)
        Pixels.save(Pixels.grab(view), "uwb-view")
    }
}
