import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Mask 1.0 as Mask
import "../shared"

// The mask editor over the fixture show, wired as the page stack wires it: its strokes become
// "Draw Line Mask" commands on camera 1 of device 1 (640 x 512, with a dark frame).
TestCase {
    id: test
    name: "Mask"
    when: windowShown
    width: 900
    height: 700
    visible: true

    Settle { id: settle }
    Component {
        id: pageComponent
        Mask.Page {
            width: 900
            height: 700
            pageMode: Tesmir.MaskPageMode.Draw
            lumivexDevices: Stores.Show.lumivexDevices
            lumivexDeviceUid: 1
            lumivexCameraUid: 1
            onDrawLineMask: Actions.Creator.drawLineMask(cameraPath, fromX, fromY, toX, toY, brushWidth, additive, touchId)
            onClearMask: Actions.Creator.clearMask(cameraPath)
        }
    }

    SignalSpy {
        id: strokes
        signalName: "drawLineMask"
    }
    SignalSpy {
        id: sizes
        signalName: "brushSizeMoved"
    }

    function camera() {
        return Tesmir.Show.lumivexDevices.get(1).cameras.get(1)
    }

    function init() {
        fixture.reset()
        rig.makeFloorCamera(1, 1, 640, 512)
        rig.showFrame(1, 1, 40)
    }

    function openPage(properties) {
        const page = createTemporaryObject(pageComponent, test, properties || {})
        strokes.target = page
        sizes.target = page
        strokes.clear()
        sizes.clear()
        tryVerify(() => !!page.video.videoContentItem, 5000)
        return page
    }

    function paintArea(page) {
        return page.video.videoContentItem.paintArea
    }

    // [fromX, fromY, toX, toY, brushWidth, additive, touchId] of the stroke `i` (the last by default).
    function stroke(i) {
        return Array.prototype.slice.call(strokes.signalArguments[i === undefined ? strokes.count - 1 : i], 1)
    }

    function test_aDragPaintsSegmentsAsWideAsTheBrushOnScreen() {
        const page = openPage()
        const area = paintArea(page)
        const width = area.width
        verify(width > 0 && width !== 640, `the picture shown ${width} wide`)
        mousePress(area, 100, 100)
        mouseMove(area, 150, 120, -1, Qt.LeftButton)
        mouseRelease(area, 200, 140)
        compare(strokes.count, 2)
        const first = stroke(0)
        fuzzyCompare(first[0], 100 / width, 1e-6)
        fuzzyCompare(first[1], 100 / area.height, 1e-6)
        fuzzyCompare(first[2], 150 / width, 1e-6)
        fuzzyCompare(first[3], 120 / area.height, 1e-6)
        fuzzyCompare(first[4], 100 / width * 640, 1e-6, "the brush in camera pixels")
        compare([first[5], first[6]], [true, 1])
        fuzzyCompare(stroke(1)[0], 150 / width, 1e-6, "the next segment starts where the last ended")
        compare(fixture.undoCount(), 1, "one touch, one step")
        compare(fixture.undoText(), "Draw Line Mask")
        verify(camera().maskValid)
    }

    function test_theBrushNeverGoesBelowOnePixel() {
        const page = openPage({ brushSize: 10 })
        rig.makeFloorCamera(1, 1, 8, 8)
        mouseClick(paintArea(page), 50, 50)
        compare(stroke()[4], 1)
        compare([stroke()[0], stroke()[1]], [stroke()[2], stroke()[3]], "a click is a dot")
    }

    function test_modeAndButtonChooseBetweenPaintAndErase_data() {
        return [
            { tag: "draw, left", mode: Tesmir.MaskPageMode.Draw, button: Qt.LeftButton, additive: true },
            { tag: "draw, right", mode: Tesmir.MaskPageMode.Draw, button: Qt.RightButton, additive: false },
            { tag: "erase, left", mode: Tesmir.MaskPageMode.Erase, button: Qt.LeftButton, additive: false },
            { tag: "erase, right", mode: Tesmir.MaskPageMode.Erase, button: Qt.RightButton, additive: true },
        ]
    }
    function test_modeAndButtonChooseBetweenPaintAndErase(data) {
        const page = openPage({ pageMode: data.mode })
        mouseClick(paintArea(page), 60, 60, data.button)
        mouseClick(paintArea(page), 90, 60, data.button)
        compare(strokes.count, 2)
        compare(stroke(0)[5], data.additive)
        compare([stroke(0)[6], stroke(1)[6]], [1, 2], "each press a touch of its own")
    }

    function test_moveModePansAndPaintsNothing() {
        const page = openPage({ pageMode: Tesmir.MaskPageMode.Move })
        verify(!paintArea(page).enabled)
        verify(page.video.interactive)
        mouseDrag(page.video, 200, 200, 50, 30)
        compare(strokes.count, 0)
        compare(fixture.undoCount(), 0)
    }

    function test_theWheelStepsTheBrushSize_data() {
        return [
            { tag: "+120 on 100", size: 100, delta: 120, moved: 90 },
            { tag: "-120 on 200", size: 200, delta: -120, moved: 200 },
            { tag: "+120 on 10", size: 10, delta: 120, moved: 10 },
        ]
    }
    function test_theWheelStepsTheBrushSize(data) {
        const page = openPage({ brushSize: data.size })
        mouseWheel(paintArea(page), 100, 100, 0, data.delta)
        compare(sizes.count, 1)
        compare(sizes.signalArguments[0][0], data.moved)
    }

    function test_aHundredStrokesStayWithinTheHistoryBound() {
        rig.makeFloorCamera(1, 1, 1280, 1024)
        const page = openPage({ brushSize: 20 })
        const area = paintArea(page)
        for (let i = 0; i < 100; ++i) {
            const x = 20 + (i % 10) * 40
            const y = 20 + Math.floor(i / 10) * 30
            mousePress(area, x, y)
            mouseMove(area, x + 10, y + 5, -1, Qt.LeftButton)
            mouseRelease(area, x + 20, y + 10)
        }
        compare(fixture.undoCount(), 100, "every stroke kept")
        // Full copies of the 1.3 MB mask would take 130 MB and lose the oldest steps.
        verify(rig.undoMemory() < 3 * 1024 * 1024, `${rig.undoMemory()} bytes`)
    }

    function test_clearingNeedsAMask() {
        const page = openPage()
        const clear = findChild(page.header, "clearMaskButton")
        verify(!clear.enabled)
        mouseClick(paintArea(page), 50, 50)
        verify(clear.enabled)
        mouseClick(clear)
        verify(!camera().maskValid)
        compare(fixture.undoText(), "Clear Mask")
    }

    function test_aStrokeReloadsTheMaskPicture() {
        const page = openPage()
        const mask = findChild(page.video.videoContentItem, "mask")
        compare(mask.source, "")
        mouseClick(paintArea(page), 50, 50)
        const first = mask.source.toString()
        verify(first.toLowerCase().startsWith("image://cameraframemask/1/1?id="), first)
        mouseClick(paintArea(page), 80, 50)
        verify(mask.source.toString() !== first)
        settle.laidOut(test, page)
        Pixels.save(Pixels.grab(page), "mask-editor")
    }

    function test_theCameraButtonOpensTheDrawerOfThePageWidth_data() {
        return [
            { tag: "800 wide", width: 800, inline: false },
            { tag: "900 wide", width: 900, inline: true },
        ]
    }
    function test_theCameraButtonOpensTheDrawerOfThePageWidth(data) {
        const page = openPage({ width: data.width })
        mouseClick(findChild(page.header, "cameraDrawerButton"))
        tryVerify(() => (data.inline ? page.inlineDrawer : page.modalDrawer).opened, 5000)
        verify(!(data.inline ? page.modalDrawer : page.inlineDrawer).visible)
        compare(page.virtualDrawerOpened, data.inline)
        verify(page.cameraNavigationOpened)
        mouseClick(findChild(page.header, "cameraDrawerButton"))
        tryVerify(() => !page.cameraNavigationOpened, 5000, "the button closes it again")
    }

    // Device names come from the LAN, camera names from the show: shown as they are.
    function test_theCameraListGroupsByDeviceAndChoosesACamera() {
        rig.addCamera(3, 4, "<b>Alpha</b> rig", "Wing")
        const page = openPage()
        page.forceOpenVirtualDrawer()
        verify(page.virtualDrawerOpened)
        const card = findChild(page, "inlineCameraCard")
        tryVerify(() => !!card.item && !!findChild(card.item, "camera1_2"), 5000)
        const list = findChild(card.item, "camera1_1").ListView.view
        compare(list.count, 3, "device 2 has no camera")
        const rows = []
        for (let row = 0; row < list.count; ++row)
            rows.push(list.itemAtIndex(row).objectName)
        compare(rows, ["camera3_4", "camera1_1", "camera1_2"], "by device name")
        const name = findChild(findChild(card.item, "camera3_4"), "cameraName")
        compare(name.text, "Wing")
        compare(name.textFormat, Text.PlainText)
        verify(findChild(card.item, "camera1_1").highlighted)
        verify(!findChild(card.item, "camera1_2").highlighted)
        const chosen = createTemporaryObject(spyComponent, test, { target: page, signalName: "cameraSelected" })
        mouseClick(findChild(card.item, "camera1_2"))
        compare(chosen.signalArguments[0][0], 1)
        compare(chosen.signalArguments[0][1], 2)
    }

    function test_theSliderMovesInStepsOfTen() {
        const page = openPage()
        const slider = findChild(page.toolBar, "brushSlider")
        compare(slider.text, "100px")
        slider.increase()
        slider.moved()
        compare(sizes.signalArguments[0][0], 110)
        slider.value = 100
        slider.moved()
        compare(sizes.count, 1, "no move without a change")
    }

    function test_modeButtonsReportTheirMode() {
        const page = openPage()
        const chosen = createTemporaryObject(spyComponent, test, { target: page, signalName: "pageModeClicked" })
        verify(findChild(page.toolBar, `mode${Tesmir.MaskPageMode.Draw}`).checked)
        mouseClick(findChild(page.toolBar, `mode${Tesmir.MaskPageMode.Erase}`))
        compare(chosen.signalArguments[0][0], Tesmir.MaskPageMode.Erase)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
