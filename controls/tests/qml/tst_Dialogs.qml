import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.15
import QtQuick.Window 2.15
import Corvalite 1.0 as C
import CorvaliteTesting 1.0
import TesmirTesting 1.0

// The dialog service: requests are answered one at a time and in order, a request whose context
// is destroyed goes, and every dialog type opens and closes by keyboard and by mouse.
TestCase {
    name: "Dialogs"
    when: windowShown
    visible: true
    width: 800
    height: 600

    property var log: []

    Rectangle {
        anchors.fill: parent
        color: C.Style.backgroundColor
    }

    C.DialogLoader {
        id: loader
        anchors.fill: parent
    }

    Component {
        id: contextComponent
        QtObject {}
    }

    Component {
        id: validatorComponent
        IntValidator {}
    }

    ListModel {
        id: choices
        ListElement { text: "Zero" }
        ListElement { text: "One"; secondaryText: "the first" }
        ListElement { text: "Two" }
    }

    // Every dialog of the library, with buttons to answer it.
    Component { id: plainDialog; C.Dialog { title: "Dialog"; standardButtons: T.Dialog.Ok | T.Dialog.Cancel } }
    Component { id: modalDialog; C.ModalDialog { title: "Modal"; standardButtons: T.Dialog.Ok | T.Dialog.Cancel } }
    Component { id: alertDialog; C.AlertDialog { title: "Alert"; text: "Text"; standardButtons: T.Dialog.Ok | T.Dialog.Cancel } }
    Component {
        id: alertIconDialog
        C.AlertIconDialog { text: "Text"; iconSource: C.Icons.rocket; standardButtons: T.Dialog.Ok | T.Dialog.Cancel }
    }
    Component { id: textFieldDialog; C.TextFieldDialog { textTitle: "Name" } }
    Component { id: busyDialog; C.BusyIndicatorDialog { text: "Busy"; standardButtons: T.Dialog.Cancel } }
    Component { id: progressDialog; C.ProgressBarDialog { value: 0.5; standardButtons: T.Dialog.Cancel } }
    Component { id: doubleProgressDialog; C.DoubleProgressBarDialog { value: 0.5; value2: 0.2; standardButtons: T.Dialog.Cancel } }
    Component { id: radioDialog; C.RadioDialog { title: "Choose"; model: choices } }
    Component { id: styleSettingsDialog; C.StyleSettingsDialog {} }

    function initTestCase() {
        C.DialogManager.dialogLoader = loader
    }

    function init() {
        log = []
    }

    function cleanup() {
        C.DialogManager.close()
        waitIdle()
        // A closed platform dialog hands the focus to no one: there is no window manager.
        const window = loader.Window.window
        window.requestActivate()
        tryVerify(function() { return window.active }, 3000, "the test's window is active again")
    }

    function waitIdle() {
        tryVerify(function() { return loader.dialog === null && loader.pendingCount === 0 }, 3000, "the loader is idle")
    }

    function waitShown() {
        tryVerify(function() { return loader.dialog !== null && loader.dialog.opened }, 3000, "a dialog shows")
        return loader.dialog
    }

    function clickButton(dialog, button) {
        mouseClick(dialog.standardButton(button))
    }

    function alert(name, extra) {
        const settings = {
            title: name,
            text: "Text of " + name,
            standardButtons: T.Dialog.Ok | T.Dialog.Cancel,
            onAccepted: function() { log.push(name + " accepted") },
            onRejected: function() { log.push(name + " rejected") }
        }
        for (const key in extra)
            settings[key] = extra[key]
        return settings
    }

    function test_acceptByMouseRejectByKeyboard() {
        C.DialogManager.showDialog(alert("first"))
        clickButton(waitShown(), T.Dialog.Ok)
        waitIdle()
        C.DialogManager.showDialog(alert("second"))
        waitShown()
        keyClick(Qt.Key_Escape)
        waitIdle()
        compare(log, ["first accepted", "second rejected"])
    }

    function test_requestsQueueAndAreAnsweredInOrder() {
        C.DialogManager.showDialog(alert("A"))
        const first = waitShown()
        C.DialogManager.showDialog(alert("B"))
        C.DialogManager.showDialog(alert("C"))
        compare(loader.pendingCount, 2)
        compare(loader.stackSettings.title, "B")
        wait(0)
        verify(first.opened, "a waiting request leaves the shown dialog open")
        clickButton(first, T.Dialog.Ok)
        tryVerify(function() { return loader.dialog !== null && loader.dialog !== first && loader.dialog.opened })
        compare(loader.settings.title, "B")
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return loader.settings !== null && loader.settings.title === "C" && loader.dialog !== null && loader.dialog.opened })
        clickButton(loader.dialog, T.Dialog.Cancel)
        waitIdle()
        compare(log, ["A accepted", "B rejected", "C rejected"])
    }

    function test_sameComponentBuildsAFreshDialog() {
        C.DialogManager.showDialog(alert("A"))
        const first = waitShown()
        C.DialogManager.showDialog(alert("B"))
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return loader.dialog !== null && loader.dialog !== first && loader.dialog.opened })
        compare(loader.dialog.title, "B")
    }

    function test_lostContextTakesTheShownDialogAtOnce() {
        const context = contextComponent.createObject(null)
        C.DialogManager.showDialog(alert("A", { context: context }))
        const first = waitShown()
        compare(loader.context, context)
        C.DialogManager.showDialog(alert("B"))
        QmlWarnings.expect("DialogLoader: a dialog request was dropped because its context is gone")
        context.destroy()
        tryVerify(function() { return loader.settings !== null && loader.settings.title === "B" })
        verify(loader.dialog !== first)
        clickButton(waitShown(), T.Dialog.Ok)
        waitIdle()
        compare(log, ["B accepted"])
    }

    function test_waitingRequestWithLostContextIsDropped() {
        const context = contextComponent.createObject(null)
        C.DialogManager.showDialog(alert("A"))
        const first = waitShown()
        C.DialogManager.showDialog(alert("B", { context: context }))
        C.DialogManager.showDialog(alert("C"))
        compare(loader.pendingCount, 2)
        QmlWarnings.expect("DialogLoader: a dialog request was dropped because its context is gone")
        context.destroy()
        tryCompare(loader, "pendingCount", 1)
        verify(first.opened)
        clickButton(first, T.Dialog.Ok)
        tryVerify(function() { return loader.settings !== null && loader.settings.title === "C" })
        clickButton(waitShown(), T.Dialog.Ok)
        waitIdle()
        compare(log, ["A accepted", "C accepted"])
    }

    // An object that makes dialogs from a component of its own, like a field with a picker.
    Component {
        id: dialogMaker
        Item {
            property Component dialog: made
            Component {
                id: made
                C.ModalDialog { title: "Made"; standardButtons: T.Dialog.Ok | T.Dialog.Cancel }
            }
        }
    }

    function test_dialogGoesWithItsComponent() {
        const shownMaker = dialogMaker.createObject(null)
        const waitingMaker = dialogMaker.createObject(null)
        C.DialogManager.openFromComponent(shownMaker.dialog)
        const first = waitShown()
        C.DialogManager.openFromComponent(waitingMaker.dialog)
        C.DialogManager.showDialog(alert("C"))
        compare(loader.pendingCount, 2)
        waitingMaker.destroy()
        tryCompare(loader, "pendingCount", 1)
        verify(first.opened)
        shownMaker.destroy()
        tryVerify(function() { return loader.settings !== null && loader.settings.title === "C" })
        clickButton(waitShown(), T.Dialog.Ok)
        waitIdle()
        compare(log, ["C accepted"])
    }

    function test_contextThatIsNoObject() {
        QmlWarnings.expect("a text isn't an instance of QtObject. It can't be used as a dialog context.")
        C.DialogManager.showDialog(alert("A", { context: "a text" }))
        waitShown()
        compare(loader.context, null)
    }

    function test_closeDropsEveryRequest() {
        C.DialogManager.showDialog(alert("A"))
        waitShown()
        C.DialogManager.showDialog(alert("B"))
        C.DialogManager.close()
        waitIdle()
        compare(log, [])
    }

    function test_closeIfAlreadyOpenedKeepsTheQueue() {
        C.DialogManager.showDialog(alert("A"))
        const first = waitShown()
        C.DialogManager.showDialog(alert("B"))
        C.DialogManager.closeIfAlreadyOpened()
        tryVerify(function() { return loader.settings !== null && loader.settings.title === "B" && loader.dialog !== first })
        compare(log, [])
    }

    function test_textInput_data() {
        return [
            { tag: "invalid text by mouse", text: "abc", keyboard: false, expected: ["abc", false] },
            { tag: "valid text by keyboard", text: "12", keyboard: true, expected: ["12", true] }
        ]
    }

    function test_textInput(data) {
        C.DialogManager.showTextFieldDialog({
            text: data.text,
            title: "Value",
            validator: validatorComponent.createObject(loader),
            standardButtons: T.Dialog.Ok,
            onAccepted: function(text, acceptable) { log.push(text); log.push(acceptable) }
        })
        const dialog = waitShown()
        if (data.keyboard)
            keyClick(Qt.Key_Return)
        else
            clickButton(dialog, T.Dialog.Ok)
        waitIdle()
        compare(log, data.expected)
    }

    function test_deprecatedNames() {
        C.DialogManager.showDialog({
            text: "Old and new",
            standardButtons: T.Dialog.Ok,
            acceptedCallback: function() { log.push("old") },
            onAccepted: function() { log.push("new") }
        })
        QmlWarnings.expect("You are using deprecated 'acceptedCallback'. You should consider moving to 'onAccepted'")
        clickButton(waitShown(), T.Dialog.Ok)
        waitIdle()
        compare(log, ["new", "old"])
        QmlWarnings.expect("'DialogLoader.openWithSettings' is deprecated, consider moving to 'showDialog'")
        C.DialogManager.openWithSettings(alert("legacy"))
        clickButton(waitShown(), T.Dialog.Cancel)
        waitIdle()
        compare(log, ["new", "old", "legacy rejected"])
    }

    function test_busyDialog() {
        C.DialogManager.showDialog(alert("A"))
        waitShown()
        C.DialogManager.closeBusyIndicator()
        wait(0)
        verify(loader.dialog.opened, "closing the busy dialog leaves another one")
        C.DialogManager.close()
        waitIdle()

        C.DialogManager.openBusyIndicator({ text: "Working" })
        const busy = waitShown()
        keyClick(Qt.Key_Escape)
        mouseClick(loader, 5, 5)
        wait(0)
        verify(busy.opened, "neither Escape nor a press outside closes it")
        C.DialogManager.closeBusyIndicator()
        waitIdle()
    }

    function test_radioList() {
        C.DialogManager.openRadioListView({
            title: "Choose",
            model: choices,
            currentIndex: 1,
            acceptedCallback: function(index) { log.push(index) }
        })
        const dialog = waitShown()
        compare(dialog.currentIndex, 1)
        const list = dialog.contentItem
        tryVerify(function() { return list.itemAtIndex(2) !== null })
        verify(list.itemAtIndex(1).checked)
        compare(list.itemAtIndex(1).secondaryText, "the first")
        mouseClick(list.itemAtIndex(2))
        compare(dialog.currentIndex, 2)
        verify(list.itemAtIndex(2).checked)
        verify(!list.itemAtIndex(1).checked)
        clickButton(dialog, T.Dialog.Ok)
        waitIdle()
        compare(log, [2])

        QmlWarnings.expect("Error : RadioListViewDialog : model is null on open")
        C.DialogManager.openRadioListView({})
        waitShown()
    }

    function test_requestsWithoutALoaderAreDropped() {
        C.DialogManager.dialogLoader = null
        C.DialogManager.showDialog(alert("nowhere"))
        wait(0)
        compare(loader.dialog, null)
        C.DialogManager.dialogLoader = loader
    }

    // The keyboard answers with Escape, or, where Escape does not close the dialog, moves the focus
    // to a button and presses it.
    function test_everyDialogTypeByKeyboardAndMouse_data() {
        return [
            { tag: "Dialog", component: plainDialog, escapes: true },
            { tag: "ModalDialog", component: modalDialog, escapes: true },
            { tag: "AlertDialog", component: alertDialog, escapes: true },
            { tag: "AlertIconDialog", component: alertIconDialog, escapes: true },
            { tag: "TextFieldDialog", component: textFieldDialog, escapes: true },
            { tag: "BusyIndicatorDialog", component: busyDialog, escapes: false },
            { tag: "ProgressBarDialog", component: progressDialog, escapes: true },
            { tag: "DoubleProgressBarDialog", component: doubleProgressDialog, escapes: true },
            { tag: "RadioDialog", component: radioDialog, escapes: true },
            { tag: "StyleSettingsDialog", component: styleSettingsDialog, escapes: true }
        ]
    }

    function test_everyDialogTypeByKeyboardAndMouse(data) {
        C.DialogManager.openFromComponent(data.component)
        let dialog = waitShown()
        dialog.rejected.connect(function() { log.push("rejected") })
        if (data.escapes) {
            keyClick(Qt.Key_Escape)
        } else {
            const cancel = dialog.standardButton(T.Dialog.Cancel)
            for (let tabs = 0; tabs < 8 && !cancel.activeFocus; ++tabs)
                keyClick(Qt.Key_Tab)
            verify(cancel.activeFocus, "Tab reaches the button")
            keyClick(Qt.Key_Space)
        }
        waitIdle()
        compare(log, ["rejected"])

        C.DialogManager.openFromComponent(data.component)
        dialog = waitShown()
        dialog.rejected.connect(function() { log.push("rejected by mouse") })
        clickButton(dialog, T.Dialog.Cancel)
        waitIdle()
        compare(log, ["rejected", "rejected by mouse"])
    }

    function test_platformDialogs_data() {
        return [
            { tag: "open file", show: "showOpenFileDialog", names: ["picked file %41 #.txt"] },
            { tag: "open files", show: "showOpenFilesDialog", names: ["one.txt", "two two.txt"] },
            { tag: "save file", show: "showSaveFileDialog", names: ["new file.txt"] },
            { tag: "folder", show: "showFolderDialog", names: [] }
        ]
    }

    // Every case has a folder of its own, so a dialog that opens in an earlier case's folder
    // instead of the one asked for fails.
    function test_platformDialogs(data) {
        const saving = data.show === "showSaveFileDialog"
        const folderUrl = TemporaryFolders.make(saving ? [] : data.names)
        const folder = C.FileUrls.toLocalFile(folderUrl)
        const paths = data.names.map(function(name) { return folder + "/" + name })
        const settings = {
            title: "Pick",
            folder: folderUrl,
            onAccepted: function(picked) { log.push(picked) },
            onRejected: function() { log.push("rejected") }
        }
        C.DialogManager[data.show](settings)
        tryVerify(function() { return PlatformDialogs.isOpen() })
        verify(PlatformDialogs.pressEscape())
        waitIdle()
        compare(log, ["rejected"])

        C.DialogManager[data.show](settings)
        tryVerify(function() { return PlatformDialogs.isOpen() })
        const selection = paths.length === 0 ? folder : paths.length === 1 ? paths[0]
            : paths.map(function(path) { return '"' + path.slice(folder.length + 1) + '"' }).join(" ")
        verify(PlatformDialogs.clickAccept(selection))
        waitIdle()
        const expected = data.show === "showFolderDialog" ? folder : data.show === "showOpenFilesDialog" ? paths : paths[0]
        compare(log, ["rejected", expected])
    }

    Component {
        id: rowsComponent
        Column {
            property alias textRow: textRow
            property alias enumRow: enumRow
            width: 300
            C.TextFieldDelegate { id: textRow; width: 300; text: "Name"; value: "Stage left"; textTitle: "Name" }
            C.EnumDelegate { id: enumRow; width: 300; text: "Mode"; model: choices; currentIndex: 0 }
        }
    }

    function test_rowsThatEditInADialog() {
        const rows = createTemporaryObject(rowsComponent, loader)
        rows.textRow.accepted.connect(function(value) { log.push(value) })
        rows.enumRow.accepted.connect(function(value) { log.push(value) })
        rows.enumRow.rejected.connect(function() { log.push("rejected") })

        mouseClick(rows.textRow)
        tryVerify(function() { return dialogOf(rows.textRow).opened })
        keyClick(Qt.Key_End)
        keyClick("!")
        keyClick(Qt.Key_Return)
        tryVerify(function() { return !dialogOf(rows.textRow).visible })
        compare(rows.textRow.value, "Stage left!")

        mouseClick(rows.enumRow)
        tryVerify(function() { return dialogOf(rows.enumRow).opened })
        const dialog = dialogOf(rows.enumRow)
        tryVerify(function() { return dialog.contentItem.itemAtIndex(2) !== null })
        mouseClick(dialog.contentItem.itemAtIndex(2))
        clickButton(dialog, T.Dialog.Ok)
        tryVerify(function() { return !dialog.visible })
        mouseClick(rows.enumRow)
        tryVerify(function() { return dialog.opened })
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return !dialog.visible })
        compare(log, ["Stage left!", 2, "rejected"])
        compare(rows.enumRow.value, 2)
    }

    // The dialog a row owns.
    function dialogOf(row) {
        for (let i = 0; i < row.data.length; ++i) {
            if (row.data[i].standardButton !== undefined)
                return row.data[i]
        }
        return null
    }

    function test_screenshot() {
        C.DialogManager.showDialog({
            title: "Delete the show?",
            text: "The show \"Opening night\" and its recordings will be deleted for good.",
            iconSource: C.Icons.alertCircle,
            standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        })
        const dialog = waitShown()
        tryCompare(dialog, "opacity", 1)
        tryCompare(dialog, "scale", 1)
        const image = Pixels.grab(loader)
        const centre = dialog.background.mapToItem(loader, dialog.background.width / 2, 4)
        verify(Pixels.near(Pixels.at(image, centre.x, centre.y), C.Style.colorTheme.dialog, 2), "the dialog shows")
        verify(Pixels.save(image, "corvalite-dialog") !== "")
    }
}
