import QtQuick 2.15
import QtTest 1.2
import QtQuick.Templates 2.15 as T
import QuickFlux 1.1 as Flux
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Middlewares 1.0 as M
import Tesmir.Stores 1.0 as Stores

// Actions through the window's middlewares to the stores: order, every dialog the middlewares
// ask for (a stand-in dialog service records them), and the menu actions.
TestCase {
    id: test
    name: "Flux"
    // After the window shows, as the program's views run.
    when: windowShown
    Tesmir.View.screenUid: 3
    width: 1000
    height: 800

    // What reaches the stores, as "type member,member".
    property var reached: []

    Item {
        id: dialogs
        property var requests: []
        function record(kind, settings) { requests.push({ kind: kind, settings: settings }) }
        function showDialog(settings) { record("dialog", settings) }
        function showSaveFileDialog(settings) { record("save", settings) }
        function showOpenFileDialog(settings) { record("open", settings) }
        function showOpenFilesDialog(settings) { record("openMany", settings) }
        function showTextFieldDialog(settings) { record("text", settings) }
        function openFromComponent(component) { record("component", { component: component }) }
        function last() { return requests[requests.length - 1] }
    }

    M.MiddlewareList {
        id: middlewares
        Component.onCompleted: {
            Stores.Show.init()
            Stores.Station.init()
            Stores.Application.init()
        }
    }

    Flux.Store {
        bindSource: Flux.AppDispatcher
        onDispatched: {
            const members = message ? Object.keys(message) : []
            test.reached.push(type + (members.length > 0 ? " " + members.join(",") : ""))
        }
    }

    ActionList { id: actionList }

    function initTestCase() {
        C.DialogManager.dialogLoader = dialogs
    }

    function init() {
        fixture.reset()
        reached = []
        dialogs.requests = []
    }

    function cleanup() {
        C.DialogManager.dialogLoader = dialogs
    }

    function cleanupTestCase() {
        C.DialogManager.dialogLoader = null
    }

    function test_fileDialogsAndWhatTheyPassOn_data() {
        const device = () => fixture.path("LumivexDevice")
        return [
            { tag: "save as", act: () => Creator.saveShowAsRequest(), kind: "save", title: "Save Show As ...",
              filters: ["Show file (*.tesmir)"], accept: "/shows/gala.tesmir", passed: "saveShowAs path" },
            { tag: "open", act: () => Creator.openShowRequest(), kind: "open", title: "Load Show ...",
              filters: ["Show file (*.tesmir)", "Any (*)"], accept: "/shows/gala.tesmir", passed: "openShow path" },
            { tag: "export calibration", act: () => Creator.showDialogExportLumivexDeviceCalibration(device()),
              kind: "save", title: "Export Device Calibration ...", filters: ["Json file (*.json)"],
              accept: "/tmp/rig.json", passed: "exportLumivexDeviceCalibration devicePath,filePath" },
            { tag: "import calibration", act: () => Creator.showDialogImportLumivexDeviceCalibration(device()),
              kind: "open", title: "Import Device Calibration ...", filters: ["Json file (*.json)"],
              accept: "/tmp/rig.json", passed: "importLumivexDeviceCalibration devicePath,filePath" },
            { tag: "export areas", act: () => Creator.showDialogExportActionAreas(fixture.path("ActionAreaList")),
              kind: "save", title: "Export Areas", filters: ["Json file (*.json)"], accept: "/tmp/areas.json",
              passed: "exportActionAreasJson path,filename" },
            { tag: "import scripts", act: () => Creator.showDialogImportScriptsFromFiles(), kind: "openMany",
              title: "Import Scripts", filters: ["JavaScript file (*.js)"], accept: [], passed: null },
            { tag: "UWB configuration", act: () => Creator.showDialogImportElikoConfig(), kind: "open",
              title: "Open Ondrix Config", filters: ["Yaml file (*.yaml)"], accept: fixture.temporaryPath("none.yaml"),
              passed: "importElikoConfig path" },
            { tag: "UWB playback", act: () => Creator.showDialogOpenElikoPlaybackFile(), kind: "open",
              title: "Open Ondrix Playback File", filters: ["Lumivex file (*.lumivex)", "Lvannotation file (*.lvannotation)"],
              accept: "/tmp/session.lumivex", passed: "setShowPlaybackElikoFile path,value" },
        ]
    }

    function test_fileDialogsAndWhatTheyPassOn(data) {
        data.act()
        compare(reached, [], "the asking action goes no further")
        compare(dialogs.requests.length, 1)
        const request = dialogs.last()
        compare(request.kind, data.kind)
        compare(request.settings.title, data.title)
        compare(request.settings.nameFilters, data.filters)
        verify(request.settings.context, "a request dies with its middleware")
        request.settings.onAccepted(data.accept)
        compare(reached, data.passed ? [data.passed] : [])
    }

    function test_cancelledOpenDispatchesNothing() {
        Creator.openShowRequest()
        compare(dialogs.requests.length, 1)
        compare(dialogs.last().settings.onRejected, undefined)
        compare(reached, [])
        compare(fixture.undoCount(), 0)
    }

    function test_saveAsksForAFileOnlyWithoutOne() {
        Creator.saveShow()
        compare(reached, [])
        compare(dialogs.last().settings.title, "Save Show As ...")
        const path = fixture.temporaryPath("first.tesmir")
        dialogs.last().settings.onAccepted(path)
        compare(reached, ["saveShowAs path"])
        compare(Stores.Show.showFilePath, path)
        reached = []
        dialogs.requests = []
        Creator.saveShow()
        compare(dialogs.requests, [])
        compare(reached, ["saveShow"])
    }

    function test_showExportActionAreasNeverReachesAStore() {
        Creator.showDialogExportActionAreas(fixture.path("ActionAreaList"))
        compare(reached, [])
        const file = fixture.temporaryPath("areas.json")
        dialogs.last().settings.onAccepted(file)
        compare(reached, ["exportActionAreasJson path,filename"])
    }

    function test_aDispatchFromADispatchQueuesBehindIt() {
        // The show store turns popView into a new edit action, which passes the middlewares after.
        Creator.popView(1)
        compare(reached, ["popView screenUid", "setUserScreenFullScreenView path,value"])
        compare(fixture.undoCount(), 1)
    }

    function test_connectionIsConfirmedOncePerDevice() {
        fixture.announceDevice(1)
        fixture.announceDevice(1)
        compare(dialogs.requests.length, 1)
        const settings = dialogs.last().settings
        compare(settings.title, "Warning")
        compare(settings.text, "Do you want to connect to device Left rig (10.0.0.7) ?")
        compare(String(settings.iconSource), String(C.Icons.linkVariant))
        compare(reached, [])
        settings.onAccepted()
        compare(reached, ["setLumivexDeviceConnectRequested path,value"])
        compare(Stores.Show.getObject(fixture.path("LumivexDevice")).connectRequested, true)
        compare(fixture.undoCount(), 1)
        fixture.announceDevice(1)
        compare(dialogs.requests.length, 2, "asked again once answered")
    }

    // A device declined when it asked by itself stays declined for the rest of the run, while the
    // operator's Connect asks again after every Cancel. The middleware remembers declines for good:
    // a device of its own.
    function test_aDeclinedAnnouncementStaysDeclinedWhileConnectAsksAgain() {
        const path = fixture.path("LumivexDevice2")
        const device = Stores.Show.getObject(path)
        fixture.announceDevice(device.uid)
        compare(dialogs.requests.length, 1)
        compare(dialogs.last().settings.text, "Do you want to connect to device Right rig (10.0.0.8) ?")
        dialogs.last().settings.onRejected()
        fixture.announceDevice(device.uid)
        compare(dialogs.requests.length, 1, "the declined device asks nothing")

        for (let ask = 2; ask <= 3; ++ask) {
            Creator.showDialogRequestConnectLumivexDevice(path)
            compare(dialogs.requests.length, ask, "the operator's Connect asks again")
            dialogs.last().settings.onRejected()
        }
        fixture.announceDevice(device.uid)
        compare(dialogs.requests.length, 3, "still declined")
        compare(device.connectRequested, false)
        compare(fixture.undoCount(), 0)

        Creator.showDialogRequestConnectLumivexDevice(path)
        dialogs.last().settings.onAccepted()
        compare(device.connectRequested, true)
        compare(fixture.undoCount(), 1)
    }

    function test_aFewConfirmationsWaitAtMost() {
        fixture.addDevices(10, 6)
        QmlWarnings.expect("Device 10.0.1.14 asks to connect while 4 others wait: not asked")
        QmlWarnings.expect("Device 10.0.1.15 asks to connect while 4 others wait: not asked")
        for (let uid = 10; uid < 16; ++uid)
            fixture.announceDevice(uid)
        compare(dialogs.requests.length, 4)
        dialogs.requests[0].settings.onAccepted()
        fixture.announceDevice(14)
        compare(dialogs.requests.length, 5)
        compare(dialogs.last().settings.text, "Do you want to connect to device  (10.0.1.14) ?")
        for (const request of dialogs.requests.slice(1))
            request.settings.onRejected()
    }

    function test_unknownObjectsAskNothing_data() {
        return [
            { tag: "connect", act: () => Creator.showDialogRequestConnectLumivexDevice([4, 99]) },
            { tag: "target name", act: () => Creator.editTargetName([2, 99]) },
            { tag: "target avatar", act: () => Creator.editTargetAvatar([2, 99]) },
            { tag: "calibrate", act: () => Creator.calibrateLumivexDevice([4, 99]) },
        ]
    }

    function test_unknownObjectsAskNothing(data) {
        data.act()
        compare(dialogs.requests, [])
        compare(reached, [])
    }

    // The rename dialog holds the name to the controller's rule as it is typed: it says why a name
    // is refused, from one reason to the next, and OK passes only a name the rule takes.
    function test_targetNameDialogShowsTheRulesRefusal() {
        tryVerify(() => windowShown)
        const window = createTemporaryQmlObject("import Corvalite 1.0 as C; C.DialogLoader { width: 1000; height: 800 }", test)
        C.DialogManager.dialogLoader = window
        const retype = (field, text) => {
            field.forceActiveFocus()
            field.selectAll()
            for (const c of text)
                keyClick(c)
        }
        Creator.editTargetName(fixture.path("Target"))
        tryVerify(() => window.dialog !== null && window.dialog.opened)
        let dialog = window.dialog
        let field = findChild(dialog, "targetNameField")
        compare([dialog.title, field.title, field.text, field.selectedText], ["Enter Name for Target", "Target Name", "Lead", "Lead"])
        verify(!field.errorState)
        const ok = () => dialog.standardButton(T.Dialog.Ok)
        verify(ok().enabled)

        retype(field, "Lead #2")
        tryCompare(field, "_errorText", "\"#\" cannot be in a target name: use letters, digits, spaces and - _ ( ) . , ; [ ]")
        verify(!ok().enabled)
        retype(field, "x".repeat(33))
        tryCompare(field, "_errorText", "A target name has at most 32 characters, not 33")
        retype(field, " CHORUS ")
        tryCompare(field, "_errorText", "Target \"Chorus\" already answers to the OSC name chorus")
        retype(field, "lead")
        tryVerify(() => !field.errorState && ok().enabled, 5000, "its own name in another case")
        retype(field, "  ")
        tryCompare(field, "_errorText", "A target name needs a letter, a digit or a sign besides spaces")
        verify(!ok().enabled)
        keyClick(Qt.Key_Return)
        dialog.accept()
        compare(reached, [], "a refused name is not sent")
        tryCompare(window, "dialog", null)

        Creator.editTargetName(fixture.path("Target"))
        tryVerify(() => window.dialog !== null && window.dialog.opened)
        dialog = window.dialog
        field = findChild(dialog, "targetNameField")
        retype(field, "Lead [2]")
        tryVerify(() => !field.errorState && ok().enabled)
        mouseClick(ok())
        compare(reached, ["setTargetName path,value"])
        compare(Stores.Show.getObject(fixture.path("Target")).name, "Lead [2]")
        compare(fixture.undoText(), "Set Target Name Lead [2]")
        tryCompare(window, "dialog", null)
    }

    function test_avatarDialogPicksAnAvatar() {
        tryVerify(() => windowShown)
        const window = createTemporaryQmlObject("import Corvalite 1.0 as C; C.DialogLoader { width: 1000; height: 800 }", test)
        C.DialogManager.dialogLoader = window
        Creator.editTargetAvatar(fixture.path("Target"))
        tryVerify(() => window.dialog !== null && window.dialog.opened)
        const grid = findChild(window.dialog, "avatarGrid")
        verify(grid)
        tryCompare(grid, "count", 70)
        compare(grid.cellWidth, 96)
        verify(grid.height <= 400)
        grid.currentIndex = 4
        mouseClick(grid.itemAtIndex(4))
        compare(window.dialog.title, "qrc:/Tesmir/Avatar/005-singer.svg")
        window.dialog.accept()
        compare(reached, ["setTargetAvatarPath path,value"])
        compare(Stores.Show.getObject(fixture.path("Target")).avatarPath, "qrc:/Tesmir/Avatar/005-singer.svg")
        tryCompare(window, "dialog", null)
    }

    function test_creationDialogsOpenOnlyOnTheirScreen_data() {
        return [
            { tag: "module", act: uid => Creator.showDialogCreateModule(uid), name: "CreateModule" },
            { tag: "action group", act: uid => Creator.showDialogCreateActionGroup(uid), name: "CreateActionGroupDialog" },
            { tag: "action", act: uid => Creator.showDialogCreateAction(uid, [10, 2, 1]), name: "CreateActionDialog" },
        ]
    }

    function test_creationDialogsOpenOnlyOnTheirScreen(data) {
        data.act(2)
        compare(reached, [])
        compare(openPopups(), 0, "another screen's dialog")
        data.act(3)
        compare(reached, [])
        tryVerify(() => openPopups() > 0, 5000, data.name)
        keyClick(Qt.Key_Escape)
        tryVerify(() => openPopups() === 0, 5000, data.name)
    }

    function test_otherActionsPassUnchanged() {
        Creator.setShowName(fixture.path("Show"), "Gala")
        Creator.undo()
        compare(reached, ["setShowName path,value", "undo"])
        compare(Tesmir.Show.name, "")
    }

    function test_menuActionsDispatch_data() {
        return [
            { tag: "openEmpty", text: "New Show", icon: C.Icons.filePlus, shortcut: StandardKey.New,
              dialog: "NewShowDialog" },
            { tag: "save", text: "Save Show", icon: C.Icons.contentSave, shortcut: StandardKey.Save, request: "save" },
            { tag: "saveAs", text: "Save As ...", icon: C.Icons.contentSaveEdit, shortcut: StandardKey.SaveAs,
              dialog: "SaveShowDialog" },
            { tag: "open", text: "Load Show", icon: C.Icons.file, shortcut: StandardKey.Open, dialog: "OpenShowDialog" },
            { tag: "importScriptsFromFiles", text: "Import Script(s) From File(s)", icon: C.Icons.import_,
              request: "openMany" },
        ]
    }

    function test_menuActionsDispatch(data) {
        const action = AppActions[data.tag]
        verify(action)
        compare(action.text, data.text)
        compare(String(action.icon.source), String(data.icon))
        if (data.shortcut !== undefined)
            compare(action.shortcut, data.shortcut)
        action.trigger()
        compare(reached, [])
        compare(dialogs.requests.map(request => request.kind), data.request ? [data.request] : [])
        if (data.dialog) {
            // The home page's dialog opens over the window; Escape closes it.
            tryVerify(() => openPopups() > 0, 5000, data.dialog)
            keyClick(Qt.Key_Escape)
            tryVerify(() => openPopups() === 0, 5000, data.dialog)
        }
    }

    function openPopups() {
        const items = T.Overlay.overlay.children
        let open = 0
        for (let i = 0; i < items.length; ++i)
            open += items[i].visible && items[i].width > 0 ? 1 : 0
        return open
    }

    function test_switches_data() {
        return [
            { tag: "outputEnabled", text: "Output Enabled", icon: C.Icons.monitor },
            { tag: "adminEnabled", text: "Admin Mode", icon: C.Icons.accountSupervisor },
            { tag: "devModeEnabled", text: "Dev Mode (beta)", icon: C.Icons.developerBoard },
            { tag: "undo", text: "Undo Action", icon: C.Icons.undo },
            { tag: "redo", text: "Redo Action", icon: C.Icons.redo },
        ]
    }

    function test_switches(data) {
        compare(AppActions[data.tag].text, data.text)
        compare(String(AppActions[data.tag].icon.source), String(data.icon))
        compare(AppActions[data.tag].checkable, data.tag.endsWith("Enabled"))
    }

    function test_adminOnlyActionsFollowAdminMode() {
        for (const name of ["openEmpty", "saveAs", "open", "importScriptsFromFiles"])
            verify(AppActions[name].enabled, name)
        verify(AppActions.save.enabled)
        Creator.setShowAdmin(fixture.path("Show"), false)
        for (const name of ["openEmpty", "saveAs", "open", "importScriptsFromFiles"])
            verify(!AppActions[name].enabled, name)
        verify(AppActions.save.enabled)
    }

    function test_undoRedoFollowTheStoreUnlessBlocked() {
        verify(!AppActions.undo.enabled)
        Creator.setShowName(fixture.path("Show"), "Gala")
        verify(AppActions.undo.enabled)
        const blocker = Qt.createQmlObject("import Tesmir.Actions 1.0; DisableUndoRedoBindings { when: true }", test)
        verify(!AppActions.undo.enabled)
        AppActions.undo.trigger()
        compare(Tesmir.Show.name, "Gala")
        blocker.when = false
        verify(AppActions.undo.enabled)
        AppActions.undo.trigger()
        compare(Tesmir.Show.name, "")
        verify(AppActions.redo.enabled)
        blocker.destroy()
    }

    function test_outputSwitchIsOneUndoStep() {
        verify(AppActions.outputEnabled.checked)
        AppActions.outputEnabled.trigger()
        compare(Tesmir.Show.enabled, false)
        compare(AppActions.outputEnabled.checked, false)
        compare(fixture.undoCount(), 1)
        Creator.undo()
        compare(AppActions.outputEnabled.checked, true)
    }

    function test_adminModeIsAnEditWithAuthority() {
        verify(AppActions.adminEnabled.checked)
        AppActions.adminEnabled.trigger()
        compare(Tesmir.Show.admin, false)
        compare(fixture.undoCount(), 1)
        compare(reached, ["setShowAdmin path,value"])
        Creator.undo()
        compare(Tesmir.Show.admin, true)
        // A station that is not the master changes nothing, and the switch shows so.
        fixture.setMaster(false)
        AppActions.adminEnabled.trigger()
        compare(Tesmir.Show.admin, true)
        compare(AppActions.adminEnabled.checked, true)
        // Nor does another user than the administrator.
        fixture.setMaster(true)
        fixture.logIn(2)
        AppActions.adminEnabled.trigger()
        compare(Tesmir.Show.admin, true)
    }

    function test_devModeSwitchesTheApplicationPreference() {
        const before = Stores.Application.devMode
        AppActions.devModeEnabled.trigger()
        compare(Stores.Application.devMode, !before)
        compare(AppActions.devModeEnabled.checked, !before)
        AppActions.devModeEnabled.trigger()
        compare(Stores.Application.devMode, before)
        compare(fixture.undoCount(), 0)
    }
}
