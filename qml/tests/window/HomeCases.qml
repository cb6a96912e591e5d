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
import "../shared"

// The recent shows, the show dialogs' name rule and the show menu's unsaved-changes page, with
// the internal shows "Rehearsal" (saved now), "Opening" (two minutes ago) and "Gala" (eight days
// ago) saved.
TestCase {
    id: test
    name: "Home"
    when: windowShown
    width: 1000
    height: 800
    visible: true

    Settle { id: settle }
    Theme.DarkColorTheme { id: dark }
    Theme.LightColorTheme { id: light }
    Theme.TextTheme { id: textTheme }

    Component { id: newShowLayout; D.NewShowDialogLayout { width: 400 } }
    Component { id: saveShowLayout; D.SaveShowDialogLayout { width: 400 } }
    Component { id: cardComponent; Home.CardLayout { width: 900; height: 600 } }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: menuComponent; D.ShowMenuDialogView { width: 500; height: 700 } }
    Component { id: menuDialogComponent; D.ShowMenuDialog {} }

    // What the show menu asks for, kept from the stores: a case quits, opens or closes nothing.
    property var requested: []
    Component {
        id: recorderComponent
        Flux.MiddlewareList {
            applyTarget: Flux.AppDispatcher
            Flux.Middleware {
                filterFunctionEnabled: true
                function newInternalShow(message) { test.requested.push("newInternalShow " + message.name) }
                function openShow(message) { test.requested.push("openShow " + message.path) }
                function closeShow(message) { test.requested.push("closeShow") }
                function saveShow(message) { test.requested.push("saveShow") }
                function shutdown(message) { test.requested.push("shutdown") }
            }
        }
    }

    function internalPath(name) { return Tesmir.Station.internalShowsLocation + "/" + name + ".tesmir" }

    function initTestCase() {
        C.Style.darkColorTheme = dark
        C.Style.lightColorTheme = light
        C.Style.textTheme = textTheme
        Stores.Show.init()
        Stores.Station.init()
        Stores.Application.init()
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
        requested = []
    }

    function rowTexts(list) {
        const texts = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            list.forceLayout()
            texts.push(list.itemAtIndex(i).text + " / " + list.itemAtIndex(i).ListView.section)
        }
        return texts
    }

    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    // The section a show saved that many seconds ago falls in: today, unless that was before
    // midnight.
    function todayOr(seconds) {
        return new Date(Date.now() - seconds * 1000).getDate() === new Date().getDate() ? "Today" : "Yesterday"
    }

    function test_recentShowsNewestFirstInDateSections() {
        const card = createTemporaryObject(cardComponent, test)
        settle.laidOut(test, card)
        const list = findChild(card, "openRecentView")
        compare(rowTexts(list), ["Rehearsal / Today", "Opening / " + todayOr(120), "Gala / Last Week"])
        verify(!findChild(card, "noShowFound").visible)
    }

    // On the dark theme a show's drawing takes the text's colour: as drawn, it is black on dark
    // grey. The same rows make the open dialog's list.
    function test_recentShowsOnTheDarkTheme() {
        const before = C.Style.theme
        C.Style.theme = C.Style.Theme.Dark
        const card = createTemporaryObject(cardComponent, test)
        settle.laidOut(test, card)
        const list = findChild(card, "openRecentView")
        list.forceLayout()
        const row = list.itemAtIndex(0)
        verify(Qt.colorEqual(row.icon.color, C.Style.colorTheme.primaryText), `${row.icon.color}`)
        const image = Pixels.grab(row)
        compare(Pixels.count(image, "#000000", 8), 0, "nothing black in a row")
        Pixels.save(Pixels.grab(card), "home-recent-shows")
        C.Style.theme = before
    }

    // In the show menu's dialog, whose height follows its page, a path too long for one line
    // takes the two lines it needs above the buttons.
    function test_unsavedChangesShowTheWholePath() {
        const path = "/tmp/tmp.fnBXC7LtX2/.local/share/Brelvane/Tesmir/shows/Premiere.tesmir"
        createTemporaryObject(recorderComponent, test)
        Creator.setTargetName(fixture.path("Target"), "Lead 2")
        const dialog = createTemporaryObject(menuDialogComponent, test)
        dialog.open()
        tryVerify(() => dialog.opened)
        const menu = dialog.view
        menu.unsavedShowName = "Premiere"
        menu.unsavedShowCaption = path
        choose(menu, D.ShowMenuDialogLayout.Menu.CloseShow)
        const page = shownPage(menu)
        const caption = findChild(page, "caption")
        const name = caption.parent.parent
        compare(caption.lineCount, 2)
        verify(name.implicitHeight >= caption.parent.implicitHeight,
               `the name and path take ${caption.parent.implicitHeight}, their row ${name.implicitHeight}`)
        const buttons = findChild(page, "unsavedSave")
        const room = () => buttons.mapToItem(page, 0, 0).y - caption.mapToItem(page, 0, caption.height).y
        tryVerify(() => room() >= 0, 5000, `the path's end is ${-room()} px under the buttons`)
        Pixels.save(Pixels.grab(dialog.contentItem), "unsaved-changes-long-path")
        dialog.close()
        tryVerify(() => !dialog.visible)
    }

    // The filter is the text typed into the list's header, in any case, taken literally.
    function test_recentShowsFilter_data() {
        return [
            { tag: "a name in lower case", filter: "gala", shows: ["Gala"] },
            { tag: "a pattern's characters", filter: "g.l", shows: [] },
            { tag: "an invalid pattern", filter: "([", shows: [] },
            { tag: "a part of two names", filter: "e", shows: ["Rehearsal", "Opening"] },
            { tag: "nothing matches", filter: "zz", shows: [] },
        ]
    }

    function test_recentShowsFilter(data) {
        const card = createTemporaryObject(cardComponent, test)
        settle.laidOut(test, card)
        const list = findChild(card, "openRecentView")
        mouseClick(findChild(card, "searchShowField"))
        // At typing speed: the field keeps the focus as the rows change under it.
        typeText(data.filter)
        compare(list.searchShowFilter, data.filter)
        compare(rowTexts(list).map(text => text.split(" / ")[0]), data.shows)
        // The list tells its count's change at its next layout.
        tryCompare(findChild(card, "noShowFound"), "visible", data.shows.length === 0)
    }

    // The page now shown by the menu, once it stands in the view.
    function shownPage(menu) {
        let page = null
        tryVerify(() => (page = menu.currentItem) !== null && Math.abs(page.mapToItem(menu, 0, 0).x) < 1)
        return page
    }

    function choose(menu, entry) {
        mouseClick(findChild(shownPage(menu), "showMenu" + entry))
    }

    // From the show menu, each operation that replaces or ends the show: with unsaved changes
    // the unsaved-changes page comes first, and Save saves before going on.
    function test_unsavedChangesComeFirst_data() {
        const gala = internalPath("Gala")
        const Menu = D.ShowMenuDialogLayout.Menu
        const newShow = menu => {
            choose(menu, Menu.NewShow)
            findChild(shownPage(menu), "newShowName").setName("Premiere")
            mouseClick(findChild(shownPage(menu), "newShowCreate"))
        }
        const openShow = menu => {
            choose(menu, Menu.OpenShow)
            const list = findChild(shownPage(menu), "openDialogRecentView")
            const gala = rowTexts(list).findIndex(text => text.startsWith("Gala"))
            mouseClick(list.itemAtIndex(gala))
        }
        const closeShow = menu => choose(menu, Menu.CloseShow)
        const shutdown = menu => {
            choose(menu, Menu.Quit)
            mouseClick(findChild(shownPage(menu), "shutdownAccept"))
        }
        return [
            { tag: "new, discard", go: newShow, unsaved: true, answer: "unsavedDiscard",
              operation: "creating a new show", requested: ["newInternalShow Premiere"] },
            { tag: "open, save", go: openShow, unsaved: true, answer: "unsavedSave",
              operation: "opening show", requested: ["saveShow", "openShow " + gala] },
            { tag: "close, discard", go: closeShow, unsaved: true, answer: "unsavedDiscard",
              operation: "closing show", requested: ["closeShow"] },
            { tag: "shutdown, save", go: shutdown, unsaved: true, answer: "unsavedSave",
              operation: "shuting down tesmir", requested: ["saveShow", "shutdown"] },
            { tag: "new, nothing unsaved", go: newShow, unsaved: false, requested: ["newInternalShow Premiere"] },
            { tag: "close, nothing unsaved", go: closeShow, unsaved: false, requested: ["closeShow"] },
            { tag: "shutdown, nothing unsaved", go: shutdown, unsaved: false, requested: ["shutdown"] },
        ]
    }

    function test_unsavedChangesComeFirst(data) {
        createTemporaryObject(recorderComponent, test)
        if (data.unsaved)
            Creator.setTargetName(fixture.path("Target"), "Lead 2")
        compare(Stores.Station.unsavedChanged, data.unsaved)
        const menu = createTemporaryObject(menuComponent, test)
        const closed = createTemporaryObject(spyComponent, test, { target: menu, signalName: "closeRequested" })
        menu.opened()
        data.go(menu)
        if (data.unsaved) {
            compare(requested, [], "nothing before the answer")
            const page = shownPage(menu)
            compare(findChild(page, "unsavedText").text,
                    "There are some unsaved changes.\nDo you want to save them before " + data.operation + "?")
            mouseClick(findChild(page, data.answer))
        }
        compare(requested, data.requested)
        compare(closed.count, 1)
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
}
