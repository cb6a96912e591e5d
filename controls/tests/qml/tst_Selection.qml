import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// Check boxes, switches and radio buttons with their indicators, and the side selection bar.
TestCase {
    name: "Selection"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Rectangle {
        id: stage
        anchors.fill: parent
        color: C.Style.backgroundColor

        Column {
            C.CheckButton { id: check; text: "Check" }
            C.CheckButton { id: bare }
            C.SwitchButton { id: toggle; text: "Switch" }
            C.RadioButton { id: first; text: "First"; checked: true }
            C.RadioButton { id: second; text: "Second" }
        }

        C.SideSelectIndicator { id: bar; x: 300; y: 20; color: "red" }
    }

    C.ButtonGroup { buttons: [first, second] }

    function init() {
        mouseMove(stage, stage.width - 1, stage.height - 1)
    }

    function cleanup() {
        check.checkState = Qt.Unchecked
        check.tristate = false
        check.enabled = true
        toggle.enabled = true
        toggle.checked = false
        first.checked = true
        bar.active = false
        bar.hovered = false
        bar.pressed = false
        bar.indicatorClip = -1
    }

    function pixelAt(item, x, y) {
        return Pixels.at(Pixels.grab(item), x, y)
    }

    function shows(item, x, y, color) {
        return Pixels.near(pixelAt(item, x, y), color, 2)
    }

    // A checked box is a solid accent square (the check mark runs through its middle only).
    function test_checkedBoxIsSolidAccent() {
        const box = check.indicator
        verify(shows(box, 9, 9, stage.color), "an unchecked box is hollow")
        verify(!shows(box, 0, 9, stage.color), "an unchecked box has a border")
        check.checked = true
        for (const [x, y] of [[3, 3], [15, 15], [3, 15]])
            tryVerify(function() { return shows(box, x, y, C.Style.colorTheme.accent) }, 2000, "accent at " + x + "," + y)
        check.enabled = false
        tryVerify(function() { return shows(box, 3, 3, C.Style.colorTheme.disabledText) }, 2000)
    }

    function test_partialCheckAndPulse() {
        const box = check.indicator.children[0]
        check.tristate = true
        check.checkState = Qt.PartiallyChecked
        tryVerify(function() { return shows(check.indicator, 3, 3, C.Style.colorTheme.accent) }, 2000)
        tryVerify(function() { return shows(check.indicator, 9, 9, C.Style.colorTheme.primaryText) }, 2000, "the bar")
        tryCompare(box, "scale", 1)
        check.checkState = Qt.Checked
        tryVerify(function() { return box.scale < 1 }, 1000, "the box pulses")
        tryCompare(box, "scale", 1)
    }

    function test_layout() {
        compare(check.indicator.x, check.leftPadding)
        compare(check.leftPadding, 8)
        compare(check.contentItem.leftPadding, 18 + 12)
        compare(bare.indicator.x, bare.leftPadding + (bare.availableWidth - bare.indicator.width) / 2)
        compare(check.topPadding, 14)
        compare(toggle.topPadding, 8)
        compare(toggle.indicator.width, 38)
        compare(first.indicator.width, 20)
        verify(check.implicitWidth >= check.contentItem.implicitWidth + 16 + 18)
    }

    function test_radioShowsWhilePressed() {
        compare(first.checked, true)
        mousePress(second)
        tryVerify(function() { return Pixels.near(second.indicator.border.color, C.Style.accentColor, 1) })
        tryCompare(second.indicator.children[0], "width", 10)
        mouseRelease(second)
        verify(second.checked)
        verify(!first.checked, "the group keeps one checked")
    }

    function test_switchKnob() {
        const knob = toggle.indicator.handle
        tryCompare(knob, "x", 0)
        verify(knob.layer.enabled)
        mouseClick(toggle)
        verify(toggle.checked)
        verify(knob.x < toggle.indicator.width - knob.width, "the knob glides")
        tryCompare(knob, "x", toggle.indicator.width - knob.width)
        toggle.enabled = false
        compare(toggle.indicator.elevation, 0)
        verify(!knob.layer.enabled, "a disabled switch has no knob shadow")
    }

    function test_switchDragFollowsThePointer() {
        const knob = toggle.indicator.handle
        const start = knob.mapToItem(toggle, knob.width / 2, knob.height / 2)
        mousePress(toggle, start.x, start.y)
        mouseMove(toggle, start.x + 6, start.y)
        mouseMove(toggle, start.x + 12, start.y)
        verify(toggle.pressed)
        compare(knob.x, Math.max(0, Math.min(toggle.indicator.width - knob.width,
            toggle.visualPosition * toggle.indicator.width - knob.width / 2)))
        verify(knob.x > 0)
        mouseRelease(toggle, start.x + 12, start.y)
    }

    function test_sideSelectIndicator() {
        compare(bar.width, 0)
        bar.active = true
        bar.hovered = true
        tryCompare(bar, "width", 8)
        tryCompare(bar, "height", 24)
        bar.pressed = true
        tryCompare(bar, "height", 48)
        bar.indicatorClip = C.Style.Position.Left
        compare(bar.children[0].width, 4)
        bar.active = false
        bar.hovered = false
        bar.pressed = false
        tryCompare(bar, "height", 0)
        compare(bar.width, 0)
    }
}
