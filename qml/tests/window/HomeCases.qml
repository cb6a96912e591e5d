import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores
import Tesmir.Theme 1.0 as Theme
import Tesmir.Views.Home.Dialog 1.0 as D

// The show dialogs' name rule, with the internal shows "Rehearsal", "Opening" and "Gala" saved.
TestCase {
    id: test
    name: "Home"
    when: windowShown
    width: 1000
    height: 800

    Theme.DarkColorTheme { id: dark }
    Theme.LightColorTheme { id: light }
    Theme.TextTheme { id: textTheme }

    Component { id: newShowLayout; D.NewShowDialogLayout { width: 400 } }
    Component { id: saveShowLayout; D.SaveShowDialogLayout { width: 400 } }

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
