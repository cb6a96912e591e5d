import QtQuick 2.15
import QtQuick.Controls 2.15
import DebugView 1.0

// Drives the libraries' debug panels from a TestCase (`test`): finds their buttons and lines,
// and answers their dialogs with the mouse and the keyboard.
QtObject {
    property var test: null

    // The first item under `item`, depth first, for which `match` holds.
    function find(item, match) {
        if (!item)
            return null
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (match(child))
                return child
            const found = find(child, match)
            if (found)
                return found
        }
        return null
    }

    // The value button labelled `text`, or the button reading it.
    function button(item, text) {
        return find(item, function(child) {
            return typeof child.toggle === "function" && (child.label === text || child.text === text)
        })
    }

    // The line (a text item) that starts with `prefix`.
    function lineItem(item, prefix) {
        return find(item, function(child) {
            return child.textFormat !== undefined && String(child.text).startsWith(prefix)
        })
    }

    // The text of that line, null without one.
    function line(item, prefix) {
        const found = lineItem(item, prefix)
        return found ? found.text : null
    }

    // Waits until the positioners above `item` have laid out what changed, so it is where a
    // click finds it.
    function settle(item) {
        for (let above = item; above; above = above.parent)
            test.waitForItemPolished(above)
    }

    // Clicks `target` where the window shows it.
    function clickItem(target) {
        settle(target)
        const centre = target.mapToItem(test, target.width / 2, target.height / 2)
        test.verify(centre.x >= 0 && centre.y >= 0 && centre.x < test.width && centre.y < test.height,
            "in the window: " + target)
        test.mouseClick(target)
    }

    // Clicks the button `text` under `item`.
    function click(item, text) {
        const found = button(item, text)
        test.verify(found, "a button " + text)
        clickItem(found)
    }

    // Expands a panel with its toggle, unless it is expanded already: its content.
    function expand(panel) {
        test.verify(panel, "a panel")
        if (panel.expanded)
            return panel.body
        clickItem(test.findChild(panel, "debugFrameToggle"))
        test.verify(panel.body, "the content of " + panel.title)
        return panel.body
    }

    // The panel (a DebugFrame) under `item` that shows `object`.
    function panelOf(item, object) {
        return find(item, function(child) { return child.object === object && child.expanded !== undefined })
    }

    // Clicks `text` under `item`: the text dialog it opens.
    function openDialog(item, text) {
        const before = DebugDialogs.textField
        click(item, text)
        const dialog = DebugDialogs.textField
        test.verify(dialog && dialog !== before, "a dialog from " + text)
        test.tryCompare(dialog, "opened", true)
        test.verify(dialog.field.activeFocus)
        return dialog
    }

    // Types `typed` into the open text dialog, over what it holds selected, and answers Yes.
    function answer(typed) {
        const dialog = DebugDialogs.textField
        for (let i = 0; i < typed.length; ++i)
            test.keyClick(typed[i])
        test.mouseClick(dialog.standardButton(Dialog.Yes))
    }

    // Clicks `text` under `item` and answers its dialog with `typed`.
    function enter(item, text, typed) {
        openDialog(item, text)
        answer(typed)
    }

    // The message shown last, empty when none is.
    function message() {
        return DebugDialogs.message ? DebugDialogs.message.text : ""
    }
}
