import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// Sliders and their geometry, the chart's guards, progress, the axis labels and the grid.
TestCase {
    name: "Sliders"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Rectangle {
        id: stage
        anchors.fill: parent
        color: "black"

        C.Slider { id: slider; width: 216; value: 0.25 }
        C.Slider { id: upright; x: 250; orientation: Qt.Vertical; height: 216; value: 1 }
        C.LargeSlider { id: large; y: 60; width: 216; value: 0 }
        C.RangeSliderDelegate { id: range; y: 120; from: 0; to: 100 }
        C.SliderDelegate { id: delegate; y: 200; from: 0; to: 10; stepSize: 1 }
        C.LineChart { id: chart; x: 300; y: 250; width: 200; height: 100; color: "white" }
        C.ProgressBar { id: progress; x: 300; y: 40; value: 0.5 }
        C.GridLabelsX { id: labelsX; x: 300; y: 100; width: 200 }
        C.GridLabelsY { id: labelsY; x: 520; y: 100; height: 100 }
        C.ScrollBar { id: scrollBar; x: 580; height: 100; orientation: Qt.Vertical; size: 0.5 }
        C.ScrollIndicator { id: indicator; x: 560; height: 100; orientation: Qt.Vertical; size: 0.5 }
    }

    function cleanup() {
        slider.LayoutMirroring.enabled = false
        chart.series = []
        progress.indeterminate = false
    }

    function trackOf(control) {
        return control.background.children[0]
    }

    function barOf(control) {
        return control.background.children[1]
    }

    function test_horizontalGeometry() {
        const track = trackOf(slider)
        compare(slider.leftPadding, 8)
        compare(track.x, 8 + slider.handle.width / 2)
        compare(track.width, slider.availableWidth - slider.handle.width)
        compare(track.height, 1)
        compare(barOf(slider).x, track.x)
        compare(barOf(slider).width, track.width / 4)
        compare(slider.handle.x, 8 + 0.25 * (slider.availableWidth - slider.handle.width))
        compare(slider.implicitHeight, 48)
        slider.LayoutMirroring.enabled = true
        compare(barOf(slider).x + barOf(slider).width, track.x + track.width)
        compare(slider.handle.x, 8 + 0.75 * (slider.availableWidth - slider.handle.width))
    }

    function test_verticalGeometry() {
        compare(upright.handle.y, upright.topPadding)
        compare(barOf(upright).height, trackOf(upright).height)
        compare(barOf(upright).y, trackOf(upright).y)
        compare(upright.implicitWidth, 48)
    }

    function test_stepping() {
        delegate.value = 0
        delegate.increase()
        compare(delegate.value, 1)
        delegate.decrease()
        compare(delegate.value, 0)
        compare(delegate.valueAt(0.5), 5)
        const inner = delegate.contentItem.children[2]
        inner.forceActiveFocus()
        keyClick(Qt.Key_Right)
        compare(delegate.value, 1)
        let moved = 0
        delegate.moved.connect(function() { ++moved })
        mouseClick(inner, inner.width - inner.rightPadding - 1, inner.height / 2)
        compare(delegate.value, 10)
        compare(moved, 1)
    }

    function test_largeSliderAtZeroHasNoBar() {
        verify(!barOf(large).visible)
        large.value = 1
        verify(barOf(large).visible)
        compare(large.handle.width, 16)
        compare(large.handle.height, large.availableHeight)
        large.value = 0
    }

    function test_rangeDelegate() {
        compare(range.firstValueAt(0.5), 50)
        compare(range.secondValueAt(0.5), 50)
        range.second.value = 60
        range.first.value = 20
        compare(range.firstValueAt(0.5), 50)
        range.firstIncrease()
        verify(range.first.value > 20)
    }

    function litPixels() {
        return Pixels.count(Pixels.grab(chart), "#ffffff", 60)
    }

    // Data between 0 and 1 draws; equal extremes draw a flat line; a new series alone repaints.
    function test_lineChartGuards() {
        chart.series = [Qt.vector2d(0.1, 0.2), Qt.vector2d(0.5, 0.8), Qt.vector2d(0.9, 0.3)]
        compare(chart.minY, 0.2)
        compare(chart.maxX, 0.9)
        tryVerify(function() { return litPixels() > 100 }, 2000, "a series within (0,1) draws")
        chart.series = [{ x: 0, y: 5 }, { x: 10, y: 5 }]
        tryVerify(function() {
            const image = Pixels.grab(chart)
            return Pixels.near(Pixels.at(image, 100, 50), "#ffffff", 60) && !Pixels.near(Pixels.at(image, 100, 10), "#ffffff", 60)
        }, 2000, "equal y draws a flat line in the middle")
        chart.series = [{ x: 3, y: 3 }]
        tryVerify(function() { return litPixels() < 20 }, 2000, "a single point draws nothing visible")
        chart.minX = 0
        chart.maxX = 1
        chart.minY = 0
        chart.maxY = 1
        chart.series = [{ x: 0, y: 0 }, { x: 1, y: 1 }]
        tryVerify(function() { return Pixels.near(Pixels.at(Pixels.grab(chart), 50, 75), "#ffffff", 80) }, 2000)
        chart.series = [{ x: 0, y: 0.5 }, { x: 1, y: 0.5 }]
        tryVerify(function() {
            const image = Pixels.grab(chart)
            return !Pixels.near(Pixels.at(image, 50, 75), "#ffffff", 80) && Pixels.near(Pixels.at(image, 50, 50), "#ffffff", 80)
        }, 2000, "the same bounds, another series: repainted")
        chart.series = []
        tryVerify(function() { return litPixels() === 0 }, 2000, "an empty series clears")
    }

    function test_progress() {
        compare(progress.contentItem.progress, 0.5)
        verify(!progress.contentItem.indeterminate)
        compare(progress.implicitHeight, 4)
        compare(progress.implicitWidth, 200)
        progress.indeterminate = true
        verify(progress.contentItem.indeterminate)
        progress.visible = false
        verify(!progress.contentItem.indeterminate, "no animation while hidden")
        progress.visible = true
    }

    function test_axisLabels() {
        const texts = []
        for (let i = 0; i < labelsX.children.length; ++i) {
            const label = labelsX.children[i]
            if (label.text !== undefined) {
                texts.push(label.text)
                compare(label.x, (texts.length) * 20)
            }
        }
        compare(texts, ["0", "10", "20", "30", "40", "50", "60", "70", "80", "90"])
        const heights = []
        for (let i = 0; i < labelsY.children.length; ++i) {
            const label = labelsY.children[i]
            if (label.text !== undefined)
                heights.push([label.text, label.y + label.height / 2])
        }
        compare(heights, [["100", 0], ["75", 25], ["50", 50], ["25", 75]])
    }

    // A bar shows while in use and the content does not fit, or always with its policy.
    function test_scrollBarShowsWhenNeeded() {
        scrollBar.size = 1
        scrollBar.active = true
        compare(scrollBar.state, "", "a list that fits shows no bar")
        compare(scrollBar.contentItem.opacity, 0)
        scrollBar.size = 0.5
        compare(scrollBar.state, "active")
        tryCompare(scrollBar.contentItem, "opacity", 1)
        compare(scrollBar.background.opacity, 1)
        scrollBar.active = false
        verify(scrollBar.contentItem.opacity === 1, "it lingers")
        tryCompare(scrollBar.contentItem, "opacity", 0, 5000)
        scrollBar.policy = C.ScrollBar.AlwaysOn
        tryCompare(scrollBar.contentItem, "opacity", 1)
        scrollBar.policy = C.ScrollBar.AsNeeded
        compare(scrollBar.contentItem.implicitWidth, 12)
        compare(scrollBar.implicitWidth, 12 + 2 * 4)
    }

    function test_scrollIndicatorShowsAtOnce() {
        indicator.active = true
        compare(indicator.contentItem.opacity, 0.75)
        indicator.active = false
        compare(indicator.contentItem.opacity, 0.75)
        tryCompare(indicator.contentItem, "opacity", 0, 3000)
    }

    function test_gridPadsByClass() {
        const grid = createTemporaryQmlObject("import Corvalite 1.0 as C\nC.Grid { width: 300 }", stage)
        compare(grid.type, C.Layout.ExtraSmall)
        compare(grid.padding, 8)
        grid.width = 1300
        compare(grid.padding, 24)
        compare(grid.spacing, 16)
    }
}
