import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// Menus driven by the keyboard, their items' icons, shortcut texts and arrows, the menu bar and
// the pointer bubble.
TestCase {
    name: "Menus"
    when: windowShown
    visible: true
    width: 600
    height: 500

    property var log: []

    Rectangle {
        id: stage
        anchors.fill: parent
        color: C.Style.backgroundColor
    }

    T.Action {
        id: saveAction
        text: "Save"
        shortcut: "Ctrl+S"
        onTriggered: log.push("save")
    }

    C.Menu {
        id: menu
        C.MenuItem { id: openItem; text: "Open"; onTriggered: log.push("open") }
        C.MenuItem { id: saveItem; action: saveAction }
        C.MenuItem { id: wrapItem; text: "Wrap lines"; checkable: true }
        C.MenuSeparator {}
        C.Menu {
            id: more
            title: "More"
            C.MenuItem { text: "Inner"; onTriggered: log.push("inner") }
        }
    }

    C.Menu {
        id: tall
        Repeater {
            model: 40
            C.MenuItem { text: "Item " + index }
        }
    }

    C.MenuBar {
        id: bar
        y: 300
        C.Menu { title: "File" }
        C.Menu { title: "Edit" }
    }

    C.PopupMenu {
        id: bubble
        C.PopupMenuItem { text: "Copy"; icon.source: C.Icons.contentCopy }
    }

    function init() {
        log = []
        wrapItem.checked = false
    }

    function cleanup() {
        for (const popup of [menu, more, tall, bubble])
            popup.close()
        tryVerify(function() { return !menu.visible && !more.visible && !tall.visible && !bubble.visible })
    }

    function openMenu() {
        menu.popup(stage, 20, 20)
        tryCompare(menu, "opened", true)
    }

    function test_keyboardTriggersTheHighlightedItem() {
        openMenu()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(menu.currentIndex, 1)
        verify(saveItem.highlighted)
        keyClick(Qt.Key_Return)
        compare(log, ["save"])
        tryCompare(menu, "visible", false)
    }

    function test_keyboardOpensTheSubMenu() {
        openMenu()
        for (let i = 0; i < 4; ++i)
            keyClick(Qt.Key_Down)
        compare(menu.itemAt(menu.currentIndex).text, "More")
        keyClick(Qt.Key_Right)
        tryCompare(more, "opened", true)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(log, ["inner"])
        tryCompare(menu, "visible", false)
    }

    function test_escapeClosesLevelByLevel() {
        openMenu()
        menu.currentIndex = 4
        keyClick(Qt.Key_Right)
        tryCompare(more, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(more, "visible", false)
        verify(menu.visible)
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "visible", false)
        compare(log, [])
    }

    function test_itemParts() {
        openMenu()
        compare(wrapItem.icon.source.toString(), "")
        const unchecked = wrapItem.leftPadding
        wrapItem.checked = true
        compare(wrapItem.icon.source, C.Icons.check)
        compare(wrapItem.leftPadding, unchecked)
        compare(saveItem.indicator.text, "Ctrl+S")
        verify(saveItem.indicator.visible)
        verify(!openItem.indicator.visible)
        const subMenuItem = menu.itemAt(4)
        verify(subMenuItem.arrow.visible)
        verify(!openItem.arrow.visible)
        compare(subMenuItem.arrow.source, C.Icons.menuRight)
        compare(openItem.foregroundColor, C.Style.primaryTextColor())
    }

    function test_onlyATallMenuScrolls() {
        openMenu()
        verify(!menu.contentItem.interactive)
        menu.close()
        tall.popup(stage, 0, 0)
        tryCompare(tall, "opened", true)
        verify(tall.contentItem.interactive)
    }

    function test_disabledMenuBarItemIsHinted() {
        const edit = bar.itemAt(1)
        edit.enabled = false
        compare(edit.foregroundColor, C.Style.hintTextColor())
        compare(bar.itemAt(0).foregroundColor, C.Style.primaryTextColor())
    }

    function test_bubbleOpensBelowThePoint() {
        bubble.openAt(Qt.point(300, 100), Item.Top)
        tryCompare(bubble, "opened", true)
        compare(bubble.x, 300 - bubble.implicitWidth / 2)
        compare(bubble.y, 100 + 8)
        const pointer = bubble.background.children[0]
        compare(pointer.y, -pointer.height / 2)
        compare(pointer.x, (bubble.background.width - pointer.width) / 2)
    }

    function test_bubbleOpensLeftOfThePoint() {
        bubble.openAt(Qt.point(300, 100), Item.Right)
        tryCompare(bubble, "opened", true)
        compare(bubble.x, 300 - bubble.implicitWidth - 8)
        compare(bubble.y, 100 - bubble.implicitHeight / 2)
    }
}
