import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// Drives the libraries' debug panels from a TestCase (`test`): finds their buttons and lines,
// answers the control library's dialogs with the mouse and the keyboard, and keeps the messages
// they show. While it exists it is the dialog and message service of the control library.
Item {
    id: driver

    property var test: null
    // Every message shown, oldest first.
    property var messages: []

    anchors.fill: parent

    C.DialogLoader {
        id: dialogs
        anchors.fill: parent
    }

    // Stands in for the snack bars: it keeps what they would show.
    Item {
        id: snackbars
        function show(config) { driver.messages = driver.messages.concat([config.text]) }
    }

    Component.onCompleted: {
        C.DialogManager.dialogLoader = dialogs
        C.SnackbarManager.snackBarLoader = snackbars
    }
    Component.onDestruction: {
        C.DialogManager.dialogLoader = null
        C.SnackbarManager.snackBarLoader = null
    }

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

    // The button reading `text`, or showing the value `text` ("text : value").
    function button(item, text) {
        return find(item, child => typeof child.toggle === "function"
            && (child.text === text || String(child.text).startsWith(text + " : ")))
    }

    // The line (a text item) that starts with `prefix`.
    function lineItem(item, prefix) {
        return find(item, child => child.textFormat !== undefined && String(child.text).startsWith(prefix))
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

    // The content of a panel (a DebugObject), null while it is collapsed.
    function body(panel) {
        const loader = find(panel, child => child.sourceComponent !== undefined && child.sourceComponent === panel.content)
        return loader ? loader.item : null
    }

    // Expands a panel with its toggle, unless it is expanded already: its content.
    function expand(panel) {
        test.verify(panel, "a panel")
        if (!panel.expanded)
            clickItem(test.findChild(panel, "debugObjectToggle"))
        const content = body(panel)
        test.verify(content, "the content of " + panel.title)
        return content
    }

    // The panel under `item` that shows `object`.
    function panelOf(item, object) {
        return find(item, child => child.object === object && child.expanded !== undefined)
    }

    // Waits until no dialog shows, nor its modal shade that takes the clicks.
    function waitIdle() {
        test.tryVerify(() => dialogs.dialog === null && dialogs.pendingCount === 0, 5000, "no dialog left")
    }

    // Clicks `text` under `item` (or `item` itself without a text): the dialog it opens.
    function openDialog(item, text) {
        waitIdle()
        if (text === undefined)
            clickItem(item)
        else
            click(item, text)
        test.tryVerify(() => dialogs.dialog !== null && dialogs.dialog.opened, 5000, "a dialog from " + text)
        return dialogs.dialog
    }

    // Answers Yes to the open dialog and waits until it is gone.
    function yes() {
        test.mouseClick(dialogs.dialog.standardButton(T.Dialog.Yes))
        waitIdle()
    }

    // Types `typed` into the open text dialog, over what it holds selected, and answers Yes.
    function answer(typed) {
        test.verify(dialogs.dialog.contentItem.activeFocus, "the field has the keyboard")
        for (let i = 0; i < typed.length; ++i)
            test.keyClick(typed[i])
        yes()
    }

    // Clicks `text` under `item` and answers its text dialog with `typed`.
    function enter(item, text, typed) {
        openDialog(item, text)
        answer(typed)
    }

    // The message shown last, empty when none was.
    function message() {
        return messages.length > 0 ? messages[messages.length - 1] : ""
    }
}
