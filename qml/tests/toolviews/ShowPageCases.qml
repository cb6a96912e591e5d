import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views 1.0 as Views

// The show page over the fixture show on screen 1: the areas after the content delay, the
// disabled-output frame and the warning labels, and the mouse moving a target with a pointer
// the case moves itself.
TestCase {
    id: test
    name: "ShowPage"
    when: windowShown
    width: 1200
    height: 800
    visible: true

    // Moves nothing: it records where the page sends the pointer and says whether it went.
    QtObject {
        id: fakePointer
        property bool movable: true
        property var moves: []
        function setCursorPosition(x, y) {
            moves.push(Qt.point(x, y))
            return movable
        }
    }
    Component {
        id: pageComponent
        Views.Page {
            Tesmir.View.screenUid: 1
            width: 1000
            height: 700
            pointer: fakePointer
        }
    }
    Component {
        id: otherWindowComponent
        Window {
            width: 100
            height: 100
        }
    }
    SignalSpy {
        id: steps
        target: Creator
        signalName: "runMouse3DTracking"
    }

    property Item page: null
    property Window otherWindow: null

    function init() {
        fixture.reset()
        fakePointer.movable = true
        fakePointer.moves = []
        steps.clear()
        mouseMove(test, test.width - 1, test.height - 1)
        page = createTemporaryObject(pageComponent, test)
    }

    function cleanup() {
        Creator.disableMouse3DTracking()
    }

    function centre() { return Qt.point(page.width / 2, page.height / 2) }
    function globalCentre() { return page.mapToGlobal(page.width / 2, page.height / 2) }
    function step(i) { return Array.from(steps.signalArguments[i]) }
    function lastMove() { return fakePointer.moves[fakePointer.moves.length - 1] }

    function test_areasAppearAfterTheContentDelay() {
        const loader = findChild(page, "contentLoader")
        const delay = findChild(page, "contentDelay")
        compare(delay.interval, 1500)
        verify(delay.running)
        verify(!loader.active, "nothing but the dock at first")
        delay.stop()
        delay.triggered()
        verify(loader.item)
        compare(loader.item.areas, Stores.Station.getUserScreen(1).pages.get(1).areas)
        compare(page.Tesmir.View.pageUid, 1)
        Creator.setUserScreenCurrentPageUid(fixture.path("UserScreen"), 6)
        compare(page.Tesmir.View.pageUid, 6, "the page follows the screen's current page")
    }

    function test_warningsAndTheDisabledOutputFrame_data() {
        return [
            { tag: "all well", enabled: true, ossels: false, vorn: false },
            { tag: "output off", enabled: false, ossels: false, vorn: false },
            { tag: "output off, both simulated", enabled: false, ossels: true, vorn: true },
            { tag: "vorn simulated", enabled: true, ossels: false, vorn: true },
        ]
    }

    function test_warningsAndTheDisabledOutputFrame(data) {
        const show = fixture.path("Show")
        Creator.setShowEnabled(show, data.enabled)
        Creator.setShowEnableOsselSimulator(show, data.ossels)
        Creator.setShowEnableVornSimulator(show, data.vorn)
        const shown = [!data.enabled, data.ossels, data.vorn]
        const texts = ["⚠️ Tesmir output is disabled", "⚠️ Ossels are simulated", "⚠️ Vorn is simulated"]
        for (let i = 0; i < texts.length; ++i) {
            const label = findChild(page, "warning" + i)
            compare(label.text, texts[i])
            compare(label.visible, shown[i], texts[i])
        }
        compare(findChild(page, "disabledOutputFrame").visible, !data.enabled)
        if (data.tag === "output off, both simulated") {
            const image = Pixels.grab(page)
            verify(Pixels.near(Pixels.at(image, 1, page.height / 2), C.Colors.red, 40), "a red frame")
            Pixels.save(image, "show-page-warnings")
        }
    }

    function test_eachPointerMoveIsOneStepAndThePointerGoesBack() {
        Creator.enableMouse3DTracking(3)
        compare(lastMove(), globalCentre(), "tracking starts at the centre")
        const c = centre()
        mouseMove(page, c.x, c.y)
        compare(steps.count, 0)
        mouseMove(page, c.x + 10, c.y)
        compare(steps.count, 1)
        compare(step(0), [3, 10, 0])
        compare(lastMove(), globalCentre(), "the pointer goes back")
        // Where the pointer went back to is no step.
        mouseMove(page, c.x, c.y)
        compare(steps.count, 1)
        mouseMove(page, c.x - 4, c.y + 7)
        compare(step(1), [3, -4, 7])
    }

    // Without pointer warping the steps are taken between positions, and nothing brings the
    // pointer back once it left.
    function test_anUnmovablePointerStepsBetweenPositions() {
        fakePointer.movable = false
        Creator.enableMouse3DTracking(3)
        const c = centre()
        mouseMove(page, c.x, c.y)
        mouseMove(page, c.x + 10, c.y)
        mouseMove(page, c.x + 20, c.y)
        compare(steps.count, 2)
        compare(step(1), [3, 10, 0])
        const tries = fakePointer.moves.length
        mouseMove(test, test.width - 1, test.height - 1)
        verify(!findChild(page, "recentreTimer").running)
        compare(fakePointer.moves.length, tries)
    }

    function test_aPointerThatLeftIsBroughtBackAFewTimesAtMost() {
        Creator.enableMouse3DTracking(3)
        const c = centre()
        mouseMove(page, c.x, c.y)
        const tries = fakePointer.moves.length
        // Beyond the page: the pointer is sent back until it is seen inside again, a bounded
        // number of times.
        mouseMove(test, test.width - 1, test.height - 1)
        const timer = findChild(page, "recentreTimer")
        verify(timer.running)
        tryVerify(() => !timer.running, 10000)
        compare(fakePointer.moves.length - tries, findChild(page, "mouseTracking").maxRecentreTries)
        compare(lastMove(), globalCentre())
        compare(steps.count, 0)
    }

    function test_trackingEnds_data() {
        return [
            { tag: "press", end: () => mouseClick(page, 10, 10) },
            { tag: "escape", end: () => keyClick(Qt.Key_Escape) },
            { tag: "page hidden", end: () => { page.visible = false } },
            // Another window of the program, not one of this window's own.
            { tag: "focus lost", end: () => {
                otherWindow = otherWindowComponent.createObject(null)
                otherWindow.show()
                otherWindow.requestActivate()
                tryVerify(() => otherWindow.active, 5000)
            } },
        ]
    }

    function test_trackingEnds(data) {
        Creator.enableMouse3DTracking(3)
        verify(findChild(page, "mouseTracking").visible)
        data.end()
        tryCompare(Stores.Show, "mouse3DTrackingEnabled", false)
        verify(!findChild(page, "mouseTracking").visible)
        if (otherWindow) {
            otherWindow.destroy()
            otherWindow = null
            test.Window.window.requestActivate()
            tryVerify(() => test.Window.active, 5000)
        }
    }
}
