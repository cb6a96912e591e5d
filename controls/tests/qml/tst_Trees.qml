import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import CorvaliteTesting 1.0
import TesmirTesting 1.0

// The expandable body, trees of nodes and of folders, the stepper and the fluid and fixed grids.
TestCase {
    name: "Trees"
    when: windowShown
    visible: true
    width: 1000
    height: 700

    Component {
        id: expandable
        C.Expandable {
            width: 200
            header: Rectangle { height: 30; color: "gray" }
            delegate: Rectangle { height: 100; color: "steelblue" }
        }
    }

    Component {
        id: rowHeader
        Rectangle {
            property QtObject model
            property int depth: -1
            property int index: -1
            height: 20
            color: "gray"
            Text { text: parent.model ? parent.model.text : "" }
            MouseArea {
                anchors.fill: parent
                onClicked: parent.model.qtObject.expanded = !parent.model.qtObject.expanded
            }
        }
    }

    Component {
        id: tree
        C.TreeView {
            width: 300
            height: 400
            itemDelegate: rowHeader
            model: C.TreeModel {
                C.TreeElement {
                    text: "animals"
                    C.TreeElement { text: "cat" }
                    C.TreeElement {
                        text: "dog"
                        C.TreeElement { text: "puppy" }
                    }
                }
                C.TreeElement { text: "empty" }
            }
        }
    }

    Component {
        id: folderTree
        C.FolderTreeView { height: 400 }
    }

    Component {
        id: stepper
        C.Stepper {
            width: 300
            currentIndex: 1
            model: C.StepperModel {
                C.StepperElement { text: "One"; done: true }
                C.StepperElement { text: "Two" }
                C.StepperElement { text: "Three" }
            }
        }
    }

    Component {
        id: fixedGrid
        C.FixedGrid {
            Rectangle { height: 10 }
            Rectangle { height: 10 }
        }
    }

    Component {
        id: fluidGrid
        C.FluidGrid {}
    }

    // The row of a list view at an index, once the view has laid out its model's changes.
    function rowAt(list, index) {
        list.forceLayout()
        return list.itemAtIndex(index)
    }

    function test_expandAndCollapse() {
        const item = createTemporaryObject(expandable, this)
        compare(item.implicitHeight, 30)
        compare(item.delegateItem, null)
        item.expanded = true
        verify(item.delegateItem !== null)
        tryCompare(item, "implicitHeight", 130)
        // The body outlives the collapse by its animation and 100 ms.
        const reference = createTemporaryObject(expandable, this, { expanded: true, x: 300 })
        tryCompare(reference, "implicitHeight", 130)
        item.expanded = false
        reference.expanded = false
        verify(item.delegateItem !== null)
        item.expanded = true
        tryCompare(reference, "delegateItem", null)
        verify(item.delegateItem !== null)
        item.expanded = false
        tryCompare(item, "implicitHeight", 30)
        tryCompare(item, "delegateItem", null)
    }

    function test_bodyHeightChanges() {
        const item = createTemporaryObject(expandable, this, { expanded: true })
        tryCompare(item, "implicitHeight", 130)
        item.delegateItem.height = 50
        compare(item.implicitHeight, 80)
        wait(0)
        item.animationOnDelegateHeight = true
        item.delegateItem.height = 150
        verify(item.implicitHeight < 180)
        tryCompare(item, "implicitHeight", 180)
    }

    function test_treeRows() {
        const view = createTemporaryObject(tree, this)
        compare(view.count, 2)
        const animals = rowAt(view, 0)
        compare(animals.depth, 0)
        compare(animals.headerItem.depth, 0)
        compare(animals.headerItem.index, 0)
        compare(animals.headerItem.model.text, "animals")
        compare(animals.implicitHeight, 20)
        // Expanding by a click on the header shows the children, one level deeper.
        mouseClick(animals.headerItem)
        verify(animals.expanded)
        tryCompare(animals, "implicitHeight", 60)
        const children = animals.delegateItem
        compare(children.count, 2)
        tryVerify(function() { return rowAt(children, 1) !== null })
        const dog = rowAt(children, 1)
        compare(dog.depth, 1)
        compare(dog.headerItem.depth, 1)
        compare(dog.headerItem.index, 1)
        mouseClick(dog.headerItem)
        tryCompare(animals, "implicitHeight", 80)
        compare(rowAt(dog.delegateItem, 0).depth, 2)
        mouseClick(animals.headerItem)
        tryCompare(animals, "implicitHeight", 20)
    }

    function test_childlessNodeHasNoBody() {
        const view = createTemporaryObject(tree, this)
        const empty = rowAt(view, 1)
        mouseClick(empty.headerItem)
        verify(empty.expanded)
        wait(0)
        compare(empty.delegateItem, null)
        compare(empty.implicitHeight, 20)
    }

    function rowNamed(list, name) {
        list.forceLayout()
        for (let i = 0; i < list.count; ++i) {
            const row = rowAt(list, i)
            if (row && row.headerItem && row.headerItem.text === name)
                return row
        }
        return null
    }

    function test_folderTree() {
        const folder = TemporaryFolders.make(["src/main.cpp", "src/util.h", "notes#1.md", "data.json", "empty/"])
        const view = createTemporaryObject(folderTree, this, { path: folder, showDirsFirst: true })
        tryCompare(view, "count", 4)
        const src = rowNamed(view, "src")
        verify(src !== null)
        compare(src.headerItem.contentItem.children[0].icon, C.Icons.folder)
        compare(rowNamed(view, "data.json").headerItem.contentItem.children[0].icon, C.Icons.text)
        // A click on a folder lists it, then shows its files one level in.
        const node = src.headerItem.folderTreeModel
        compare(node.count, 0)
        mouseClick(src.headerItem)
        compare(node.count, 2)
        verify(node.expanded)
        tryCompare(src, "implicitHeight", src.headerItem.height * 3)
        compare(src.headerItem.contentItem.children[0].icon, C.Icons.folderOutline)
        const main = rowNamed(src.delegateItem, "main.cpp")
        compare(main.headerItem.depth, 1)
        compare(main.headerItem.leftPadding, C.Style.card.horizontalPadding + 12)
        compare(main.headerItem.contentItem.children[0].icon, C.Icons.languageCpp)
        // Clicking it again closes it without listing it again.
        const listed = createTemporaryObject(signalSpy, this, { target: node, signalName: "countChanged" })
        mouseClick(src.headerItem)
        verify(!node.expanded)
        compare(listed.count, 0)
        tryCompare(src, "implicitHeight", src.headerItem.height)
        // Space on a focused row opens and closes it too.
        src.headerItem.forceActiveFocus()
        keyClick(Qt.Key_Space)
        verify(node.expanded)
        keyClick(Qt.Key_Space)
        verify(!node.expanded)
    }

    function test_fileUrls() {
        const folder = TemporaryFolders.make(["notes #1?.md"])
        const view = createTemporaryObject(folderTree, this, { path: folder })
        tryCompare(view, "count", 1)
        const row = rowAt(view, 0).headerItem
        let announced = ""
        row.accepted.connect(function(path) { announced = path })
        mouseClick(row)
        compare(announced, folder + "/notes %231%3F.md")
    }

    function test_fileIcons_data() {
        return [
            { tag: "cpp", name: "a.hxx", icon: "languageCpp" }, { tag: "c", name: "a.h", icon: "languageC" },
            { tag: "go", name: "a.go", icon: "languageGo" }, { tag: "python", name: "a.py", icon: "languagePython" },
            { tag: "project", name: "a.vcxproj.filters", icon: "microsoftVisualStudioCode" },
            { tag: "picture", name: "a.jpeg", icon: "codeJson" }, { tag: "dot file", name: ".hidden", icon: "asterisk" },
            { tag: "other", name: "a.bin", icon: "codeTags" }, { tag: "text", name: "a.txt", icon: "text" }
        ]
    }

    function test_fileIcons(data) {
        const folder = TemporaryFolders.make([data.name])
        const view = createTemporaryObject(folderTree, this, { path: folder, showHidden: true })
        tryCompare(view, "count", 1)
        compare(rowAt(view, 0).headerItem.contentItem.children[0].icon, C.Icons[data.icon])
    }

    function test_stepper() {
        const steps = createTemporaryObject(stepper, this, { y: 450 })
        compare(steps.count, 3)
        compare(steps.currentElement.text, "Two")
        compare(steps._cellWidth, 100)
        const indicators = []
        for (let i = 0; i < 3; ++i)
            indicators.push(steps.children[i].children[1].item)
        compare(indicators[0].color, C.Style.accentColor)
        verify(indicators[0].children[0].visible)
        compare(String(indicators[1].color), String(C.Style.dividersColor()))
        compare(indicators[1].children[1].text, "2")
        compare(String(indicators[2].color), String(C.Style.dividersColor()))
        const label = steps.children[1].children[2].item
        verify(label.font.bold)
        compare(label.text, "Two")
        // Separators sit between the indicators.
        const separator = steps.children[4].item
        compare(separator.parent.x, 50 + 16 + 8)
        compare(separator.parent.width, 100 - 32 - 16)
        mouseClick(steps.children[2])
        compare(steps.currentIndex, 2)
        steps.clickable = false
        mouseClick(steps.children[0])
        compare(steps.currentIndex, 2)
        compare(steps.implicitWidth, 3 * 116)
        compare(steps.implicitHeight, 8 + 32 + 8 + 20 + 16)
    }

    function test_fixedGridPadding_data() {
        return [
            { tag: "1000 wide", width: 1000, padding: 44 },
            { tag: "1400 wide", width: 1400, padding: 84 },
            { tag: "700 wide", width: 700, padding: 66 },
            { tag: "narrower than its ideal size", width: 300, padding: -22 }
        ]
    }

    function test_fixedGridPadding(data) {
        const grid = createTemporaryObject(fixedGrid, this, { width: data.width })
        compare(grid.leftPadding, data.padding)
        compare(grid.rightPadding, data.padding)
        compare(grid.topPadding, 0)
        grid.flow = Flow.TopToBottom
        grid.height = data.width
        compare(grid.topPadding, data.padding)
        compare(grid.leftPadding, 0)
    }

    function test_fluidGridPadding() {
        const grid = createTemporaryObject(fluidGrid, this, { width: 1000 })
        compare([grid.leftPadding, grid.rightPadding, grid.topPadding, grid.bottomPadding], [24, 24, 0, 0])
        grid.width = 500
        compare(grid.leftPadding, 16)
        grid.flow = Flow.TopToBottom
        grid.height = 300
        compare([grid.leftPadding, grid.topPadding, grid.bottomPadding], [0, 8, 8])
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
