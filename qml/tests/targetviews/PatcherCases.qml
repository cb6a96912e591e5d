import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.TargetsConnector 1.0 as TargetsConnector
import "../shared"

// The target patcher over the fixture's targets (1 and 3 manual, 2 automatic) and trackers of
// the cases' own.
TestCase {
    id: test
    name: "Patcher"
    when: windowShown
    width: 1000
    height: 700
    visible: true

    Settle { id: settle }
    Component {
        id: viewComponent
        Item {
            readonly property alias view: patcher
            width: test.width
            height: test.height
            Tesmir.View.screenUid: 1
            TargetsConnector.View {
                id: patcher
                anchors.fill: parent
            }
        }
    }

    SignalSpy {
        id: moveSpy
        signalName: "setManualPositionDeprecated"
    }

    // The fixture's reset leaves the show's switches as a case left them.
    function init() {
        const show = fixture.path("Show")
        Creator.setShowEnablePredictionSliderInTargetPatcher(show, true)
        Creator.setShowEnableSmoothingSliderInTargetPatcher(show, true)
        Creator.setShowEnableManualZSliderInTargetPatcher(show, true)
        Creator.setShowShowDisabledSliderInTargetPatcher(show, false)
        Creator.setShowShowTrackWithColors(show, true)
        fixture.reset()
        moveSpy.clear()
    }

    function sameColour(a, b) {
        return Pixels.near(a, b, 1)
    }

    function cleanup() {
        mouseMove(test, test.width - 1, test.height - 1)
    }

    // The show has trackers 1 to 16, never received; one beyond was seen at `position`.
    function setTracker(uid, validity, position) {
        const controller = Stores.Show.controller
        if (position)
            controller.trackerListInsert(Stores.Show.trackers.path, uid, { trackerReceivedOnce: true })
        const tracker = Stores.Show.trackers.get(uid)
        controller.setTrackerValidity(tracker.path, validity)
        if (position)
            controller.setTrackerPosition(tracker.path, position)
        return tracker
    }

    function createView() {
        const view = createTemporaryObject(viewComponent, test).view
        settle.laidOut(test, view)
        return view
    }

    function card(view, uid) {
        const found = findChild(view, "targetCard" + uid)
        verify(found, "card " + uid)
        return found
    }

    // The edits made since the fixture's reset; the case's own setup counts.
    function steps() {
        return fixture.undoCount()
    }

    function test_plusTakesTheSmallestFreeUid() {
        Creator.targetListErase(Stores.Show.targets.path, 3)
        Stores.Show.controller.targetListInsert(Stores.Show.targets.path, 4, { name: "Extra" })
        const view = createView()
        mouseClick(findChild(view, "addTargetButton"))
        const created = Stores.Show.targets.get(3)
        verify(created)
        compare(created.name, "Target 3")
        verify(created.manual)
        compare(created.avatarPath, "qrc:/Tesmir/Avatar/001-man.svg")
        verify(sameColour(created.color, Tesmir.Application.getColorFromIdx(3)))
        compare(fixture.undoText(), "Insert Target")
    }

    function test_aTrackerButtonPatchesInOneStep() {
        setTracker(7, 0.9)
        const before = steps()
        const view = createView()
        const target = Stores.Show.targets.get(1)
        mouseClick(findChild(card(view, 1), "trackerButton7"))
        verify(!target.manual)
        compare(target.trackerUid, 7)
        compare(steps(), before + 1, "one undo step")
        verify(findChild(card(view, 1), "trackerButton7").highlighted)
        Creator.undo()
        verify(target.manual)
        compare(target.trackerUid, 0)
    }

    function test_theManualButtonMovesTheTargetWhereItsTrackerWasSeen() {
        setTracker(7, 0.9)
        setTracker(20, 0.9, Qt.vector3d(1, 2, 0))
        const target = Stores.Show.targets.get(2)
        moveSpy.target = target
        Creator.assignTrackerToTarget(2, 7)
        const view = createView()
        const manual = findChild(card(view, 2), "manualButton")
        mouseClick(manual)
        verify(target.manual)
        compare(target.trackerUid, 0)
        compare(moveSpy.count, 0, "a tracker never received gives no position")
        compare(Stores.Show.lastManualTargetUid, 2)

        mouseClick(findChild(card(view, 2), "trackerButton20"))
        const before = steps()
        mouseClick(manual)
        compare(steps(), before + 1)
        compare(moveSpy.count, 2, "moved before and after the switch")
        compare(moveSpy.signalArguments[1][0], Qt.vector3d(1, 2, 0))
    }

    function test_trackerLabels_data() {
        return [
            { tag: "9", uid: 9, label: "9" },
            { tag: "10", uid: 10, label: "A" },
            { tag: "12", uid: 12, label: "C" },
            { tag: "35", uid: 35, label: "Z" },
        ]
    }
    function test_trackerLabels(data) {
        compare(Tesmir.Utils.trackerLabel(data.uid), data.label)
    }

    function test_validityColours_data() {
        return [
            { tag: "lost", validity: 0.4, valid: false },
            { tag: "at the threshold", validity: 0.5, valid: true },
            { tag: "held", validity: 1, valid: true },
        ]
    }
    function test_validityColours(data) {
        setTracker(12, data.validity)
        Creator.assignTrackerToTarget(2, 12)
        const view = createView()
        const button = findChild(card(view, 2), "trackerButton12")
        const other = findChild(card(view, 1), "trackerButton12")
        const outline = findChild(card(view, 2), "matrixBackground").border.color
        compare(findChild(other, "badgeLabel").text, "C")
        if (data.valid) {
            verify(sameColour(other.icon.color, Stores.Show.trackers.get(12).color), "the show shows trackers' colours")
            verify(sameColour(findChild(other, "badgeLabel").color, C.Style.colorTheme.primaryText))
            verify(sameColour(outline, "transparent"))
        } else {
            verify(sameColour(button.icon.color, C.Style.colorTheme.disabledText))
            verify(sameColour(findChild(other, "badgeLabel").color, C.Style.colorTheme.disabledText))
            verify(sameColour(outline, C.Colors.red), "its target follows a lost tracker")
            verify(sameColour(findChild(card(view, 1), "matrixBackground").border.color, "transparent"),
                   "a manual target does not")
        }
    }

    function test_theCardLayoutFollowsTheSliders() {
        const show = fixture.path("Show")
        const view = createView()
        verify(findChild(card(view, 1), "largeLayout"), "three sliders on offer")

        Creator.setShowEnablePredictionSliderInTargetPatcher(show, false)
        Creator.setShowEnableSmoothingSliderInTargetPatcher(show, false)
        const compact = findChild(card(view, 1), "compactLayout")
        verify(compact, "one slider")
        verify(findChild(compact, "manualZSlider").visible)
        verify(!findChild(compact, "predictionSlider").visible)
        Creator.setShowEnableManualZSliderInTargetPatcher(show, false)
        verify(!findChild(compact, "manualZSlider").visible, "none")

        Creator.setShowEnablePredictionSliderInTargetPatcher(show, true)
        Creator.setShowEnableSmoothingSliderInTargetPatcher(show, true)
        verify(findChild(card(view, 1), "largeLayout"), "two")
        Creator.setShowEnableSmoothingSliderInTargetPatcher(show, false)
        verify(findChild(card(view, 1), "compactLayout"))

        const header = createTemporaryObject(view.header, test, { width: 400, height: 48 })
        mouseClick(findChild(header, "patcherMenuButton"))
        const menu = findChild(header, "patcherMenu")
        tryVerify(() => menu.opened)
        mouseClick(menu.itemAt(3))
        verify(Tesmir.Show.showDisabledSliderInTargetPatcher, "the menu edits the show")
        verify(findChild(card(view, 1), "largeLayout"), "the disabled sliders shown")
        verify(findChild(card(view, 1), "manualZSlider").visible)
        verify(!findChild(card(view, 1), "manualZSlider").enabled)
    }

    function test_aSliderGestureIsOneStep() {
        const target = Stores.Show.targets.get(3)
        const view = createView()
        const slider = findChild(card(view, 3), "predictionSlider")
        const track = slider.slider
        const before = steps()
        const start = track.handle.mapToItem(track, track.handle.width / 2, track.handle.height / 2)
        mousePress(track, start.x, start.y)
        for (let step = 1; step <= 4; ++step)
            mouseMove(track, start.x + step * track.width / 10, start.y)
        verify(target.prediction > 50)
        const tip = findChild(slider, "handleToolTip")
        verify(tip.visible)
        compare(tip.text, target.prediction + " msecs")
        mouseRelease(track, start.x + 4 * track.width / 10, start.y)
        compare(target.prediction % 50, 0, "in steps of 50 ms")
        compare(steps(), before + 1, "the moves merge")
    }

    function test_withoutAdminOnlyThePatchWorks() {
        setTracker(7, 0.9)
        Creator.setShowAdmin(fixture.path("Show"), false)
        const view = createView()
        const header = createTemporaryObject(view.header, test, { width: 400, height: 48 })
        verify(!findChild(header, "patcherMenuButton").enabled)
        verify(!findChild(view, "addTargetButton").enabled)
        verify(!findChild(card(view, 1), "targetMenuButton").enabled)
        verify(!findChild(card(view, 1), "predictionSlider").visible, "disabled sliders hidden")
        mouseClick(findChild(card(view, 1), "trackerButton7"))
        compare(Stores.Show.targets.get(1).trackerUid, 7)
        mouseClick(findChild(card(view, 1), "manualButton"))
        verify(Stores.Show.targets.get(1).manual)
    }

    function test_namesArePlainTextAndAPictureIsSaved() {
        setTracker(7, 0.9)
        setTracker(12, 0.3)
        // Named as a stored show may name it: the views' rule would refuse it.
        Stores.Show.getObject(fixture.path("Target")).name = "<b>Lead</b>"
        Creator.assignTrackerToTarget(2, 7)
        const view = createView()
        const name = findChild(card(view, 1), "nameLabel")
        compare(name.text, "<b>Lead</b>")
        compare(name.textFormat, Text.PlainText)
        Pixels.save(Pixels.grab(view), "target-patcher")
    }
}
