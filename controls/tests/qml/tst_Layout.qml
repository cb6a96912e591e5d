import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C

// A Flow sized by the responsive grid, with shares declared per breakpoint.
TestCase {
    name: "Layout"
    when: windowShown
    width: 1000
    height: 400

    Flow {
        id: flow
        width: 1000
        spacing: 16
        leftPadding: 24
        rightPadding: 24

        C.Layout {
            id: grid
            items: flow.children
            width: flow.width
            spacing: flow.spacing
            leftPadding: flow.leftPadding
            rightPadding: flow.rightPadding
        }

        Rectangle { id: half; height: 10; C.Layout.large: C.Layout.FillHalf }
        Rectangle { id: quarter; height: 10; C.Layout.large: C.Layout.FillQuarter }
        Rectangle { id: plain; height: 10 }
    }

    function test_sharesPerBreakpoint() {
        tryCompare(half, "width", 468)
        compare(quarter.width, 226)
        compare(grid.columns, 12)
        compare(grid.type, C.Layout.Large)
        compare(plain.width, 145)
        flow.width = 500
        compare(grid.type, C.Layout.Small)
        compare(half.width, 218)
        compare(plain.width, 218)
    }
}
