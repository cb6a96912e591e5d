import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// Text areas: text both ways, the prefix beside the first line, the input check, the trailing
// content's link and its clear button, the scroll bars.
TestCase {
    name: "TextAreas"
    when: windowShown
    visible: true
    width: 500
    height: 500

    Component {
        id: textArea
        C.TextArea { width: 300 }
    }
    Component {
        id: scrollableArea
        C.ScrollableTextArea { width: 300; height: 120 }
    }
    Component {
        id: buttons
        C.TextFieldButtonContainer {
            C.TextFieldClearButton {}
        }
    }
    Component {
        id: linkedItem
        Item { property Item textArea }
    }

    function childOf(item, matches) {
        for (let i = 0; i < item.children.length; ++i) {
            if (matches(item.children[i]))
                return item.children[i]
        }
        return undefined
    }

    function test_textBothWays() {
        const area = createTemporaryObject(scrollableArea, this, { text: "first" })
        compare(area.textArea.text, "first")
        area.textArea.forceActiveFocus()
        area.textArea.cursorPosition = 5
        keyClick("s")
        compare(area.text, "firsts")
        area.text = "reset"
        compare(area.textArea.text, "reset")
        compare(area.textArea.font, C.Style.textTheme.body2)
        verify(area.textArea.selectByMouse)
        // What the operator or a peer typed shows as typed.
        area.text = "<b>bold</b>"
        compare(area.textArea.textFormat, TextEdit.PlainText)
        compare(area.textArea.getText(0, 11), "<b>bold</b>")
    }

    function test_paddings() {
        const area = createTemporaryObject(textArea, this, { title: "Notes" })
        compare(area.leftPadding, 0)
        compare(area.topPadding, 0)
        compare(area.textArea.topPadding, 22)
        compare(area.textArea.bottomPadding, 10)
        area.helperText = "Say something"
        compare(area.textArea.bottomPadding, 28)
        compare(area.background.y, area.height - area.background.height - 28 + 8)
    }

    function test_prefixBesideTheFirstLine() {
        const area = createTemporaryObject(textArea, this, { prefixText: "$", leadingIconSource: C.Icons.rocket,
            text: "1\n2\n3" })
        const prefix = childOf(area, function(child) { return child.text === "$" })
        verify(prefix !== undefined)
        compare(area.virtualLeftPadding, 40 + 16)
        compare(prefix.x, area.virtualLeftPadding)
        compare(prefix.y, area.textAreaTopPadding)
        compare(area.textArea.leftPadding, area.virtualLeftPadding + prefix.width + area.textSpacing)
        compare(prefix.opacity, 1)
        verify(area.textArea.positionToRectangle(0).y < prefix.y + prefix.height)
    }

    function test_tooLongTurnsRedAtOnce() {
        const area = createTemporaryObject(textArea, this, { maximumLengthCount: 5, errorText: "Too long" })
        area.textArea.forceActiveFocus()
        for (const key of "abcde")
            keyClick(key)
        verify(!area.error)
        keyClick("f")
        verify(area.error)
        tryVerify(function() { return area.errorState })
        compare(childOf(area, function(child) { return child.text === "Too long" }) !== undefined, true)
        keyClick(Qt.Key_Backspace)
        tryVerify(function() { return !area.errorState })
    }

    function test_checkedWhenEditingFinishes() {
        const area = createTemporaryObject(textArea, this, { acceptableInput: false, errorText: "Bad" })
        const spy = createTemporaryObject(signalSpy, this, { target: area, signalName: "editingFinished" })
        verify(area.error)
        verify(!area.errorState)
        area.textArea.forceActiveFocus()
        keyClick("x")
        verify(!area.errorState)
        area.forceActiveFocus()
        compare(spy.count, 1)
        verify(area.editedAtLeastOnce)
        tryVerify(function() { return area.errorState })
        area.clearError()
        verify(!area.errorState)
        area.setError("")
        verify(!area.errorState)
    }

    function test_trailingContentLinksTheArea() {
        const area = createTemporaryObject(textArea, this, { trailingContent: linkedItem })
        const loader = childOf(area, function(child) { return "sourceComponent" in child && child.item })
        compare(loader.item.textArea, area)
        compare(loader.y, 8)
        area.trailingContent = buttons
        tryVerify(function() { return loader.item && loader.item.count === 1 })
        compare(loader.item.textArea, area)
        const clear = loader.item.itemAt(0)
        compare(clear.textArea, area)
        area.textArea.forceActiveFocus()
        keyClick("a")
        compare(area.text, "a")
        mouseClick(clear)
        compare(area.text, "")
        compare(area.textArea.text, "")
    }

    function test_scrollBarsLightUpAndDim() {
        const area = createTemporaryObject(scrollableArea, this, { text: "line\n".repeat(40) })
        const view = area.contentItem
        const bar = view.T.ScrollBar.vertical
        compare(bar.policy, T.ScrollBar.AlwaysOn)
        verify(bar.size < 1)
        verify(bar.contentItem.visible)
        compare(bar.contentItem.opacity, 0.5)
        compare(bar.y, view.topPadding + area.textAreaTopPadding)
        compare(area.textArea.rightPadding, bar.implicitWidth)
        const horizontal = view.T.ScrollBar.horizontal
        bar.active = true
        compare(bar.contentItem.opacity, 1)
        verify(horizontal.active)
        bar.active = false
        compare(bar.contentItem.opacity, 1)
        tryCompare(bar.contentItem, "opacity", 0.5, 5000)
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
