import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.2
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views 1.0 as Views
import Tesmir.Views.Areas 1.0 as Areas
import Tesmir.Views.ShowExplorer 1.0 as ShowExplorer
import "../shared"

// The show explorer of the demo show's second page, driven by the pointer and the keys: each
// edit is one command on the administrator's stack, undone by undo; the page, the objects picked
// and the folds are the area's view state and come back with the show.
TestCase {
    id: test
    name: "Explorer"
    when: windowShown
    width: 1200
    height: 900
    visible: true

    DispatchRecorder { id: recorder }
    Settle { id: settle }

    Component {
        id: viewComponent
        ShowExplorer.View {
            width: 900
            height: 900
        }
    }
    Component {
        id: factoryComponent
        Views.Factory {}
    }
    Component {
        id: pageComponent
        Areas.AreaView {
            width: test.width
            height: test.height
            Tesmir.View.screenUid: 1
        }
    }

    property QtObject area: null
    readonly property QtObject show: Stores.Show.show
    readonly property QtObject state: area ? area.showExplorer : null

    // The demo show's explorer: the area of page 2 beside the camera video.
    function explorerArea() {
        const areas = Stores.Station.getUserScreen(1).pages.get(2).areas
        for (let row = 0; row < areas.count; ++row) {
            const candidate = areas.getAtModelId(row)
            if (candidate.viewId === Tesmir.AreaViewUid.ShowExplorerView)
                return candidate
        }
        return null
    }

    function init() {
        fixture.reset()
        verify(Tesmir.Station.newDemoShow())
        fixture.logIn(1)
        area = explorerArea()
        verify(area && area.showExplorer, "the demo show's page 2 holds the explorer")
        recorder.clear()
    }

    function cleanup() {
        Stores.Application.devMode = false
    }

    function makeView() {
        const view = createTemporaryObject(viewComponent, test, { area: area })
        settle.laidOut(test, view)
        recorder.clear()
        return view
    }

    // Scrolls the page's pane until `item` shows, then lays it out.
    function reveal(view, item) {
        let pane = item.parent
        while (pane && pane.contentY === undefined)
            pane = pane.parent
        if (pane) {
            const top = item.mapToItem(pane.contentItem, 0, 0).y
            pane.contentY = Math.max(0, Math.min(top - 40, pane.contentHeight - pane.height))
        }
        settle.laidOut(test, view)
        return item
    }
    // Grabs the view once no field title moves, the pointer away from it.
    function screenshot(view, name) {
        mouseMove(test, test.width - 1, test.height - 1)
        settle.laidOut(test, view)
        tryVerify(() => !moving(view), 5000, "titles in place")
        tryVerify(() => Array.from(T.Overlay.overlay.children).every(popup => !popup.visible), 5000, "tool tips gone")
        Pixels.save(Pixels.grab(view), name)
    }
    function moving(item) {
        if (item._moving === true)
            return true
        for (let i = 0; i < item.children.length; ++i) {
            if (moving(item.children[i]))
                return true
        }
        return false
    }
    function field(view, name) {
        const found = findChild(view.pageItem, name)
        verify(found, name)
        return reveal(view, found)
    }
    // A click on the title of the section folded by `flag`.
    function fold(view, flag) {
        mouseClick(reveal(view, findChild(view.pageItem, flag).children[0]))
    }
    function open(view, category) {
        // A rail button just shown stays where it was hidden until the rail is laid out again; a
        // layout between the press and the release would move it from under the pointer.
        settle.laidOut(test, view)
        mouseClick(findChild(view, "rail" + category))
        compare(state.category, category)
        waitForPage(view)
    }
    function waitForPage(view) {
        verify(view.pageItem, "the page made")
        settle.laidOut(test, view)
    }
    function showCategory(view, category) {
        Creator.setShowExplorerViewCategory(state.path, category)
        waitForPage(view)
    }
    function type(item, text) {
        item.forceActiveFocus()
        item.selectAll()
        for (const c of text)
            keyClick(c)
        keyClick(Qt.Key_Return)
    }
    // One edit: one more command with that undo text, and undo gives the value back.
    function checkOneCommand(edit, read, expected, undoText) {
        const before = read()
        const count = fixture.undoCount()
        edit()
        compare(read(), expected)
        compare(fixture.undoCount(), count + 1)
        compare(fixture.undoText(), undoText)
        Creator.undo()
        compare(read(), before, "undo")
    }

    // The rail offers each category that has a page, the developers' one in developer mode, and
    // each page opens with its header; screenshots of every page.
    function test_everyPageOpensFromTheRail() {
        const view = makeView()
        compare(view.pageItem.headerText, "Show", "a new explorer shows the show")
        verify(!findChild(view, "rail2").visible, "trackers are for developers")
        verify(findChild(view, "rail1").visible, "the camera devices page")
        verify(!findChild(view, "rail4"), "the action-area page has no button")
        Stores.Application.devMode = true
        verify(findChild(view, "rail2").visible)
        const pages = [
            { category: Tesmir.ShowExplorerCategory.Tracker, header: "Trackers", name: "trackers", pick: "setShowExplorerViewTrackerUid" },
            { category: Tesmir.ShowExplorerCategory.Target, header: "Targets", name: "targets", pick: "setShowExplorerViewTargetUid" },
            { category: Tesmir.ShowExplorerCategory.Vorn, header: "Vorn", name: "vorn" },
            { category: Tesmir.ShowExplorerCategory.Timecode, header: "Timecode", name: "timecode" },
            { category: Tesmir.ShowExplorerCategory.Uwb, header: "Ondrix", name: "ondrix" },
            { category: Tesmir.ShowExplorerCategory.None, header: "Show", name: "show" }]
        for (const page of pages) {
            const count = fixture.undoCount()
            open(view, page.category)
            compare(fixture.undoCount(), count + 1)
            compare(fixture.undoText(), "Set Current Category " + page.category)
            compare(findChild(view.pageItem, "explorerHeader").text, page.header)
            verify(findChild(view, "rail" + page.category).highlighted)
            if (page.pick)
                Creator[page.pick](state.path, 1)
            screenshot(view, "explorer-" + page.name)
        }
        verify(findChild(view.pageItem, "showWayfellExpanded").visible, "the assistant's section in developer mode")
        // The action-area page opens from the Vorn page's list of areas.
        open(view, Tesmir.ShowExplorerCategory.Vorn)
        mouseClick(field(view, "openActionArea2"))
        compare(state.category, Tesmir.ShowExplorerCategory.ActionArea)
        compare(state.actionAreaUid, 2)
        waitForPage(view)
        compare(findChild(view.pageItem, "explorerHeader").text, "Action Areas")
        compare(findChild(view.pageItem, "actionAreaName").value, "TRACKING MAIN")
        compare(findChild(view.pageItem, "actionAreaList").currentIndex, 1)
        screenshot(view, "explorer-action-areas")
        // Values that name no page show none.
        compare(Tesmir.ShowExplorerCategory.OBJECT_ID_END, 9)
        for (const category of [Tesmir.ShowExplorerCategory.User, Tesmir.ShowExplorerCategory.OBJECT_ID_END, 42]) {
            Creator.setShowExplorerViewCategory(state.path, category)
            compare(view.pageItem, null, "category " + category)
        }
        Stores.Application.devMode = false
        Creator.setShowExplorerViewCategory(state.path, 0)
        verify(!findChild(view.pageItem, "showWayfellExpanded").visible)
    }

    // Each field of the show page edits the property of its name, one command each.
    function test_showFieldsEditTheirProperty() {
        Stores.Application.devMode = true
        const view = makeView()
        const switches = [
            ["sessionRecordEnabled", "Set Show Session Record Enabled"],
            ["lumivexRecordAllJpeg", "Lumivex Record All Jpeg"],
            ["showTrackWithColors", "Set Show Track With Colors"],
            ["lumivexDisplayUndistort", "Lumivex Display Undistort"],
            ["lumivexShowMask", "Lumivex Show Mask"],
            ["lumivexShow2dDetections", "Lumivex Show 2d Detections"],
            ["lumivexShow2dTracks", "Lumivex Show 2d Tracks"],
            ["lumivexShow3dDetections", "Lumivex Show 3d Detections"],
            ["lumivexShow3dDetectionsCombined", "Lumivex Show 3d Detections Combined"],
            ["lumivexShowUwbTags", "Lumivex Show Uwb Tags"],
            ["lumivexShowPose2dDetections", "Lumivex Show Pose 2d Detections"],
            ["lumivexShowPose2dTracks", "Lumivex Show Pose 2d Tracks"]]
        for (const [key, label] of switches) {
            const after = !show[key]
            checkOneCommand(() => mouseClick(field(view, key)), () => show[key], after, label + " " + after)
        }
        const typed = [
            ["name", "Gala 2024", "Gala 2024", "Set Show Name Gala 2024"],
            ["lumivexRecordAllJpegCompression", "75", 75, "Lumivex Record All Jpeg Compression 75"],
            ["lumivexDistortVisibleAmount", "1.5", 1.5, "Lumivex Distort Visible Amount 1.5"],
            ["lumivexShowMaskAlpha", "0.25", 0.25, "Lumivex Show Mask Alpha 0.25"],
            ["wayfellUrl", "http://10.0.0.5:8766", "http://10.0.0.5:8766", "Wayfell Url http://10.0.0.5:8766"]]
        for (const [key, text, value, label] of typed)
            checkOneCommand(() => type(field(view, key), text), () => show[key], value, label)
        checkOneCommand(() => type(field(view, "lumivexShowMaskColor"), "#336699"),
            () => show.lumivexShowMaskColor.toString(), "#336699", "Lumivex Show Mask Color #336699")
    }

    // The show page warns of a show that does not drive its outputs as on stage.
    function test_theShowPageWarnings() {
        const view = makeView()
        const warnings = [
            ["outputDisabledWarning", "setShowEnabled", false, "⚠️ Tesmir output is disabled"],
            ["osselSimulatedWarning", "setShowEnableOsselSimulator", true, "⚠️ Ossels are simulated"],
            ["vornSimulatedWarning", "setShowEnableVornSimulator", true, "⚠️ Vorn is simulated"]]
        for (const [name, editor, value, text] of warnings) {
            const banner = findChild(view.pageItem, name)
            verify(!banner.visible, name)
            Creator[editor](show.path, value)
            verify(banner.visible, name)
            compare(banner.text, text)
        }
    }

    // The Vorn page edits where the tracking core is reached and tells how the link stands.
    function test_theVornPage() {
        const view = makeView()
        open(view, Tesmir.ShowExplorerCategory.Vorn)
        const vorn = Stores.Show.vorn
        checkOneCommand(() => type(field(view, "vornAddress"), "10.0.0.9"), () => vorn.address, "10.0.0.9",
            "Set Vorn Address 10.0.0.9")
        checkOneCommand(() => type(field(view, "vornPort"), "9100"), () => vorn.port, 9100, "Set Vorn Port 9100")
        checkOneCommand(() => mouseClick(field(view, "vornEnableUwbTags")), () => vorn.enableUwbTags, false,
            "Set Vorn Enable Uwb Tags false")
        compare(findChild(view.pageItem, "vornConnection").text, "Disconnected")
        verify(!findChild(view.pageItem, "vornSocketError").visible)
    }

    // A field that only applies under a switch is editable only while the switch says so.
    function test_editableOnlyWhile() {
        const view = makeView()
        const cases = [
            [Tesmir.ShowExplorerCategory.None, "lumivexDisplayUndistort", "lumivexDisplayUndistortAlpha", true],
            [Tesmir.ShowExplorerCategory.None, "lumivexDisplayUndistort", "lumivexDistortVisibleAmount", false],
            [Tesmir.ShowExplorerCategory.Uwb, "elikoEnableUpdateRate", "elikoUpdateRate", true],
            [Tesmir.ShowExplorerCategory.Uwb, "elikoEnableLegacyFilter", "elikoInputAlgorithm", true],
            [Tesmir.ShowExplorerCategory.Uwb, "elikoEnableLegacyFilter", "elikoFilterDistanceLength", true],
            [Tesmir.ShowExplorerCategory.Uwb, "elikoEnableLegacyFilter", "elikoFilterFirstCoordinate", true],
            [Tesmir.ShowExplorerCategory.Uwb, "elikoEnableLegacyFilter", "elikoFilterSecondCoordinate", true]]
        for (const [category, gate, key, whileOn] of cases) {
            if (state.category !== category)
                open(view, category)
            for (let i = 0; i < 2; ++i) {
                compare(field(view, key).enabled, show[gate] === whileOn, `${key} with ${gate} ${show[gate]}`)
                mouseClick(field(view, gate))
            }
        }
        // Under its switch the alpha edits as any field does.
        open(view, Tesmir.ShowExplorerCategory.None)
        mouseClick(field(view, "lumivexDisplayUndistort"))
        checkOneCommand(() => type(field(view, "lumivexDisplayUndistortAlpha"), "0.75"),
            () => show.lumivexDisplayUndistortAlpha, 0.75, "Lumivex Display Undistort Alpha 0.75")
    }

    // A rename to a name another target answers to over OSC, whatever its case and blanks, or to
    // a blank one, is not sent: the line under the field says why.
    function test_aTargetRenameToANameInUseIsRefused_data() {
        const understudy = "Target \"Understudy\" already answers to the OSC name understudy"
        return [
            { tag: "in another case", typed: "understudy", refusal: understudy },
            { tag: "with blanks", typed: " UNDERSTUDY ", refusal: understudy },
            { tag: "a demo target's", typed: "lead", refusal: "Target \"LEAD\" already answers to the OSC name lead" },
            { tag: "blanks only", typed: "   ", refusal: "A target name needs a letter, a digit or a sign besides spaces" },
        ]
    }

    function test_aTargetRenameToANameInUseIsRefused(data) {
        const view = makeView()
        open(view, Tesmir.ShowExplorerCategory.Target)
        mouseClick(findChild(view.pageItem, "createTargetButton"))
        type(field(view, "targetName"), "Understudy")
        mouseClick(findChild(view.pageItem, "createTargetButton"))
        const target = Stores.Show.targets.get(state.targetUid)
        const name = target.name
        settle.laidOut(test, view)
        const steps = fixture.undoCount()
        const nameField = field(view, "targetName")
        type(nameField, data.typed)
        compare([target.name, fixture.undoCount()], [name, steps])
        const refusal = findChild(view.pageItem, "targetNameRefusal")
        verify(nameField.error && refusal.visible)
        compare(refusal.text, data.refusal)
    }

    // A target created on the targets page is the one picked; its fields edit it.
    function test_theTargetsPage() {
        const view = makeView()
        open(view, Tesmir.ShowExplorerCategory.Target)
        compare(findChild(view.pageItem, "emptyText").visible, true, "nothing picked yet")
        const targets = Stores.Show.targets
        const count = targets.count
        const undos = fixture.undoCount()
        mouseClick(findChild(view.pageItem, "createTargetButton"))
        compare(targets.count, count + 1)
        const uid = count + 1
        compare(state.targetUid, uid)
        compare(fixture.undoCount(), undos + 1, "the new target and its pick: one step")
        settle.laidOut(test, view)
        const target = targets.get(uid)
        compare(field(view, "targetName").value, "Target " + uid)
        verify(findChild(view.pageItem, "targetList").currentItem.target === target)

        checkOneCommand(() => type(field(view, "targetName"), "Soloist"), () => target.name, "Soloist",
            "Set Target Name Soloist")
        // A name the controller's rule refuses is not sent: the field says why until the next edit.
        const nameField = field(view, "targetName")
        const steps = fixture.undoCount()
        type(nameField, "Lead/Solo")
        compare([target.name, fixture.undoCount()], ["Target " + uid, steps])
        const refusal = findChild(view.pageItem, "targetNameRefusal")
        verify(nameField.error && refusal.visible)
        compare(refusal.text, "\"/\" cannot be in a target name: use letters, digits, spaces and - _ ( ) . , ; [ ]")
        verify(!refusal.truncated && refusal.lineCount >= 1)
        nameField.forceActiveFocus()
        keyClick("x")
        verify(!nameField.error && !refusal.visible)
        keyClick(Qt.Key_Escape)
        // A name stored outside the rule (an older show) stays as it is while the field is left alone.
        target.name = "Lead/Solo"
        nameField.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare([target.name, nameField.error, fixture.undoCount()], ["Lead/Solo", false, steps])
        target.name = "Target " + uid
        checkOneCommand(() => type(field(view, "targetColor"), "#FF8800"), () => target.color.toString(), "#ff8800",
            "Set Target Color #ff8800")
        verify(target.manual, "created manual, as the target patcher makes it")
        mouseClick(field(view, "targetManual"))
        verify(!target.manual)
        compare(fixture.undoText(), "Set Target Manual false")

        // Picking another row shows that target; the folds are the view state's.
        mouseClick(findChild(view.pageItem, "targetList").itemAtIndex(0))
        compare(state.targetUid, targets.getAtModelId(0).uid)
        compare(fixture.undoText(), "Set Selected Target " + state.targetUid)
        fold(view, "targetTransformExpanded")
        compare(state.targetTransformExpanded, false)
        tryVerify(() => !findChild(view.pageItem, "targetManual"), 5000, "folded")
        Creator.undo()
        compare(state.targetTransformExpanded, true)
        verify(findChild(view.pageItem, "targetManual"))
    }

    // The manual position moves at every tick while the engine smooths towards its goal: the page
    // shows it, and a click and a typed axis edit nothing, manual target or not.
    function test_theManualPositionIsShownDisabled_data() {
        return [{ tag: "manual", manual: true }, { tag: "automatic", manual: false }]
    }

    function test_theManualPositionIsShownDisabled(data) {
        const view = makeView()
        open(view, Tesmir.ShowExplorerCategory.Target)
        const target = Stores.Show.targets.getAtModelId(0)
        Creator.setShowExplorerViewTargetUid(state.path, target.uid)
        Creator.setTargetManual(target.path, data.manual)
        settle.laidOut(test, view)
        const position = field(view, "targetManualPosition")
        verify(!position.enabled)
        const axes = ["X", "Y", "Z"].map(axis => findLabelled(position, axis))
        compare(axes.map(axis => axis.text), [target.manualPosition.x, target.manualPosition.y,
                                              target.manualPosition.z].map(value => value.toFixed(2)))
        const before = target.manualPosition
        const steps = fixture.undoCount()
        recorder.clear()
        mouseDoubleClick(axes[0])
        for (const key of ["7", Qt.Key_Return])
            keyClick(key)
        verify(axes.every(axis => !axis.enabled && !axis.activeFocus))
        compare(recorder.of("setTargetManualPosition"), [])
        compare(target.manualPosition, before)
        compare(fixture.undoCount(), steps)
    }
    function findLabelled(item, label) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            const found = child.labelText === label ? child : findLabelled(child, label)
            if (found)
                return found
        }
        return null
    }

    // The trackers show what the tracking core reports; the action areas edit as the targets do.
    function test_theTrackerAndActionAreaPages() {
        Stores.Application.devMode = true
        const view = makeView()
        const tracker = Stores.Show.trackers.get(3)
        open(view, Tesmir.ShowExplorerCategory.Tracker)
        mouseClick(findChild(view.pageItem, "trackerList").itemAtIndex(2))
        compare(state.trackerUid, 3)
        settle.laidOut(test, view)
        compare(field(view, "trackerUid").text, "Uid : 3")
        compare(field(view, "trackerValidity").text, "Validity : " + Math.round(tracker.validity * 100) + " %")
        compare(field(view, "trackerPosition").text.indexOf("Position : {"), 0)

        Creator.setShowExplorerViewActionAreaUid(state.path, 1)
        showCategory(view, Tesmir.ShowExplorerCategory.ActionArea)
        const actionArea = Stores.Show.actionAreas.get(1)
        checkOneCommand(() => type(field(view, "actionAreaName"), "WINGS"), () => actionArea.name, "WINGS",
            "Set ActionArea Name WINGS")
        checkOneCommand(() => mouseClick(field(view, "actionAreaEnabled")), () => actionArea.enabled, false,
            "Set ActionArea Enabled false")
        const typeButtons = Array.from(findChild(view.pageItem, "actionAreaType").children[1].children)
            .filter(child => child.icon !== undefined)
        checkOneCommand(() => mouseClick(reveal(view, typeButtons[3])), () => actionArea.type, 3, "Set ActionArea Type 3")
        const x = field(view, "actionAreaPosition").children[1].children[0]
        const count = fixture.undoCount()
        type(x, "2.5")
        compare(actionArea.position.x, 2.5)
        compare(fixture.undoCount(), count + 1)
        Creator.undo()
        compare(actionArea.position.x, -5)
    }

    // The page, the objects picked and the folds are saved with the show and come back with it.
    function test_theViewStateSurvivesSaveAndReopen() {
        Stores.Application.devMode = true
        let view = makeView()
        fold(view, "showRecorderExpanded")
        open(view, Tesmir.ShowExplorerCategory.Tracker)
        mouseClick(findChild(view.pageItem, "trackerList").itemAtIndex(3))
        open(view, Tesmir.ShowExplorerCategory.Target)
        mouseClick(findChild(view.pageItem, "targetList").itemAtIndex(1))
        fold(view, "targetDescriptionExpanded")
        const picked = state.targetUid
        verify(picked > 0)
        const path = fixture.temporaryPath("explorer.tesmir")
        verify(Tesmir.Station.saveShowAs(path))
        view.destroy()
        verify(Tesmir.Station.newDemoShow())
        verify(Tesmir.Station.openShow(path))
        area = explorerArea()
        compare([state.category, state.targetUid, state.trackerUid], [Tesmir.ShowExplorerCategory.Target, picked, 4])
        compare([state.showRecorderExpanded, state.targetDescriptionExpanded, state.targetTransformExpanded],
            [false, false, true])
        view = makeView()
        compare(findChild(view.pageItem, "explorerHeader").text, "Targets")
        tryVerify(() => !findChild(view.pageItem, "targetName"), 5000, "the description stays folded")
        verify(findChild(view.pageItem, "targetManual"))
        verify(findChild(view.pageItem, "targetList").currentItem.target === Stores.Show.targets.get(picked))
    }

    // The demo show's layout puts the explorer beside the camera video; the factory knows it.
    function test_theLayoutShowsTheExplorerBesideTheCameraVideo() {
        const factory = createTemporaryObject(factoryComponent, test, { viewId: Tesmir.AreaViewUid.ShowExplorerView })
        verify(factory.delegate !== factory.unknown)
        const areas = Stores.Station.getUserScreen(1).pages.get(2).areas
        const views = []
        for (let row = 0; row < areas.count; ++row)
            views.push(areas.getAtModelId(row).viewId)
        compare(views.sort((a, b) => a - b), [Tesmir.AreaViewUid.CameraVideoView, Tesmir.AreaViewUid.ShowExplorerView])
        Creator.setUserScreenCurrentPageUid(Stores.Station.getUserScreen(1).path, 2)
        const page = createTemporaryObject(pageComponent, test)
        tryCompare(page.areas, "count", 2)
        tryVerify(() => findChild(page, "rail0"), 5000, "the explorer in its area")
        settle.laidOut(test, page)
        verify(!findText(page, "Unknown View"), "every area has its view")
    }

    function findText(item, text) {
        if (item.text !== undefined && String(item.text).indexOf(text) === 0 && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    // Out of admin mode the explorer's gated controls are off and the controller refuses their
    // edits all the same; the show's own settings stay editable.
    function test_adminModeOff() {
        const view = makeView()
        Creator.setShowAdmin(fixture.path("Show"), false)
        verify(!show.admin)
        verify(field(view, "sessionRecordEnabled").enabled)
        open(view, Tesmir.ShowExplorerCategory.Target)
        Creator.setShowExplorerViewTargetUid(state.path, 1)
        verify(!findChild(view.pageItem, "deleteTargetButton").enabled)
        verify(findChild(view.pageItem, "createTargetButton").enabled)
        open(view, Tesmir.ShowExplorerCategory.Timecode)
        verify(!findChild(view.pageItem, "timecodeOutliner").enabled)
        open(view, Tesmir.ShowExplorerCategory.Uwb)
        verify(!findChild(view.pageItem, "uwbPane").enabled)
        Creator.setShowExplorerViewActionAreaUid(state.path, 1)
        showCategory(view, Tesmir.ShowExplorerCategory.ActionArea)
        verify(!findChild(view.pageItem, "deleteActionAreaButton").enabled)

        const count = fixture.undoCount()
        Creator.setShowEnableEliko(show.path, true)
        Creator.setTimecodeFps(show.timecode.path, 25)
        verify(!show.enableEliko)
        compare(show.timecode.fps, 30)
        compare(fixture.undoCount(), count, "refused")
        const lines = fixture.logLines()
        verify(lines.some(line => line.indexOf("Refused setShowEnableEliko") >= 0), lines.join("\n"))
    }
}
