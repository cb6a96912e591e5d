import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Middlewares 1.0 as M
import Tesmir.Stores 1.0 as Stores
import Tesmir.Theme 1.0 as TT
import Tesmir.Views.Areas 1.0 as Areas
import "../shared"

// The areas of user 1's page in edit mode, driven by the pointer: split, resize, merge, view
// picker. Every gesture is one step on the user's stack, and undo gives the layout back.
TestCase {
    id: test
    name: "Areas"
    when: windowShown
    width: 1000
    height: 800
    visible: true

    TT.DarkColorTheme { id: dark }
    TT.LightColorTheme { id: light }
    TT.TextTheme { id: textTheme }

    Settle { id: settle }
    M.MiddlewareList {}
    C.DialogLoader {
        id: dialogs
        width: test.width
        height: test.height
    }

    Component {
        id: viewComponent
        Areas.AreaView {
            width: test.width
            height: test.height
        }
    }

    // A view with a left panel 200 wide.
    Component {
        id: panelViewComponent
        Areas.View {
            leftPanelItem: Rectangle {
                objectName: "leftPanelContent"
                implicitWidth: 200
                color: "teal"
            }
        }
    }

    property Item view: null
    property QtObject areas: null

    SignalSpy {
        id: layoutSpy
        target: test.areas
        signalName: "layoutChanged"
    }

    function initTestCase() {
        C.Style.darkColorTheme = dark
        C.Style.lightColorTheme = light
        C.Style.textTheme = textTheme
        C.DialogManager.dialogLoader = dialogs
        Stores.Show.init()
        Stores.Station.init()
    }

    function cleanupTestCase() {
        C.DialogManager.dialogLoader = null
    }

    function init() {
        fixture.reset()
        Stores.Station.user.editAreaEnabled = true
        view = createTemporaryObject(viewComponent, test)
        areas = view.areas
        verify(areas)
        compare(areas.count, 1)
    }

    // What is still shown over the window: tool tips and dialogs, closing ones included.
    function openPopups() {
        const overlay = test.T.Overlay.overlay
        const open = []
        for (let i = 0; i < overlay.children.length; ++i) {
            const item = overlay.children[i]
            if (item.visible)
                open.push(`${item} at ${item.x}, ${item.y}`)
        }
        return open
    }

    // The next case starts from a clean window: nothing hovered, and no tool tip left over its
    // corner once its button is gone (a tip takes the presses under it and Escape).
    function cleanup() {
        const dialog = findChild(dialogs, "areaViewIdPickerDialog")
        if (dialog)
            dialog.close()
        mouseMove(test, test.width - 1, test.height - 1)
        tryVerify(() => view.gesture.state === Tesmir.AreaGesture.Idle)
        tryVerify(() => openPopups().length === 0, 5000, "a tool tip or dialog stays open")
    }

    // Cuts through the controller, as a test setup, at a fraction of the page.
    // The gestures start once the view has seen the new layout.
    function split(uid, horizontal, position) {
        layoutSpy.clear()
        Stores.Show.controller.areaListSplitArea(areas.path, uid, horizontal, position)
        tryVerify(() => layoutSpy.count > 0)
        wait(0)
    }

    function centre(item) {
        return item.mapToItem(view, item.width / 2, item.height / 2)
    }

    function button(uid, name) {
        const clipper = findChild(view, "area" + uid)
        verify(clipper, "area " + uid)
        const found = findChild(clipper, name)
        verify(found, name + " of area " + uid)
        return found
    }

    // Press at `from`, move through `points` (each one event-loop turn apart), release at the last.
    function dragThrough(from, points) {
        mouseMove(view, from.x, from.y)
        mousePress(view, from.x, from.y)
        moveThrough(points)
        const last = points[points.length - 1]
        mouseRelease(view, last.x, last.y)
        tryVerify(() => view.gesture.state === Tesmir.AreaGesture.Idle)
    }

    function steps(from, dx, dy, count) {
        const points = []
        for (let i = 1; i <= count; ++i)
            points.push(Qt.point(from.x + dx * i / count, from.y + dy * i / count))
        return points
    }

    function rect(uid) {
        const area = areas.get(uid)
        return [area.x, area.y, area.width, area.height].map(v => Math.round(v * 1000))
    }

    function moveThrough(points) {
        for (const p of points) {
            mouseMove(view, p.x, p.y, -1, Qt.LeftButton)
            wait(0)
        }
    }

    function test_splitFollowsThePointerAndIsOneStep() {
        const from = centre(button(1, "splitButton"))
        mouseMove(view, from.x, from.y)
        mousePress(view, from.x, from.y)
        moveThrough(steps(from, 30, 0, 3))
        compare(view.gesture.state, Tesmir.AreaGesture.WaitForSplit)
        moveThrough([Qt.point(200, from.y)])
        tryVerify(() => view.gesture.state === Tesmir.AreaGesture.ResizeSplitView)
        compare(areas.count, 2)
        moveThrough(steps(Qt.point(200, from.y), 400, 0, 4))
        mouseRelease(view, 600, from.y)
        tryVerify(() => view.gesture.state === Tesmir.AreaGesture.Idle)
        compare(rect(1), [0, 0, 600, 1000])
        compare(rect(2), [600, 0, 400, 1000])
        compare(fixture.undoCount(), 1)
        compare(fixture.undoText(), "Split Area in 2 Areas")

        Creator.undo()
        tryCompare(areas, "count", 1)
        compare(rect(1), [0, 0, 1000, 1000])
    }

    // A horizontal cut needs a height of 2 vertical snap steps (0.2 by default), a vertical one a
    // width of 2 horizontal steps; a drag up or left never cuts.
    function test_splitNeedsRoomAndARightOrDownwardDrag_data() {
        return [
            { tag: "down, high enough", cut: [true, 0.75], area: 2, dx: 0, dy: 60, split: true },
            { tag: "down, too low", cut: [true, 0.85], area: 2, dx: 0, dy: 60, split: false },
            { tag: "right, wide enough", cut: [false, 0.8], area: 2, dx: 40, dy: 0, split: true },
            { tag: "right, too narrow", cut: [false, 0.85], area: 2, dx: 40, dy: 0, split: false, snap: 0.1 },
            { tag: "up", cut: [true, 0.5], area: 2, dx: 0, dy: -60, split: false },
            { tag: "left", cut: [false, 0.5], area: 2, dx: -60, dy: 0, split: false },
            { tag: "not far enough", cut: [false, 0.5], area: 2, dx: 20, dy: 20, split: false }
        ]
    }

    function test_splitNeedsRoomAndARightOrDownwardDrag(data) {
        // A coarser grid makes a narrow area without a handle over its split button.
        if (data.snap)
            Stores.Station.user.theme.areaHorizontalSnapSize = data.snap
        split(1, data.cut[0], data.cut[1])
        tryCompare(areas, "count", 2)
        const before = fixture.undoCount()
        const splitButton = button(data.area, "splitButton")
        const from = centre(splitButton)
        verify(splitButton.enabled, "one direction is always allowed here")
        dragThrough(from, steps(from, data.dx, data.dy, 4))
        compare(areas.count, data.split ? 3 : 2)
        compare(fixture.undoCount(), before + (data.split ? 1 : 0))
    }

    function test_dragASplitterResizesBothSidesInOneStep() {
        split(1, false, 0.5)
        tryCompare(view.splitters, "count", 1)
        const before = fixture.undoCount()
        const handle = findChild(view, "splitter0")
        verify(handle)
        verify(handle.interactive)
        const from = centre(handle)
        // Beyond the left limit the handle stops at its minimum, then comes back to 0.32.
        dragThrough(from, steps(from, -490, 0, 6).concat(steps(Qt.point(10, from.y), 310, 0, 4)))
        compare(rect(1), [0, 0, 300, 1000], "snapped to the 0.05 grid")
        compare(rect(2), [300, 0, 700, 1000])
        compare(fixture.undoCount(), before + 1)

        Creator.undo()
        compare(rect(1), [0, 0, 500, 1000])
        compare(rect(2), [500, 0, 500, 1000])
    }

    function test_dragStopsAtTheMinimumWidth() {
        split(1, false, 0.5)
        tryCompare(view.splitters, "count", 1)
        const from = centre(findChild(view, "splitter0"))
        dragThrough(from, steps(from, -495, 0, 6))
        // 136 pixels of 1000 (header minimum plus padding) is above the 0.05 grid: the handle
        // stops at 0.136 and snaps to 0.15.
        compare(rect(1), [0, 0, 150, 1000])
    }

    // From its minimum, a handle dragged further stops there and snaps back to where it stood:
    // that drag is no step, and undo takes back the drag before it.
    function test_aDragThatMovesNothingIsNoStep() {
        split(1, false, 0.5)
        tryCompare(view.splitters, "count", 1)
        const from = centre(findChild(view, "splitter0"))
        dragThrough(from, steps(from, -495, 0, 6))
        compare(rect(1), [0, 0, 150, 1000])
        const before = fixture.undoCount()
        const handle = findChild(view, "splitter0")
        tryVerify(() => Math.abs(centre(handle).x - 150) < 2, 5000, "the handle follows the drag")
        const atLimit = centre(handle)
        dragThrough(atLimit, steps(atLimit, -100, 0, 4))
        compare(rect(1), [0, 0, 150, 1000])
        compare(fixture.undoCount(), before)

        Creator.undo()
        compare(rect(1), [0, 0, 500, 1000])
    }

    function test_escapeEndsAResizeWhereItIs() {
        split(1, false, 0.5)
        tryCompare(view.splitters, "count", 1)
        const from = centre(findChild(view, "splitter0"))
        mouseMove(view, from.x, from.y)
        mousePress(view, from.x, from.y)
        moveThrough(steps(from, 120, 0, 4))
        tryVerify(() => view.gesture.state === Tesmir.AreaGesture.ResizeSplitView)
        keyClick(Qt.Key_Escape)
        compare(view.gesture.state, Tesmir.AreaGesture.Idle)
        compare(rect(1), [0, 0, 600, 1000])
        mouseRelease(view, from.x + 120, from.y)
        compare(rect(1), [0, 0, 600, 1000])
    }

    // Areas 1 | 2 | 3: from 1's merge button across 2 into 3 and back into 2. The pressed area
    // is kept throughout, whatever the pointer crossed.
    function test_mergeKeepsThePressedArea() {
        split(1, false, 0.3)
        tryCompare(areas, "count", 2)
        split(2, false, 0.6)
        tryCompare(areas, "count", 3)
        const before = fixture.undoCount()
        const from = centre(button(1, "mergeButton"))
        const inTwo = Qt.point(450, 400)
        const inThree = Qt.point(800, 400)
        dragThrough(from, steps(from, inTwo.x - from.x, inTwo.y - from.y, 4).concat(steps(inTwo, 350, 0, 3))
                    .concat(steps(inThree, -350, 0, 3)))
        compare(areas.count, 2)
        verify(areas.get(2) === null)
        compare(rect(1), [0, 0, 600, 1000])
        compare(fixture.undoCount(), before + 1)

        Creator.undo()
        tryCompare(areas, "count", 3)
        compare(rect(1), [0, 0, 300, 1000])
    }

    function test_mergeOverTheStartingAreaSendsNothing() {
        split(1, false, 0.5)
        tryCompare(areas, "count", 2)
        const before = fixture.undoCount()
        const from = centre(button(1, "mergeButton"))
        dragThrough(from, steps(from, 150, 200, 4))
        compare(areas.count, 2)
        compare(fixture.undoCount(), before)
    }

    function test_pickerSetsTheAreasView() {
        const area = areas.get(1)
        const picker = button(1, "viewPickerButton")
        verify(picker.enabled)
        compare(picker.icon.source, Stores.ViewDescriptions.getIcon(Tesmir.AreaViewUid.ShowExplorerView))
        mouseClick(picker)
        let dialog = null
        tryVerify(() => (dialog = findChild(dialogs, "areaViewIdPickerDialog")) !== null && dialog.opened)
        compare(dialog.area, area)
        const current = findChild(dialog.contentItem, "pickView" + Tesmir.AreaViewUid.ShowExplorerView)
        verify(current && current.highlighted)
        const choice = findChild(dialog.contentItem, "pickView" + Tesmir.AreaViewUid.AppLogView)
        verify(choice && !choice.highlighted)
        mouseClick(choice)
        compare(area.viewId, Tesmir.AreaViewUid.AppLogView)
        compare(fixture.undoCount(), 1)
        tryVerify(() => !dialog.visible)
        Creator.undo()
        compare(area.viewId, Tesmir.AreaViewUid.ShowExplorerView)
    }

    function findText(item, text) {
        if (!item)
            return null
        if (item.text === text && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    // The view an area's page loads for each view id, outside edit mode, with the area handed to
    // it. `header` is a text of the view's header, `property` one the view has.
    function test_factoryGivesEachViewIdItsView_data() {
        return [
            { tag: "none chosen", viewId: 0, header: "Unknown View 0" },
            { tag: "user custom", viewId: Tesmir.AreaViewUid.UserCustom, header: "Unknown View 1001" },
            { tag: "not in the catalogue", viewId: 4242, header: "Unknown View 4242" },
            { tag: "UWB", viewId: Tesmir.AreaViewUid.UwbTagsView, header: "Ondrix" },
            { tag: "show explorer", viewId: Tesmir.AreaViewUid.ShowExplorerView, header: "Show Explorer",
              property: "showExplorerView" },
            { tag: "camera video", viewId: Tesmir.AreaViewUid.CameraVideoView, header: "Ossel", property: "zoomInteractive" },
            { tag: "target patcher", viewId: Tesmir.AreaViewUid.TargetConnectorView, header: "Target Patcher",
              property: "targets" },
            { tag: "stage", viewId: Tesmir.AreaViewUid.StageView, header: "3D Stage", property: "screen" },
            { tag: "script editor", viewId: Tesmir.AreaViewUid.ActionEditorView, header: "Action Script Editor",
              property: "actionEditorView" },
            { tag: "modules", viewId: Tesmir.AreaViewUid.ModuleView, header: "Modules", property: "moduleView" },
            { tag: "actions", viewId: Tesmir.AreaViewUid.ActionView, header: "Actions", property: "actionView" },
            { tag: "action areas", viewId: Tesmir.AreaViewUid.ActionAreaView, header: "Area",
              property: "admin" },
            { tag: "IMU beacons", viewId: Tesmir.AreaViewUid.ImuBeaconView, property: "imuBeacons" },
            { tag: "application log", viewId: Tesmir.AreaViewUid.AppLogView, header: "Message Center",
              property: "appLogView" },
            { tag: "simulator", viewId: Tesmir.AreaViewUid.SimulatorView, header: "Simulator", property: "player" },
            { tag: "assistant", viewId: Tesmir.AreaViewUid.WayfellView, header: "Wayfell", property: "controller" },
        ]
    }

    function test_factoryGivesEachViewIdItsView(data) {
        Stores.Station.user.editAreaEnabled = false
        const area = areas.get(1)
        area.viewId = data.viewId
        const page = findChild(view, "area1").page
        const loaded = findChild(page, "viewLoader")
        tryVerify(() => loaded.item !== null)
        compare(loaded.item.area, area)
        if (data.header)
            verify(findText(findChild(page, "viewHeader"), data.header), data.header)
        if (data.property)
            verify(data.property in loaded.item && loaded.item[data.property] !== null, data.property)
    }

    // Two cameras without a signal, one in an area cut to 200 px: each card stays in its own
    // view, so the short area's header looks as the tall one's does.
    function test_noSignalStaysInItsView() {
        Stores.Station.user.editAreaEnabled = false
        split(1, true, 0.25)
        const pages = []
        for (let row = 0; row < areas.count; ++row) {
            const area = areas.getAtModelId(row)
            area.viewId = Tesmir.AreaViewUid.CameraVideoView
            const page = findChild(view, "area" + area.uid).page
            tryVerify(() => findChild(page, "viewLoader").item !== null)
            pages.push(page)
        }
        pages.sort((a, b) => a.height - b.height)
        const [low, tall] = pages
        verify(low.height <= 200 && tall.height > 500, `${low.height} and ${tall.height}`)
        for (const page of pages)
            verify(findChild(page, "noSignal").item, "no camera, no signal")
        settle.laidOut(test, view)
        const image = Pixels.grab(view)
        Pixels.save(image, "camera-no-signal-split")
        const lowTop = low.mapToItem(view, 0, 0)
        const tallTop = tall.mapToItem(view, 0, 0)
        const header = findChild(low, "viewLoader").y
        const differ = []
        for (let y = 2; y < header; y += 4) {
            for (let x = 8; x < low.width - 8; x += 8) {
                const a = Pixels.at(image, lowTop.x + x, lowTop.y + y)
                const b = Pixels.at(image, tallTop.x + x, tallTop.y + y)
                if (!Pixels.near(a, b, 2))
                    differ.push(`${x},${y}`)
            }
        }
        compare(differ, [], "the short area's header is drawn over")
    }

    // The unknown view's way out is the view picker of its area.
    function test_unknownViewOpensThePicker() {
        Stores.Station.user.editAreaEnabled = false
        const area = areas.get(1)
        area.viewId = Tesmir.AreaViewUid.UserCustom
        const page = findChild(view, "area1").page
        const button = findChild(findChild(page, "viewLoader").item, "error404Button")
        compare(button.text, "Select View")
        mouseClick(button)
        let dialog = null
        tryVerify(() => (dialog = findChild(dialogs, "areaViewIdPickerDialog")) !== null && dialog.opened)
        compare(dialog.area, area)
        compare(fixture.undoCount(), 0, "opening the picker edits nothing")
    }

    function pageOf(uid) { return findChild(view, "area" + uid).page }

    // Area 1 showing the view with a left panel, outside edit mode.
    function panelPage() {
        Stores.Station.user.editAreaEnabled = false
        const page = pageOf(1)
        page.sourceComponent = panelViewComponent
        verify(page.leftPanelItemEnabled)
        return page
    }

    function openedBy(page, name) {
        mouseClick(findChild(page, name))
        tryCompare(findChild(page, "leftPanel"), "position", 1)
    }

    // A pinned panel opens beside the view, its state kept in the area: one undo step, and undo
    // closes it.
    function test_aPinnedLeftPanelPushesTheViewAside() {
        const page = panelPage()
        const area = areas.get(1)
        const panel = findChild(page, "leftPanel")
        verify(!panel.interactive)
        compare(findChild(page, "leftPanelTitle").text, "Show Explorer", "the view's name in the catalogue")
        openedBy(page, "leftPanelButton")
        compare(area.leftPanelOpened, true)
        compare(fixture.undoCount(), 1)
        compare(findChild(page, "leftDrawer").width, 200)
        compare(findChild(page, "areaHeader").x, 200)
        compare(findChild(page, "viewLoader").x, 201)
        verify(!findChild(page, "leftPanelButton").visible, "pinned open: nothing to open")
        verify(!findChild(page, "panelOverlay").visible)
        Creator.undo()
        tryCompare(panel, "position", 0)
        compare(area.leftPanelOpened, false)
        compare(fixture.undoCount(), 0, "closing to follow the area edits nothing")
        compare(findChild(page, "viewLoader").x, 1)
    }

    function test_editModeClosesTheLeftPanelAndLeavingItReopensIt() {
        const page = panelPage()
        const panel = findChild(page, "leftPanel")
        openedBy(page, "leftPanelButton")
        const undos = fixture.undoCount()
        Stores.Station.user.editAreaEnabled = true
        tryCompare(panel, "position", 0)
        compare(areas.get(1).leftPanelOpened, true, "the area keeps it open")
        compare(fixture.undoCount(), undos)
        Stores.Station.user.editAreaEnabled = false
        tryCompare(panel, "position", 1)
    }

    // Made interactive with the pin, the panel closes and comes back as a drawer over the view,
    // which slides a third of the drawer's width.
    function test_theLeftPanelAsADrawer() {
        const page = panelPage()
        const area = areas.get(1)
        const panel = findChild(page, "leftPanel")
        openedBy(page, "leftPanelButton")
        compare(findChild(page, "pinButton").icon.source, C.Icons.pinOutline)
        mouseClick(findChild(page, "pinButton"))
        compare(area.leftPanelInteractive, true)
        tryCompare(panel, "position", 0)
        compare(area.leftPanelOpened, false)
        verify(panel.interactive)
        openedBy(page, "leftPanelButton")
        compare(findChild(page, "viewLoader").x, 1, "the drawer lies over the view")
        fuzzyCompare(findChild(page, "viewLoader").transform[0].x, 0.33 * 200, 0.01)
        tryCompare(findChild(page, "panelOverlay"), "opacity", 1)
        compare(findChild(page, "pinButton").icon.source, C.Icons.pinOffOutline)
        mouseClick(findChild(page, "closeLeftPanel"))
        tryCompare(panel, "position", 0)
        compare(area.leftPanelOpened, false)
    }

    function test_aPanelKeptOpenShowsAtOnce() {
        Stores.Station.user.editAreaEnabled = false
        Creator.setAreaLeftPanelOpened(areas.get(1).path, true)
        const page = pageOf(1)
        page.sourceComponent = panelViewComponent
        compare(findChild(page, "leftPanel").position, 1)
    }

    function test_withoutThePermissionTheLeftPanelButtonsAreOff() {
        const page = panelPage()
        Creator.setShowAdmin(fixture.path("Show"), false)
        for (const name of ["leftPanelButton", "pinButton", "closeLeftPanel"])
            verify(!findChild(page, name).enabled, name)
    }

    // The log's header outside edit mode, its settings in the right panel in edit mode.
    function test_theLogAreaHeaderAndSettingsPanel() {
        const area = areas.get(1)
        Creator.setAreaViewId(area.path, Tesmir.AreaViewUid.AppLogView)
        const state = area.appLogView
        Creator.setAppLogViewAutoScroll(state.path, true)
        Stores.Station.user.editAreaEnabled = false
        const page = pageOf(1)
        const header = findChild(page, "viewHeader")
        verify(findText(header, "Message Center"))
        const lock = findChild(header.item, "autoScrollLock")
        verify(!lock.checked)
        compare(lock.icon.source, C.Icons.download)
        compare(lock.T.ToolTip.text, "Auto scroll is enabled")
        const undos = fixture.undoCount()
        mouseClick(lock)
        compare(state.autoScroll, false)
        verify(lock.checked)
        compare(lock.T.ToolTip.text, "Auto scroll is locked")
        compare(fixture.undoCount(), undos + 1)
        Creator.undo()
        verify(!lock.checked, "the lock follows the state")
        verify(!findChild(page, "rightPanel").visible, "settings only while editing")

        Stores.Station.user.editAreaEnabled = true
        const button = findChild(page, "rightPanelButton")
        verify(button.visible)
        mouseClick(button)
        const panel = findChild(page, "rightPanel")
        tryCompare(panel, "position", 1)
        compare(findChild(page, "rightPanelTitle").text, "Settings")
        compare(findChild(page, "rightDrawer").width, 320)
        const settings = findChild(page, "rightPanelContent").item
        compare(settings.appLogView, state)
        Pixels.save(Pixels.grab(view), "area-log-settings")
        Stores.Station.user.editAreaEnabled = false
        tryCompare(panel, "position", 0)
    }

    function test_outsideEditModeNoHandleNorAreaButton() {
        split(1, false, 0.5)
        tryCompare(view.splitters, "count", 1)
        Stores.Station.user.editAreaEnabled = false
        compare(view.splitters.count, 0)
        verify(!findChild(view, "splitter0"))
        verify(!button(1, "editControls").visible)
    }
}
