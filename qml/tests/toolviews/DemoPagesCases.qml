import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Areas 1.0 as Areas
import "../shared"

// The demo show's pages as a window of 1920 x 1080 or 1280 x 720 lays them out beside its
// navigation rail: each view keeps what it shows inside its area, and the empty state's mascot
// shows its face whole.
TestCase {
    id: test
    name: "DemoPages"
    when: windowShown
    width: 1200
    height: 800
    visible: true

    Settle { id: settle }

    // On screen 1, as the desktop window is.
    Component {
        id: viewComponent
        Areas.AreaView { Tesmir.View.screenUid: 1 }
    }

    // The area layout of a window of that size: all of it but the rail on its left.
    readonly property var windowSizes: ({ "1920x1080": Qt.size(1844, 1076), "1280x720": Qt.size(1204, 716) })

    function initTestCase() {
        Stores.Show.init()
        Stores.Station.init()
    }

    function init() {
        fixture.reset()
        verify(Tesmir.Station.newDemoShow())
        fixture.logIn(1)
        Stores.Station.user.editAreaEnabled = false
    }

    // The view of the page's area that shows `viewId`, and the area's frame, which clips it. The
    // page is the screen's current one, whose selections the views follow.
    function shownView(page, viewId) {
        Creator.setUserScreenCurrentPageUid(fixture.path("UserScreen"), page.uid)
        const size = windowSizes[page.size]
        const layout = createTemporaryObject(viewComponent, test, { pageUid: page.uid, width: size.width,
                                                                   height: size.height })
        tryVerify(() => layout.areas && layout.areas.count > 0)
        let frame = null
        for (let row = 0; row < layout.areas.count; ++row) {
            const area = layout.areas.getAtModelId(row)
            if (area.viewId === viewId)
                frame = findChild(layout, "area" + area.uid)
        }
        verify(frame, "the page shows view " + viewId)
        const loader = findChild(frame.page, "viewLoader")
        tryVerify(() => loader.item !== null)
        settle.laidOut(test, layout)
        return { frame: frame, view: loader.item }
    }

    // Inside the frame across, and down too unless the view scrolls down to it.
    function whollyInside(part, frame, scrolls) {
        const at = part.mapToItem(frame, 0, 0)
        const across = at.x >= -0.5 && at.x + part.width <= frame.width + 0.5
        return across && (scrolls || (at.y >= -0.5 && at.y + part.height <= frame.height + 0.5))
    }

    function named(root, names) {
        return names.map(name => {
            const found = findChild(root, name)
            verify(found, name)
            return found
        })
    }

    // The editor's switches and every axis of its vectors, which it scrolls down to; the
    // simulator's player state, its file, the file's opening and its switches, all in view. The
    // switches' labels show whole.
    function areaEditorParts(view) {
        const list = findChild(view, "actionAreaList")
        tryVerify(() => list.itemAtIndex(0) !== null)
        mouseClick(list.itemAtIndex(0))
        tryVerify(() => findChild(view, "editor").visible, 5000, "the editor shows the area clicked")
        settle.laidOut(test, view)
        const parts = named(view, ["enabledField", "visibleField", "nameField"])
        for (const vector of named(view, ["positionField", "scaleField", "rotationField"]))
            parts.push(...findChildren(vector, f => f !== vector && f.hasOwnProperty("dragScale")))
        return parts.concat(parts.slice(0, 2).map(field => field.indicator))
    }

    function simulatorParts(view) {
        return named(view, ["statusBanner", "fileRow", "openFile", "osselSimulator", "vornSimulator"])
    }

    function test_eachViewShowsItsPartsInsideItsArea_data() {
        const rows = []
        for (const size of Object.keys(windowSizes)) {
            rows.push({ tag: "area editor at " + size, size: size, uid: 3, viewId: Tesmir.AreaViewUid.ActionAreaView,
                        parts: areaEditorParts, count: 14, scrolls: true,
                        switches: ["enabledField", "visibleField"] })
            rows.push({ tag: "simulator at " + size, size: size, uid: 1, viewId: Tesmir.AreaViewUid.SimulatorView,
                        parts: simulatorParts, count: 5, scrolls: false,
                        switches: ["osselSimulator", "vornSimulator"] })
        }
        return rows
    }

    function test_eachViewShowsItsPartsInsideItsArea(data) {
        const shown = shownView(data, data.viewId)
        const parts = data.parts(shown.view)
        compare(parts.length, data.count)
        for (const part of parts) {
            verify(part.visible && part.width > 0 && part.height > 0, `${part} ${part.objectName}`)
            const at = part.mapToItem(shown.frame, 0, 0)
            verify(whollyInside(part, shown.frame, data.scrolls),
                   `${part} ${part.objectName} at ${at.x}, ${at.y}, ${part.width} x ${part.height} in a frame of `
                   + `${shown.frame.width} x ${shown.frame.height}`)
        }
        for (const field of named(shown.view, data.switches)) {
            const label = findChildren(field, i => i.hasOwnProperty("truncated") && i.text === field.text)[0]
            verify(label && !label.truncated, `${field.objectName}'s label "${field.text}" shows whole`)
        }
        Pixels.save(Pixels.grab(shown.frame), "demo-page-" + data.tag.replace(/ /g, "-"))
    }

    // Every name of the area editor's list shows whole, on two lines where it needs them.
    function test_theAreaEditorListShowsWholeNames() {
        const shown = shownView({ size: "1280x720", uid: 3 }, Tesmir.AreaViewUid.ActionAreaView)
        const list = findChild(shown.view, "actionAreaList")
        tryVerify(() => list.count === 4 && list.itemAtIndex(3) !== null)
        mouseClick(list.itemAtIndex(0))
        tryVerify(() => findChild(shown.view, "editor").visible)
        settle.laidOut(test, shown.frame)
        const names = []
        for (let row = 0; row < list.count; ++row) {
            const label = findChild(list.itemAtIndex(row), "label")
            const text = findChildren(label, i => i.hasOwnProperty("truncated") && i.text === label.text)[0]
            verify(text, label.text)
            if (text.truncated)
                names.push(label.text)
        }
        compare(names, [], "names cut")
    }

    // The script editor's list shows every script's name whole.
    function test_theScriptListShowsWholeNames() {
        const shown = shownView({ size: "1280x720", uid: 5 }, Tesmir.AreaViewUid.ActionEditorView)
        const list = findChildren(shown.view, i => i.model === Stores.Show.actionScripts && !!i.positionViewAtIndex)[0]
        verify(list && list.count > 10)
        const cut = []
        for (let index = 0; index < list.count; ++index) {
            list.positionViewAtIndex(index, ListView.Contain)
            const row = list.itemAtIndex(index)
            verify(row, "row " + index)
            const title = findChildren(row, i => i.hasOwnProperty("truncated") && i.text === row.text)[0]
            verify(title, row.text)
            if (title.truncated)
                cut.push(row.text)
        }
        compare(cut, [], "names cut")
    }

    // The explorer's camera devices page with a device picked: the picture's invitation to pick a
    // camera stays on the picture, and the buttons of the sections show whole across the page.
    function test_theCameraPageShowsItsTextsWhole() {
        const devices = Stores.Show.lumivexDevices
        Creator.lumivexDeviceListAppend(devices.path, {})
        tryVerify(() => devices.count === 1)
        const device = devices.getAtModelId(0)
        const page = Stores.Station.getUserScreen(1).pages.get(2)
        const state = page.areas.get(2).showExplorer
        Creator.setShowExplorerViewCategory(state.path, Tesmir.ShowExplorerCategory.LumivexDevice)
        Creator.showExplorerViewSelectLumivexDevice(state.path, device.uid)
        const shown = shownView({ size: "1280x720", uid: 2 }, Tesmir.AreaViewUid.ShowExplorerView)
        tryVerify(() => findChild(shown.view, "calibrationPage") && findChild(shown.view, "calibrationPage").visible)
        settle.laidOut(test, shown.frame)

        const video = findChild(shown.view, "calibrationVideo")
        const label = findChildren(video, i => i.visible && i.text === "Pick a camera of the device")[0]
        verify(label)
        const picture = Qt.size(video.contentWidth * video.fittingZoom, video.contentHeight * video.fittingZoom)
        const cut = []
        if (label.truncated || label.contentWidth > picture.width || label.contentHeight > picture.height)
            cut.push(`"${label.text}" of ${label.contentWidth} x ${label.contentHeight} on a picture of `
                     + `${picture.width} x ${picture.height}`)
        for (const part of named(shown.view, ["agcAutoButton", "editMaskButton", "clearMaskButton"])) {
            if (!whollyInside(part, shown.frame, true))
                cut.push(`${part.text} at ${part.mapToItem(shown.frame, 0, 0).x}, ${part.width} wide in a frame of `
                         + `${shown.frame.width}`)
        }
        compare(cut, [])
        Pixels.save(Pixels.grab(shown.frame), "demo-page-camera-devices-at-1280x720")
    }

    // Each header's title ends before its buttons begin, the areas of the demo pages narrowed as
    // far as a window of 1280 x 720 lets them: it gives way, cut short, rather than lie under them.
    function test_aNarrowAreasTitleStaysClearOfItsButtons_data() {
        return [1, 2, 3, 4].map(uid => ({ tag: "page " + uid, uid: uid }))
    }

    function test_aNarrowAreasTitleStaysClearOfItsButtons(data) {
        Creator.setUserScreenCurrentPageUid(fixture.path("UserScreen"), data.uid)
        const layout = createTemporaryObject(viewComponent, test, { pageUid: data.uid, width: 480, height: 716 })
        tryVerify(() => layout.areas && layout.areas.count > 0)
        settle.laidOut(test, layout)
        const overlaps = []
        for (let row = 0; row < layout.areas.count; ++row) {
            const header = findChild(findChild(layout, "area" + layout.areas.getAtModelId(row).uid).page, "viewHeader")
            tryVerify(() => header.item !== null)
            settle.laidOut(test, layout)
            const buttons = findChildren(header.item, i => i.visible && i.hasOwnProperty("checkable")
                                         && i.hasOwnProperty("icon"))
            const titles = findChildren(header.item, i => i.visible && i.hasOwnProperty("truncated") && i.text !== ""
                                        && !buttons.some(b => isInside(i, b)))
            for (const title of titles) {
                for (const button of buttons) {
                    if (overlapAcross(title, button, header))
                        overlaps.push(`"${title.text}" under ${button.objectName || button.icon.source}`)
                }
            }
        }
        compare(overlaps, [])
    }

    function isInside(item, ancestor) {
        for (let p = item; p; p = p.parent) {
            if (p === ancestor)
                return true
        }
        return false
    }

    // Whether the two share more than half a pixel across the header.
    function overlapAcross(a, b, header) {
        const left = item => item.mapToItem(header, 0, 0).x
        return Math.min(left(a) + a.width, left(b) + b.width) - Math.max(left(a), left(b)) > 0.5
    }

    // The Actions view has no group yet: its mascot shows, no part of its face covered by white.
    // Drawn in this case's window, which holds the smaller layout's.
    function test_emptyActionsShowTheMascotsFaceWhole() {
        const shown = shownView({ size: "1280x720", uid: 4 }, Tesmir.AreaViewUid.ActionView)
        const message = findChild(shown.view, "noActionGroup")
        verify(message && message.visible)
        const picture = findChildren(message, i => i.hasOwnProperty("fillMode") && i.source == message.mascot)[0]
        verify(picture)
        tryCompare(picture, "status", Image.Ready)
        verify(whollyInside(picture, shown.frame, false))
        const image = Pixels.grab(picture)
        // The face is a disc at (32, 34), 26 across, on a 64-unit drawing.
        const scale = picture.paintedWidth / 64
        verify(Pixels.near(Pixels.at(image, Math.round(20 * scale), Math.round(40 * scale)), "#FFC107", 40),
               "the face shows")
        const white = []
        for (let y = 10; y <= 58; y += 2) {
            for (let x = 8; x <= 56; x += 2) {
                if ((x - 32) ** 2 + (y - 34) ** 2 > 24 ** 2)
                    continue
                const colour = Pixels.at(image, Math.round(x * scale), Math.round(y * scale))
                if (Pixels.near(colour, "white", 40))
                    white.push(`${x},${y}`)
            }
        }
        compare(white, [], "white over the face")
    }

    function findChildren(root, predicate) {
        const found = []
        const visit = item => {
            if (!item)
                return
            if (predicate(item))
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        visit(root)
        return found
    }
}
