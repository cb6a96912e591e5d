import QtQuick 2.15
import QtTest 1.2
import QuickFlux 1.1 as Flux
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Theme 1.0 as Theme
import Tesmir.Views.Home 1.0 as Home
import Tesmir.Views.Home.Dialog 1.0 as D

// The home page's recent list and the show dialogs over three internal shows: "Rehearsal" (now),
// "Opening" (two minutes ago) and "Gala" (eight days ago, always last week). The show operations
// the dialogs dispatch are recorded and stopped here; every other action goes on.
TestCase {
    id: test
    name: "Home"
    when: windowShown
    width: 1000
    height: 800

    readonly property var stopped: ["newInternalShow", "saveInternalShow", "saveShow", "saveShowAsRequest",
        "openShow", "openShowRequest", "closeShow", "shutdown"]
    property var dispatched: []

    Theme.DarkColorTheme { id: dark }
    Theme.LightColorTheme { id: light }
    Theme.TextTheme { id: textTheme }

    Flux.MiddlewareList {
        applyTarget: Creator
        Flux.Middleware {
            function dispatch(type, message) {
                if (test.stopped.indexOf(type) < 0) {
                    next(type, message)
                    return
                }
                const argument = message ? (message.name !== undefined ? message.name : message.path) : undefined
                test.dispatched.push(argument !== undefined ? `${type} ${argument}` : type)
            }
        }
    }

    Component { id: homePage; Home.Page { width: 900; height: 600 } }
    Component { id: newShowLayout; D.NewShowDialogLayout { width: 400 } }
    Component { id: saveShowLayout; D.SaveShowDialogLayout { width: 400 } }
    Component { id: newShowView; D.NewShowDialogView { width: 400; height: 400 } }
    Component { id: openShowView; D.OpenShowDialogView { width: 400; height: 600 } }
    Component { id: menuView; D.ShowMenuDialogView { width: 400; height: 600 } }

    function internalPath(name) { return Tesmir.Station.internalShowsLocation + "/" + name + ".tesmir" }

    function initTestCase() {
        C.Style.darkColorTheme = dark
        C.Style.lightColorTheme = light
        C.Style.textTheme = textTheme
        Stores.Station.init()
        for (const [name, age] of [["Gala", 8 * 24 * 3600], ["Opening", 120], ["Rehearsal", 0]]) {
            verify(Tesmir.Station.saveInternalShow(name), name)
            verify(fixture.setFileAge(internalPath(name), age), name)
        }
        Tesmir.Station.fetchInternalShows()
        tryCompare(Stores.Station.showsList, "count", 3, 10000)
        tryCompare(Tesmir.Station, "fetchingShows", false)
    }

    function init() {
        fixture.reset()
        dispatched = []
    }

    function findText(item, text) {
        if (!item)
            return null
        if (item.text === text && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    function rowNames(list) {
        const names = []
        for (let i = 0; i < list.count; ++i)
            names.push(list.itemAtIndex(i).text)
        return names
    }

    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    // A page of a swipe view settles in place before it takes clicks.
    function waitShown(view, item) {
        tryVerify(() => {
            const at = item.mapToItem(view, 0, 0)
            return at.x >= 0 && at.x + item.width <= view.width
        }, 5000, item.objectName)
    }

    // Some user edit, so that the open show has unsaved changes.
    function makeUnsaved() {
        Creator.setShowName(fixture.path("Show"), "Edited")
        tryCompare(Stores.Station, "unsavedChanged", true)
    }

    function test_recentListNewestFirstInDateSections() {
        const page = createTemporaryObject(homePage, test)
        const list = findChild(page, "openRecentView")
        tryCompare(list, "count", 3)
        waitForRendering(list)
        compare(rowNames(list), ["Rehearsal", "Opening", "Gala"])
        const today = findText(list.contentItem, "Today")
        const lastWeek = findText(list.contentItem, "Last Week")
        verify(today && lastWeek)
        const rows = [0, 1, 2].map(i => list.itemAtIndex(i).y)
        verify(today.y < rows[0] && rows[1] < lastWeek.y && lastWeek.y < rows[2], JSON.stringify(rows))
        verify(!findChild(page, "noShowFound").visible)
        Pixels.save(Pixels.grab(page), "home-page")
    }

    function test_recentListFilter_data() {
        return [
            { tag: "gala", filter: "gala", names: ["Gala"] },
            { tag: "regular expression", filter: "g.l", names: ["Gala"] },
            { tag: "letter in two names", filter: "e", names: ["Rehearsal", "Opening"] },
            { tag: "nothing", filter: "zzz", names: [] },
        ]
    }

    function test_recentListFilter(data) {
        const page = createTemporaryObject(homePage, test)
        const list = findChild(page, "openRecentView")
        tryCompare(list, "count", 3)
        const field = findChild(list, "searchShowField")
        mouseClick(field)
        typeText(data.filter)
        compare(list.searchShowFilter, data.filter)
        tryCompare(list, "count", data.names.length)
        compare(rowNames(list), data.names)
        compare(findChild(page, "noShowFound").visible, data.names.length === 0)
        page.reset()
        compare(field.text, "")
        tryCompare(list, "count", 3)
    }

    function test_choosingARecentShowOpensIt() {
        const page = createTemporaryObject(homePage, test)
        const list = findChild(page, "openRecentView")
        tryCompare(list, "count", 3)
        waitForRendering(list)
        mouseClick(list.itemAtIndex(2))
        compare(dispatched, ["openShow " + internalPath("Gala")])
    }

    // The station's own name rule: what the dialog lets through, the station takes.
    function test_showNameRule_data() {
        return [
            { tag: "free name", name: "Gala 2", create: true, save: "Save", saveEnabled: true, hint: "" },
            { tag: "existing name", name: "Gala", create: false, save: "Overwrite", saveEnabled: true,
              hint: ["Show already exist. Please give unique name to your show.",
                     "Show already exist. Show will be overriden."] },
            { tag: "accented letter", name: "Café", create: false, save: "Save", saveEnabled: false,
              hint: "Please only use ascii characters for show name." },
            { tag: "dot alone", name: ".", create: false, save: "Save", saveEnabled: false,
              hint: "Please only use ascii characters for show name." },
            { tag: "empty", name: "", create: false, save: "Save", saveEnabled: false, hint: "" },
        ]
    }

    function test_showNameRule(data) {
        const newShow = createTemporaryObject(newShowLayout, test)
        const saveShow = createTemporaryObject(saveShowLayout, test)
        for (const layout of [newShow, saveShow]) {
            const field = layout === newShow ? findChild(newShow, "newShowName") : findChild(saveShow, "saveShowName")
            field.setName(data.name)
            const hint = Array.isArray(data.hint) ? data.hint[layout === newShow ? 0 : 1] : data.hint
            compare(field.errorState ? field._errorText : "", hint)
        }
        compare(findChild(newShow, "newShowCreate").enabled, data.create)
        compare(newShow.canCreate, data.create && Tesmir.Station.isShowNameAccepted(data.name))
        const accept = findChild(saveShow, "saveShowAccept")
        compare(accept.text, data.save)
        compare(accept.enabled, data.saveEnabled)
        compare(saveShow.canSave, Tesmir.Station.isShowNameAccepted(data.name))
    }

    function test_aSlashCannotBeTyped() {
        const layout = createTemporaryObject(newShowLayout, test)
        const field = findChild(layout, "newShowName")
        field.setName("")
        mouseClick(field)
        typeText("a/b")
        compare(field.text, "ab")
        verify(findChild(layout, "newShowCreate").enabled)
    }

    function test_newShowStartsFromTheDefaultNameAndCreates() {
        const view = createTemporaryObject(newShowView, test)
        const closed = createTemporaryObject(signalSpy, test, { target: view, signalName: "closeRequested" })
        view.reset()
        view.opened()
        const field = findChild(view, "newShowName")
        verify(field.text.startsWith("New Show ") && field.text.length > 9, field.text)
        verify(field.activeFocus)
        keyClick(Qt.Key_Return)
        compare(dispatched, ["newInternalShow " + field.text])
        compare(closed.count, 1)
    }

    Component { id: signalSpy; SignalSpy {} }

    function test_unsavedChangesAskFirst_data() {
        return [
            { tag: "new, save", view: newShowView, act: v => { findChild(v, "newShowName").setName("Fresh")
                                                                  mouseClick(findChild(v, "newShowCreate")) },
              text: "creating a new show", button: "unsavedSave", result: ["saveShow", "newInternalShow Fresh"] },
            { tag: "new, discard", view: newShowView, act: v => { findChild(v, "newShowName").setName("Fresh")
                                                                     mouseClick(findChild(v, "newShowCreate")) },
              text: "creating a new show", button: "unsavedDiscard", result: ["newInternalShow Fresh"] },
            { tag: "open, discard", view: openShowView, act: v => mouseClick(findChild(v, "openDialogRecentView").itemAtIndex(0)),
              text: "opening show", button: "unsavedDiscard", result: ["openShow " + internalPath("Rehearsal")] },
            { tag: "import, save", view: openShowView, act: v => mouseClick(findChild(v, "openShowImport")),
              text: "opening show", button: "unsavedSave", result: ["saveShow", "openShowRequest"] },
        ]
    }

    function test_unsavedChangesAskFirst(data) {
        const view = createTemporaryObject(data.view, test)
        const closed = createTemporaryObject(signalSpy, test, { target: view, signalName: "closeRequested" })
        view.reset()
        makeUnsaved()
        view.opened()
        waitForRendering(view)
        data.act(view)
        compare(dispatched, [])
        tryCompare(view, "currentIndex", 1)
        waitShown(view, findChild(view, data.button))
        const question = findChild(view, "unsavedText")
        verify(question.text.indexOf(data.text) > 0, question.text)
        mouseClick(findChild(view, data.button))
        compare(dispatched, data.result)
        compare(closed.count, 1)
    }

    function test_withoutUnsavedChangesNothingIsAsked() {
        const view = createTemporaryObject(openShowView, test)
        view.reset()
        view.opened()
        waitForRendering(view)
        compare(Stores.Station.unsavedChanged, false)
        mouseClick(findChild(view, "openShowImport"))
        compare(dispatched, ["openShowRequest"])
        compare(view.currentIndex, 0)
    }

    function test_showMenuCloseAndShutdown_data() {
        return [
            { tag: "close, discard", unsaved: true, menu: D.ShowMenuDialogLayout.Menu.CloseShow,
              steps: ["unsavedDiscard"], text: "closing show", result: ["closeShow"] },
            { tag: "close, nothing to save", unsaved: false, menu: D.ShowMenuDialogLayout.Menu.CloseShow,
              steps: [], result: ["closeShow"] },
            { tag: "shutdown, save", unsaved: true, menu: D.ShowMenuDialogLayout.Menu.Quit,
              steps: ["shutdownAccept", "unsavedSave"], text: "shuting down tesmir", result: ["saveShow", "shutdown"] },
            { tag: "shutdown, nothing to save", unsaved: false, menu: D.ShowMenuDialogLayout.Menu.Quit,
              steps: ["shutdownAccept"], result: ["shutdown"] },
        ]
    }

    function test_showMenuCloseAndShutdown(data) {
        const view = createTemporaryObject(menuView, test)
        const closed = createTemporaryObject(signalSpy, test, { target: view, signalName: "closeRequested" })
        view.reset()
        if (data.unsaved)
            makeUnsaved()
        view.opened()
        waitForRendering(view)
        mouseClick(findChild(view, "showMenu" + data.menu))
        for (const step of data.steps) {
            const button = findChild(view, step)
            verify(button, step)
            waitShown(view, button)
            if (step.startsWith("unsaved"))
                verify(findChild(view, "unsavedText").text.indexOf(data.text) > 0)
            mouseClick(button)
        }
        compare(dispatched, data.result)
        compare(closed.count, 1)
        view.reset()
        compare(view.count, 1)
        compare(view.state, "home")
    }
}
