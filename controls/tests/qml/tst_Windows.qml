import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// Windows, pages and navigation containers: the loaders the first window hands out, the tool
// tip's seventeen places, the double page, stacks and swipes, group boxes, and the splash and
// debug helpers.
TestCase {
    name: "Windows"
    when: windowShown
    visible: true
    width: 900
    height: 600

    Rectangle {
        id: stage
        anchors.fill: parent
        color: C.Style.backgroundColor

        Rectangle {
            id: anchor
            x: 400
            y: 250
            width: 100
            height: 60
            color: "transparent"

            C.ToolTip { id: tip; text: "A tip" }
        }
    }

    Component {
        id: windowComponent
        C.ApplicationWindow { width: 320; height: 240 }
    }

    Component {
        id: doublePageComponent
        C.DoublePage {
            height: 400
            firstPage: C.Label { text: "first" }
            secondPage: C.Label { text: "second" }
        }
    }

    Component {
        id: stackComponent
        C.StackView {
            property Component secondPage: C.Label { text: "second" }
            width: 400
            height: 300
            initialItem: C.Label { text: "first" }
        }
    }

    Component {
        id: swipeComponent
        C.SwipeView {
            width: 300
            height: 200
            C.Label { text: "one" }
            C.Label { text: "two" }
        }
    }

    Component {
        id: groupBoxComponent
        C.GroupBox {
            width: 300
            title: "Group"
            C.Label { text: "content" }
        }
    }

    Component {
        id: debugGridComponent
        Item {
            property alias vertical: vertical
            property alias horizontal: horizontal
            width: 1000
            height: 1000
            C.DebugGridOverlayVertical {
                id: vertical
                width: 1000
                height: 20
                leftPadding: 24
                rightPadding: 24
                spacing: 16
                columns: 12
            }
            C.DebugGridOverlayHorizontal {
                id: horizontal
                y: 20
                width: 20
                height: 1000
                topPadding: 24
                bottomPadding: 24
                spacing: 16
                columns: 12
            }
        }
    }

    Component {
        id: debugObjectComponent
        C.DebugObject {
            title: "Tracker"
            content: Rectangle { width: 100; height: 40; color: "red" }
        }
    }

    Component {
        id: splashApplicationComponent
        C.SplashScreenApplication {
            property bool splashShown: false
            splashScreen: C.SplashScreenWindow {
                text: "Loading"
                version: "1.5.6"
                Component.onCompleted: splashShown = true
            }
            window: C.ApplicationWindow { width: 200; height: 100 }
        }
    }

    function test_firstWindowKeepsTheLoaders() {
        compare(C.DialogManager.dialogLoader, null)
        const first = createTemporaryObject(windowComponent, stage)
        compare(C.DialogManager.dialogLoader, first.dialogLoader)
        compare(C.SnackbarManager.snackBarLoader, first.snackbarLoader)
        const second = createTemporaryObject(windowComponent, stage)
        compare(C.DialogManager.dialogLoader, first.dialogLoader, "a second window takes nothing over")
        compare(C.SnackbarManager.snackBarLoader, first.snackbarLoader)
        verify(second.dialogLoader !== first.dialogLoader)
        first.destroy()
        tryCompare(C.DialogManager, "dialogLoader", null)
    }

    function test_toolTipPlaces_data() {
        const P = C.Style.Position
        // [position, x, y] for a tip of w by h around a parent of W by H, m = 6.
        return [
            [P.TopLeft, "-w-m", "-h-m"], [P.TopStart, "0", "-h-m"], [P.Top, "(W-w)/2", "-h-m"],
            [P.TopEnd, "W-w", "-h-m"], [P.TopRight, "W+m", "-h-m"], [P.RightStart, "W+m", "0"],
            [P.Right, "W+m", "(H-h)/2"], [P.RightEnd, "W+m", "H-h"], [P.BottomRight, "W+m", "H+m"],
            [P.BottomEnd, "W-w", "H+m"], [P.Bottom, "(W-w)/2", "H+m"], [P.BottomStart, "0", "H+m"],
            [P.BottomLeft, "-w-m", "H+m"], [P.LeftEnd, "-w-m", "H-h"], [P.Left, "-w-m", "(H-h)/2"],
            [P.LeftStart, "-w-m", "0"], [P.Center, "(W-w)/2", "(H-h)/2"]
        ].map(function(row) { return { tag: row[1] + ", " + row[2], position: row[0], x: row[1], y: row[2] } })
    }

    function test_toolTipPlaces(data) {
        tip.position = data.position
        tip.open()
        tryCompare(tip, "opened", true)
        const values = { w: tip.width, h: tip.height, W: anchor.width, H: anchor.height, m: 6 }
        const evaluate = function(expression) {
            return Function("w", "h", "W", "H", "m", "return " + expression)(values.w, values.h, values.W, values.H, values.m)
        }
        compare(tip.x, evaluate(data.x))
        compare(tip.y, evaluate(data.y))
        const onScreen = tip.contentItem.mapToItem(anchor, 0, 0)
        compare(Math.round(onScreen.x - tip.leftPadding), Math.round(evaluate(data.x)), "the tip shows there")
        tip.close()
        tryCompare(tip, "visible", false)
    }

    function test_toolTipUnknownPosition() {
        QmlWarnings.expect("Unknown Position : 42")
        tip.position = 42
        tip.open()
        tryCompare(tip, "opened", true)
        compare(tip.x, 0)
        compare(tip.y, -tip.height - 6)
        tip.close()
        tryCompare(tip, "visible", false)
        tip.position = C.Style.Position.Top
    }

    function test_doublePage() {
        const page = createTemporaryObject(doublePageComponent, stage, { width: 850 })
        verify(page.useStackView)
        tryCompare(page.stackView, "depth", 1)
        page.secondPageActive = true
        tryCompare(page, "secondPagePushed", true)
        compare(page.stackView.depth, 2)
        compare(page.stackView.width, 850)
        page.width = 900
        tryCompare(page, "secondPagePushed", false)
        tryCompare(page.stackView, "depth", 1)
        compare(page.stackView.width, 300)
        const beside = page.contentItem.children[1]
        compare(beside.x, 300)
        verify(beside.item !== null && beside.item.text === "second")
        verify(!page.pressBack(), "nothing to pop")
    }

    function test_stackSlidesHalfAWidth() {
        const stack = createTemporaryObject(stackComponent, stage)
        verify(stack !== null)
        stack.push(stack.secondPage)
        const pushed = stack.currentItem
        verify(pushed.x > 0, "a pushed page comes from the right")
        tryCompare(pushed, "x", 0)
        tryCompare(pushed, "opacity", 1)
    }

    function test_swipeViewSizesItsPages() {
        const view = createTemporaryObject(swipeComponent, stage)
        verify(view !== null)
        compare(view.itemAt(0).width, view.width)
        tryCompare(view.itemAt(1), "x", view.width)
        view.currentIndex = 1
        tryCompare(view.contentItem, "contentX", view.width)
    }

    function test_groupBoxPadding() {
        const box = createTemporaryObject(groupBoxComponent, stage)
        verify(box !== null)
        const title = box.label.height
        compare(box.topPadding, 8 + title + 6)
        compare(box.background.y, box.topPadding - box.bottomPadding)
        box.inlineTitle = true
        compare(box.topPadding, 8 + title / 2 + 6)
        compare(box.background.y, title / 2)
        compare(box.label.x, box.leftPadding + 8)
    }

    function test_debugGrid() {
        const grid = createTemporaryObject(debugGridComponent, stage)
        verify(grid !== null)
        compare(grid.vertical.innerWidth, 952)
        compare(grid.vertical.blockSize, Math.floor(952 - 11 * 16) / 12)
        compare(grid.horizontal.blockSize, grid.vertical.blockSize, "the same edges across")
        const image = Pixels.grab(grid)
        verify(Pixels.near(Pixels.at(image, 10, 5), C.Colors.green, 2))
        verify(Pixels.near(Pixels.at(image, 24 + 30, 5), C.Colors.red, 2))
        verify(Pixels.near(Pixels.at(image, 24 + 64.67 + 8, 5), C.Colors.cyan, 2))
    }

    function test_debugObjectLoadsItsContentWhenExpanded() {
        const panel = createTemporaryObject(debugObjectComponent, stage)
        verify(panel !== null)
        compare(panel.implicitHeight, 30)
        mouseClick(panel.children[0].children[0])
        verify(panel.expanded)
        compare(panel.implicitHeight, 30 + 40)
    }

    function test_splashUntilTheWindowIsReady() {
        const application = createTemporaryObject(splashApplicationComponent, stage)
        verify(application !== null)
        compare(application.splashScreenItem, null, "the splash waits one turn")
        tryVerify(function() { return application.windowItem !== null })
        tryCompare(application, "splashScreenItem", null)
        verify(application.splashShown)
    }
}
