import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Modules 1.0 as Modules
import Tesmir.Views.Modules.Dialog 1.0 as Dialog
import "../shared"

// The module view of area 1 over the fixture's OSC module "Console" (uid 1) and the creation
// dialog: selection, status and traffic, admin mode, and what each control dispatches.
TestCase {
    id: test
    name: "ModuleView"
    when: windowShown
    width: 1000
    height: 700
    visible: true

    DispatchRecorder { id: recorder }
    Settle { id: settle }

    property QtObject page: null
    property QtObject area: null
    property QtObject viewState: null
    property QtObject console_: null
    // Called as the window begins each frame, while a case sets it.
    property var frameHook: null

    Connections {
        target: test.Window.window
        function onAfterAnimating() {
            if (test.frameHook)
                test.frameHook()
        }
    }

    Component {
        id: viewComponent
        Modules.View {
            width: 1000
            height: 700
        }
    }
    Component {
        id: headerHost
        Loader { width: 1000; height: 56 }
    }
    Component {
        id: dialogComponent
        Dialog.CreateModule {}
    }

    function init() {
        fixture.reset()
        page = Stores.Station.getUserScreen(1).pages.get(1)
        area = page.areas.get(1)
        area.viewId = Tesmir.AreaViewUid.ModuleView
        viewState = area.moduleView
        verify(viewState)
        console_ = Stores.Show.modules.get(1)
        recorder.clear()
    }

    function openPopups() {
        const items = T.Overlay.overlay.children
        let open = 0
        for (let i = 0; i < items.length; ++i)
            open += items[i].visible ? 1 : 0
        return open
    }

    function cleanup() {
        frameHook = null
        mouseMove(test, test.width - 1, test.height - 1)
        tryVerify(() => openPopups() === 0, 5000, "dialogs left open")
    }

    function makeView(properties) {
        const view = createTemporaryObject(viewComponent, test, Object.assign({ area: area }, properties || {}))
        settle.laidOut(test, view)
        recorder.clear()
        return view
    }
    function select(uid) {
        Creator.setUserPageModuleUid(page.path, uid)
    }
    function rows(view) {
        const list = findChild(view, "moduleList")
        list.forceLayout()
        const found = []
        for (let row = 0; row < list.count; ++row)
            found.push(findChild(list.itemAtIndex(row), "moduleRow"))
        return found
    }
    function header(view) {
        return createTemporaryObject(headerHost, test, { sourceComponent: view.header }).item
    }
    function paramRow(view, row) {
        const list = findChild(view, "moduleSettings")
        list.forceLayout()
        list.positionViewAtIndex(row, ListView.Contain)
        const loader = list.itemAtIndex(row)
        return loader ? loader.item : null
    }

    function test_noModuleInvitesToCreateOne() {
        Creator.moduleListErase(Stores.Show.modules.path, 1)
        const view = makeView()
        const message = findChild(view, "noModule")
        verify(message.visible)
        compare(message.text, "No Module")
        compare(message.caption, "Please create at least one Module.")
        verify(!findChild(view, "moduleSettings").visible)
        verify(!findChild(view, "createModuleButton").visible, "hidden while the message shows")
        verify(!findChild(header(view), "deleteModuleButton").visible)
        message.clicked()
        compare(recorder.of("showDialogCreateModule"), [{ screenUid: 1 }])
        Creator.moduleListAppend(Stores.Show.modules.path, { name: "Lights", pluginUid: 107, pluginBuiltIn: true })
        verify(message.visible, "a new module is not selected")
        select(Stores.Show.modules.getAtModelId(0).uid)
        verify(!message.visible)
        verify(findChild(view, "createModuleButton").visible)
    }

    // Without a view state, or while it uses the page's, the page's selection; else its own.
    function test_selectionGoesWhereTheViewStateSays_data() {
        return [
            { tag: "the page's", global: true, type: "setUserPageModuleUid", path: () => page.path },
            { tag: "the view's own", global: false, type: "setModuleViewModuleUid", path: () => viewState.path },
        ]
    }

    function test_selectionGoesWhereTheViewStateSays(data) {
        Creator.setModuleViewUseGlobalModuleUid(viewState.path, data.global)
        const view = makeView()
        verify(!view.module)
        mouseClick(rows(view)[0])
        compare(recorder.of(data.type), [{ path: data.path(), value: 1 }])
        compare(view.module, console_)
        verify(rows(view)[0].highlighted)
        compare(findChild(view, "moduleName").text, "Console")
    }

    function test_twoViewsOfAPageShareTheGlobalSelectionOnly() {
        Creator.areaListSplitArea(page.areas.path, 1, true, 0.5)
        compare(page.areas.count, 2)
        const other = page.areas.getAtModelId(1)
        other.viewId = Tesmir.AreaViewUid.ModuleView
        const first = makeView({ width: 500 })
        const second = makeView({ area: other, x: 500, width: 500 })
        mouseClick(rows(first)[0])
        compare(second.module, console_, "both follow the page")
        Creator.setModuleViewUseGlobalModuleUid(other.moduleView.path, false)
        verify(!second.module, "its own selection is none")
        mouseClick(rows(second)[0])
        Creator.moduleListAppend(Stores.Show.modules.path, { name: "Lights", pluginUid: 107, pluginBuiltIn: true })
        mouseClick(rows(first)[1])
        compare(first.module.name, "Lights")
        compare(second.module, console_)
    }

    function test_adminModeOffDisablesEveryEdit() {
        select(1)
        fixture.addParam(console_, 1, Tesmir.ActionParamType.Int, "port")
        const view = makeView()
        const buttons = header(view)
        Creator.setShowAdmin(fixture.path("Show"), false)
        const settings = findChild(view, "moduleSettings")
        verify(!settings.enabled)
        for (const name of ["moduleName", "moduleEnabled", "moduleLogIncoming", "moduleLogOutgoing"])
            verify(!findChild(view, name).enabled, name)
        verify(!paramRow(view, 0).enabled, "the parameters")
        verify(!findChild(buttons, "deleteModuleButton").enabled)
        verify(!findChild(view, "createModuleButton").enabled)
        verify(rows(view)[0].enabled, "the list still shows state and traffic")
        peers.setModuleStatus(console_, Tesmir.ConnectionState.Connected, true, Tesmir.MessageLevel.Info, "")
        verify(findChild(rows(view)[0], "connectionState").visible)
        Creator.moduleListErase(Stores.Show.modules.path, 1)
        compare(Stores.Show.modules.count, 1, "the controller refuses outside admin mode")
        select(0)
        verify(!findChild(view, "noModule").enabled)
    }

    function test_statusBanner_data() {
        const t = Tesmir.MessageLevel
        return [
            { tag: "disabled, whatever the driver says", enabled: false, level: t.Warning, message: "No route",
              text: "Module is disabled", color: C.Colors.red },
            { tag: "enabled", enabled: true, level: t.Info, message: "", text: "Module is enabled",
              color: C.Colors.green },
            { tag: "the driver's warning", enabled: true, level: t.Warning, message: "<b>No route</b>",
              text: "<b>No route</b>", color: C.Colors.orange },
            { tag: "the driver's error", enabled: true, level: t.Error, message: "Refused", text: "Refused",
              color: C.Colors.red },
        ]
    }

    function test_statusBanner(data) {
        select(1)
        peers.setModuleStatus(console_, Tesmir.ConnectionState.Connected, true, data.level, data.message)
        Creator.setModuleEnabled(console_.path, data.enabled)
        const view = makeView()
        const banner = findChild(view, "moduleStatus")
        compare(banner.text, data.text)
        compare(banner.contentItem.textFormat, Text.PlainText)
        verify(Qt.colorEqual(banner.color, data.color), String(banner.color))
        const row = rows(view)[0]
        compare(findChild(row, "moduleDisabled").visible, !data.enabled)
        for (const indicator of ["connectionState", "rxState", "txState"])
            compare(findChild(row, indicator).visible, data.enabled, indicator)
        compare(findChild(view, "moduleEnabled").caption, data.enabled ? "Module is Active" : "Module is Inactive")
    }

    function test_connectionIndicator_data() {
        const s = Tesmir.ConnectionState
        return [
            { tag: "disconnected", state: s.Disconnected, color: () => C.Style.colorTheme.disabledText, icon: C.Icons.linkOff },
            { tag: "error", state: s.ConnectionError, color: () => C.Colors.red, icon: C.Icons.linkOff },
            { tag: "connecting", state: s.PendingConnect, color: () => C.Colors.orange, icon: C.Icons.linkOff },
            { tag: "connected", state: s.Connected, color: () => C.Colors.green, icon: C.Icons.link },
        ]
    }

    function test_connectionIndicator(data) {
        peers.setModuleStatus(console_, data.state, true, Tesmir.MessageLevel.Info, "")
        const indicator = findChild(rows(makeView())[0], "connectionState")
        verify(Qt.colorEqual(indicator.color, data.color()), String(indicator.color))
        compare(String(indicator.icon.icon), String(data.icon))
    }

    // A blink lasts 100 ms and a packet during it holds it: steady traffic keeps the light on.
    function test_trafficBlinksOnEachPacketCount() {
        peers.setModuleStatus(console_, Tesmir.ConnectionState.Connected, true, Tesmir.MessageLevel.Info, "")
        const view = makeView()
        const row = rows(view)[0]
        const rx = findChild(row, "rxState")
        const tx = findChild(row, "txState")
        verify(!Qt.colorEqual(rx.color, C.Colors.blue))
        peers.countModulePackets(console_, 0, 1)
        verify(Qt.colorEqual(rx.color, C.Colors.blue), "a packet received")
        verify(!Qt.colorEqual(tx.color, C.Colors.blue), "none sent")
        peers.countModulePackets(console_, 1, 1)
        verify(Qt.colorEqual(tx.color, C.Colors.blue))
        tryVerify(() => !Qt.colorEqual(rx.color, C.Colors.blue) && !Qt.colorEqual(tx.color, C.Colors.blue), 5000)
        select(1)
        compare(findChild(view, "moduleRx").text, "100")
        compare(findChild(view, "moduleTx").text, "100")
    }

    // Steady traffic, a packet at every third or fourth engine tick as a feedback period of
    // 100 ms gives, lights both lights of a view made while it flows, and keeps them lit through
    // the frames another item drives: the idle page draws nothing of its own.
    function test_steadyTrafficKeepsTheLightsStill() {
        peers.setModuleStatus(console_, Tesmir.ConnectionState.Connected, true, Tesmir.MessageLevel.Info, "")
        let packets = 0
        const feed = createTemporaryQmlObject("import QtQuick 2.15; Timer { interval: 100; repeat: true }", test)
        feed.triggered.connect(() => {
            ++packets
            feed.interval = packets % 2 ? 133 : 100
            peers.countModulePackets(console_, packets, packets)
        })
        feed.start()
        tryVerify(() => packets > 0)
        const row = rows(makeView())[0]
        const lights = [findChild(row, "rxState"), findChild(row, "txState")]
        const lit = () => lights.every(light => Qt.colorEqual(light.color, C.Colors.blue))
        tryVerify(lit)
        const dark = []
        frameHook = () => { if (!lit()) dark.push(packets) }
        createTemporaryQmlObject("import QtQuick 2.15; Rectangle { width: 8; height: 8; "
                                 + "RotationAnimation on rotation { from: 0; to: 360; loops: Animation.Infinite } }", test)
        const from = packets
        tryVerify(() => packets > from + 20, 30000)
        compare(dark, [], "frames where a light went out, by packet")
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        for (const character of text)
            keyClick(character)
        keyClick(Qt.Key_Return)
    }

    function test_eachControlDispatchesOneEdit() {
        select(1)
        const view = makeView()
        const before = fixture.undoCount()
        typeInto(findChild(view, "moduleName"), "Desk")
        mouseClick(findChild(view, "moduleEnabled"))
        mouseClick(findChild(view, "moduleLogIncoming"))
        mouseClick(findChild(view, "moduleLogOutgoing"))
        const path = console_.path
        compare(recorder.actions, [
            { type: "setModuleName", message: { path: path, value: "Desk" } },
            { type: "setModuleEnabled", message: { path: path, value: false } },
            { type: "setModuleLogIncoming", message: { path: path, value: true } },
            { type: "setModuleLogOutgoing", message: { path: path, value: true } }])
        compare(fixture.undoCount(), before + 4)
        compare(console_.name, "Desk")
        verify(!console_.enabled && console_.logIncoming && console_.logOutgoing)
        recorder.clear()
        mouseClick(findChild(header(view), "deleteModuleButton"))
        compare(recorder.of("moduleListErase"), [{ path: Stores.Show.modules.path, uid: 1 }])
        verify(findChild(view, "noModule").visible, "the erased module leaves no selection")
    }

    // The name field holds a rename to the same rule: a name another module answers to over OSC,
    // or a blank one, is not sent, and the line under the field says why until the next edit.
    function test_aRenameToANameInUseIsRefused_data() {
        const console_ = "Module \"Console\" already answers to the OSC name console"
        return [
            { tag: "another's name in another case", typed: "console", refusal: console_ },
            { tag: "with blanks", typed: " CONSOLE ", refusal: console_ },
            { tag: "blanks only", typed: "  ", refusal: "A module name needs a letter, a digit or a sign besides blanks" },
            { tag: "its own name in another case", typed: "posistagenet", refusal: "" },
        ]
    }

    function test_aRenameToANameInUseIsRefused(data) {
        Creator.moduleListAppend(Stores.Show.modules.path, { name: "PosiStageNet", pluginUid: 103, pluginBuiltIn: true })
        const psn = Stores.Show.modules.getAtModelId(Stores.Show.modules.count - 1)
        select(psn.uid)
        const view = makeView()
        const field = findChild(view, "moduleName")
        const before = fixture.undoCount()
        typeInto(field, data.typed)
        const refusal = findChild(view, "moduleNameRefusal")
        if (data.refusal === "") {
            compare(recorder.of("setModuleName"), [{ path: psn.path, value: data.typed }])
            compare(psn.name, data.typed)
            verify(!field.error && !refusal.visible)
            return
        }
        compare(recorder.of("setModuleName"), [])
        compare([psn.name, fixture.undoCount()], ["PosiStageNet", before])
        verify(field.error && refusal.visible)
        compare(refusal.text, data.refusal)
        field.forceActiveFocus()
        keyClick("x")
        verify(!field.error && !refusal.visible, "until the next edit")
        keyClick(Qt.Key_Escape)
    }

    // The console module's password (named "userPassword") is typed into a masked field; it
    // reaches the parameter, and neither the history nor a log line shows it.
    function test_thePasswordIsMasked() {
        select(1)
        const param = fixture.addParam(console_, 1, Tesmir.ActionParamType.String, "userPassword")
        const view = makeView()
        const field = paramRow(view, 0)
        compare(field.echoMode, TextInput.Password)
        typeInto(field, "hunter2")
        compare(recorder.of("setActionParamValue"), [{ path: param.path, value: "hunter2" }])
        compare(param.value, "hunter2")
        verify(field.displayText.indexOf("hunter2") < 0, "never shown in clear")
        compare(fixture.undoText(), "Set ActionParam Value")
        compare(fixture.logLines().filter(line => line.indexOf("hunter2") >= 0), [])
    }

    function test_catalogueOffersTheFourBuiltInKinds() {
        const dialog = createTemporaryObject(dialogComponent, test)
        dialog.open()
        tryVerify(() => dialog.opened)
        const list = findChild(dialog.view, "moduleInfoList")
        list.forceLayout()
        const names = []
        for (let row = 0; row < list.count; ++row)
            names.push(list.itemAtIndex(row).text)
        compare(names, ["PosiStageNet", "GrandMa2", "OSC", "TesmirOSC"])
        verify(list.height <= 400)
        mouseClick(findChild(dialog.view, "cancelButton"))
        tryVerify(() => !dialog.visible)
        compare(recorder.actions, [])
    }

    // The page the dialog turned to has slid in.
    function slidIn(view) {
        tryVerify(() => Math.abs(view.contentItem.contentX - view.currentItem.x) < 1)
    }

    function test_creatingPosiStageNet() {
        const dialog = createTemporaryObject(dialogComponent, test)
        dialog.open()
        tryVerify(() => dialog.opened)
        const view = dialog.view
        compare(view.state, "moduleSelection")
        const list = findChild(view, "moduleInfoList")
        list.forceLayout()
        mouseClick(list.itemAtIndex(0))
        compare(view.state, "moduleCustomization")
        slidIn(view)
        const name = findChild(view, "moduleName")
        tryVerify(() => name.activeFocus)
        compare(name.selectedText, "PosiStageNet")
        keyClick(Qt.Key_Return)
        const modules = Stores.Show.modules
        compare(recorder.actions, [{ type: "moduleListAppend",
            message: { path: modules.path, json: { name: "PosiStageNet", pluginUid: 103, pluginBuiltIn: true } } }])
        const created = modules.getAtModelId(modules.count - 1)
        compare(created.name, "PosiStageNet")
        compare(created.pluginUid, Tesmir.ModuleBuiltInUid.Psn)
        verify(created.pluginBuiltIn)
        compare(page.moduleUid, 0, "not selected")
        tryVerify(() => !dialog.visible)
        compare(view.state, "moduleSelection", "closing goes back to the first page")
        compare(view.moduleName, "")
        compare(view.moduleUid, 0)
    }

    // One click on a kind whose name another module has, then Enter: the kind is appended under
    // the next free name by its number.
    function test_creatingAKindWhoseNameIsTaken_data() {
        return [
            { tag: "PosiStageNet taken", taken: ["PosiStageNet"], appended: "PosiStageNet 2" },
            { tag: "PosiStageNet and its second taken", taken: ["posistagenet", "PosiStageNet 2"], appended: "PosiStageNet 3" },
        ]
    }

    function test_creatingAKindWhoseNameIsTaken(data) {
        for (const taken of data.taken)
            Creator.moduleListAppend(Stores.Show.modules.path, { name: taken, pluginUid: 103, pluginBuiltIn: true })
        recorder.clear()
        const dialog = createTemporaryObject(dialogComponent, test)
        dialog.open()
        tryVerify(() => dialog.opened)
        const view = dialog.view
        const list = findChild(view, "moduleInfoList")
        list.forceLayout()
        mouseClick(list.itemAtIndex(0))
        slidIn(view)
        const name = findChild(view, "moduleName")
        tryVerify(() => name.activeFocus)
        compare(name.selectedText, data.appended)
        verify(!name.errorState)
        keyClick(Qt.Key_Return)
        const modules = Stores.Show.modules
        compare(recorder.of("moduleListAppend"), [{ path: modules.path,
            json: { name: data.appended, pluginUid: 103, pluginBuiltIn: true } }])
        compare(modules.getAtModelId(modules.count - 1).name, data.appended)
        tryVerify(() => !dialog.visible)
    }

    // A module that takes the offered name while the dialog is open, made or renamed elsewhere:
    // Create asks again and is refused with the reason; nothing is sent.
    function test_aNameTakenWhileTheDialogIsOpenIsRefused_data() {
        return [
            { tag: "a module made", take: () => Creator.moduleListAppend(Stores.Show.modules.path,
                { name: "OSC", pluginUid: 104, pluginBuiltIn: true }) },
            { tag: "a module renamed", take: () => Creator.setModuleName(console_.path, "osc") },
        ]
    }

    function test_aNameTakenWhileTheDialogIsOpenIsRefused(data) {
        const dialog = createTemporaryObject(dialogComponent, test)
        dialog.open()
        tryVerify(() => dialog.opened)
        const view = dialog.view
        view.chooseModule("OSC", Tesmir.ModuleBuiltInUid.Osc, true)
        slidIn(view)
        const name = findChild(view, "moduleName")
        tryVerify(() => name.activeFocus)
        verify(!name.errorState)
        data.take()
        const count = Stores.Show.modules.count
        recorder.clear()
        mouseClick(findChild(view, "createButton"))
        compare(recorder.actions, [])
        compare(Stores.Show.modules.count, count)
        tryCompare(name, "errorState", true)
        compare(name._errorText, Stores.Show.moduleNameRefusal("OSC", 0))
        verify(name._errorText.indexOf("already answers to the OSC name osc") > 0, name._errorText)
        verify(dialog.visible, "still open for another name")
        dialog.close()
        tryVerify(() => !dialog.visible)
    }

    function test_backReturnsAndATypedNameIsKept() {
        const dialog = createTemporaryObject(dialogComponent, test)
        dialog.open()
        tryVerify(() => dialog.opened)
        const view = dialog.view
        view.chooseModule("OSC", Tesmir.ModuleBuiltInUid.Osc, true)
        slidIn(view)
        mouseClick(findChild(view, "backButton"))
        compare(view.state, "moduleSelection")
        view.chooseModule("GrandMa2", Tesmir.ModuleBuiltInUid.GrandMa2Telnet, true)
        slidIn(view)
        const name = findChild(view, "moduleName")
        tryVerify(() => name.activeFocus)
        keyClick("D")
        mouseClick(findChild(view, "createButton"))
        compare(recorder.of("moduleListAppend")[0].json, { name: "D", pluginUid: 107, pluginBuiltIn: true })
        tryVerify(() => !dialog.visible)
    }

    // A name whose OSC form another module's name has is refused with the reason, by Enter and by
    // "Create" alike, whatever its case and blanks; so is a blank one; another name goes through,
    // and a kind whose name is taken is offered the next free one.
    function test_aNameInUseIsRefused_data() {
        const kind = "Module \"TesmirOSC\" already answers to the OSC name tesmirosc"
        const spaced = "Module \"Tesmir OSC\" already answers to the OSC name tesmir_osc"
        const blank = "A module name needs a letter, a digit or a sign besides blanks"
        return [
            { tag: "the kind's name, taken: the next free one is offered", typed: "", refusal: "", appended: "TesmirOSC 2" },
            { tag: "in another case", typed: "tesmirosc", refusal: kind },
            { tag: "with blanks around it", typed: " TesmirOSC ", refusal: kind },
            { tag: "the fixture's module", typed: "console", refusal: "Module \"Console\" already answers to the OSC name console" },
            { tag: "the same words", typed: "Tesmir OSC", refusal: spaced },
            { tag: "a doubled blank", typed: "Tesmir  OSC", refusal: spaced },
            { tag: "an underscore", typed: "Tesmir_OSC", refusal: spaced },
            { tag: "lower case in blanks", typed: " tesmir osc ", refusal: spaced },
            { tag: "blanks only", typed: "   ", refusal: blank },
            { tag: "a free name", typed: "TesmirOSC 2", refusal: "" },
        ]
    }

    function test_aNameInUseIsRefused(data) {
        Creator.moduleListAppend(Stores.Show.modules.path, { name: "TesmirOSC", pluginUid: 1001, pluginBuiltIn: true })
        Creator.moduleListAppend(Stores.Show.modules.path, { name: "Tesmir OSC", pluginUid: 1001, pluginBuiltIn: true })
        const dialog = createTemporaryObject(dialogComponent, test)
        dialog.open()
        tryVerify(() => dialog.opened)
        const view = dialog.view
        recorder.clear()
        view.chooseModule("TesmirOSC", Tesmir.ModuleBuiltInUid.TesmirOsc, true)
        slidIn(view)
        const name = findChild(view, "moduleName")
        tryVerify(() => name.activeFocus)
        if (data.typed !== "") {
            for (const character of data.typed)
                keyClick(character)
        }
        const create = findChild(view, "createButton")
        const refused = data.refusal !== ""
        tryCompare(name, "errorState", refused)
        compare(create.enabled, !refused)
        if (!refused) {
            mouseClick(create)
            compare(recorder.of("moduleListAppend")[0].json,
                    { name: data.appended || data.typed, pluginUid: 1001, pluginBuiltIn: true })
            tryVerify(() => !dialog.visible)
            return
        }
        compare(name._errorText, data.refusal)
        keyClick(Qt.Key_Return)
        mouseClick(create)
        compare(recorder.actions, [])
        verify(dialog.visible, "still open for another name")
        mouseClick(findChild(view, "backButton"))
        view.chooseModule("OSC", Tesmir.ModuleBuiltInUid.Osc, true)
        slidIn(view)
        tryCompare(name, "errorState", false)
        verify(create.enabled, "a free name")
        dialog.close()
        tryVerify(() => !dialog.visible)
    }

    // A view opens on the selected module's status, name and switch, however the module came
    // to be shown; its name takes no more than a show's.
    function test_firstDisplayStartsAtTheStatus_data() {
        return [{ tag: "selected before", before: true }, { tag: "selected after", before: false }]
    }

    function test_firstDisplayStartsAtTheStatus(data) {
        const t = Tesmir.ActionParamType
        for (let uid = 1; uid <= 12; ++uid)
            fixture.addParam(console_, uid, t.String, "setting" + uid)
        if (data.before)
            select(1)
        const view = makeView()
        if (!data.before) {
            select(1)
            settle.laidOut(test, view)
        }
        const list = findChild(view, "moduleSettings")
        verify(list.contentHeight > list.height, "a list that scrolls")
        const shown = name => {
            const item = findChild(view, name)
            const top = item.mapToItem(list, 0, 0).y
            return top >= 0 && top + item.height <= list.height
        }
        for (const name of ["moduleStatus", "moduleName", "moduleEnabled"])
            tryVerify(() => shown(name), 5000, name)
        compare(findChild(view, "moduleName").maximumLength, Tesmir.Station.maximumShowNameLength)
    }

    // A name is cut only past the room the list has: a narrow view (an area of the modules page at
    // 1280x720) gives the list what the settings leave and puts the indicators under a name that
    // would not fit beside them; a wide view gives the list a quarter of its width.
    function test_namesTakeTheListsRoom_data() {
        const longName = "Front of house lighting console, stage left"
        return [{ tag: "TesmirOSC at 1280x720", width: 474, name: "TesmirOSC", list: 474 - 256, cut: false, under: true },
                { tag: "PosiStageNet at 1280x720", width: 474, name: "PosiStageNet", list: 474 - 256, cut: false, under: true },
                { tag: "short name", width: 700, name: "Desk", list: 256, cut: false, under: false },
                { tag: "narrow", width: 700, name: longName, list: 256, cut: true, under: true },
                { tag: "wide", width: 1800, name: longName, list: 1800 / 4, cut: false, under: true }]
    }

    function test_namesTakeTheListsRoom(data) {
        peers.setModuleStatus(console_, Tesmir.ConnectionState.Connected, true, Tesmir.MessageLevel.Info, "")
        Creator.setModuleName(console_.path, data.name)
        const view = makeView({ width: data.width })
        const list = findChild(view, "moduleList")
        compare(list.width, data.list)
        const row = rows(view)[0]
        const labels = findAll(row, l => l.text === data.name && l.hasOwnProperty("truncated"))
        compare(labels.length, 1)
        compare(labels[0].truncated, data.cut)
        compare(row.indicatorsUnderName, data.under)
        const name = labels[0].mapToItem(row, 0, 0, labels[0].width, labels[0].height)
        for (const indicator of ["connectionState", "rxState", "txState"]) {
            const box = findChild(row, indicator).mapToItem(row, 0, 0, 16, 16)
            verify(box.x >= 0 && box.x + box.width <= row.width && box.y >= 0 && box.y + box.height <= row.height,
                   `${indicator} within its row`)
            verify(box.y >= name.y + name.height || box.x >= name.x + name.width, `${indicator} clear of the name`)
        }
    }

    function findAll(item, accept) {
        let found = accept(item) ? [item] : []
        for (let i = 0; i < item.children.length; ++i)
            found = found.concat(findAll(item.children[i], accept))
        return found
    }

    function test_screenshot() {
        Creator.moduleListAppend(Stores.Show.modules.path, { name: "Follow spots", pluginUid: 103, pluginBuiltIn: true })
        Creator.setModuleEnabled(Stores.Show.modules.getAtModelId(1).path, false)
        peers.setModuleStatus(console_, Tesmir.ConnectionState.Connected, true, Tesmir.MessageLevel.Warning,
                              "No answer from 10.0.0.20:8000")
        const t = Tesmir.ActionParamType
        fixture.addParam(console_, 1, t.String, "address")
        fixture.addParam(console_, 2, t.Int, "port")
        fixture.addParam(console_, 3, t.String, "userPassword")
        Creator.setActionParamValue(console_.properties.get(1).path, "10.0.0.20")
        Creator.setActionParamValue(console_.properties.get(2).path, 8000)
        Creator.setActionParamValue(console_.properties.get(3).path, "hunter2")
        select(1)
        const view = makeView()
        peers.countModulePackets(console_, 40, 12)
        settle.laidOut(test, view)
        Pixels.save(Pixels.grab(view), "module-view")
    }
}
