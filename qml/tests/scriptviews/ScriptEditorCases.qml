import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.ActionEditor 1.0 as ActionEditor
import Tesmir.Views.Areas 1.0 as Areas
import "../shared"

// The script editor of area 1 over the fixture's scripts: saving, the live test's keep-alive,
// the error marker, the panes and the buttons, checked by the actions they dispatch. The timers
// fire when a case says so.
TestCase {
    id: test
    name: "ScriptEditor"
    when: windowShown
    width: 1000
    height: 700
    visible: true

    Settle { id: settle }
    DispatchRecorder { id: recorder }

    property QtObject area: null
    property QtObject editorState: null
    property QtObject page: null
    property QtObject follow: null
    property QtObject blink: null

    Component {
        id: viewComponent
        ActionEditor.View {
            width: 1000
            height: 700
        }
    }
    // The demo show's page 5, whose area holds a script editor linked to the page.
    Component {
        id: demoPageComponent
        Areas.AreaView {
            objectName: "demoPage"
            width: 1000
            height: 700
            pageUid: 5
        }
    }
    Component {
        id: headerHost
        Item {
            property alias sourceComponent: loader.sourceComponent
            readonly property alias item: loader.item
            width: 1000
            height: 56
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function init() {
        fixture.reset()
        page = Stores.Station.getUserScreen(1).pages.get(1)
        follow = Stores.Show.actionScripts.get(1)
        blink = Stores.Show.actionScripts.get(3)
        area = page.areas.get(1)
        area.viewId = Tesmir.AreaViewUid.ActionEditorView
        editorState = area.actionEditorView
        verify(editorState)
        recorder.clear()
    }

    function cleanup() {
        mouseMove(test, test.width - 1, test.height - 1)
    }

    function edit(script) {
        Creator.setUserPageActionScriptUid(page.path, script ? script.uid : 0)
    }
    function show(flags) {
        for (const [flag, value] of Object.entries(flags)) {
            const action = "setActionEditorView" + flag.charAt(0).toUpperCase() + flag.slice(1)
            Creator[action](editorState.path, value)
        }
    }
    function editorOf(view) {
        return findChild(view, "codeEditor")
    }
    function makeView(script) {
        edit(script)
        const view = createTemporaryObject(viewComponent, test, { area: area })
        recorder.clear()
        return view
    }
    // The timers never fire by themselves: the case fires them.
    function holdTimer(timer, interval) {
        compare(timer.interval, interval)
        timer.interval = 24 * 3600 * 1000
    }
    function typeKeys(input, keys) {
        input.forceActiveFocus()
        input.cursorPosition = input.length
        for (const key of keys)
            keyClick(key)
    }

    function test_saveOnceAfterTheLastKeystroke_data() {
        return [
            { tag: "edited", keys: ["a", "b", "c"], saved: true },
            { tag: "typed and erased", keys: ["x", Qt.Key_Backspace], saved: false },
        ]
    }

    function test_saveOnceAfterTheLastKeystroke(data) {
        const view = makeView(follow)
        const editor = editorOf(view)
        holdTimer(editor.saveTimer, 500)
        const before = follow.script
        const steps = fixture.undoCount()
        typeKeys(editor.textArea, data.keys)
        verify(editor.saveTimer.running, "each keystroke restarts the wait")
        compare(recorder.of("setActionScriptScript"), [], "nothing per keystroke")
        editor.saveTimer.triggered()
        if (data.saved) {
            const expected = before + "abc"
            compare(recorder.of("setActionScriptScript"), [{ path: follow.path, value: expected }])
            compare(follow.script, expected)
            compare(fixture.undoCount(), steps + 1)
        } else {
            compare(recorder.of("setActionScriptScript"), [], "the text is the stored one")
            compare(fixture.undoCount(), steps)
        }
        verify(!editor.saveTimer.running)
    }

    function test_waitingEditIsSavedBeforeAnotherScriptShows() {
        const view = makeView(follow)
        const editor = editorOf(view)
        holdTimer(editor.saveTimer, 500)
        const before = follow.script
        typeKeys(editor.textArea, ["z"])
        edit(blink)
        compare(recorder.of("setActionScriptScript"), [{ path: follow.path, value: before + "z" }])
        compare(editor.text, blink.script)
        verify(!editor.saveTimer.running)
    }

    function test_otherEditsReachTheEditor() {
        const view = makeView(follow)
        const editor = editorOf(view)
        Creator.setActionScriptScript(follow.path, "console.log(1)\n")
        compare(editor.text, "console.log(1)\n")
        verify(!editor.saveTimer.running, "a text that is the stored one is not saved back")
        compare(findChild(view, "footer").text, "Lines: 2 - Characters: 15")
    }

    function test_keepAliveOncePerSecondWhileShown() {
        show({ debugActionEnabled: true })
        const view = makeView(follow)
        const keepAlive = view.editorLayout.keepAlive
        verify(keepAlive.running)
        verify(keepAlive.repeat)
        holdTimer(keepAlive, 1000)
        for (let second = 0; second < 3; ++second)
            keepAlive.triggered()
        compare(recorder.of("actionScriptRequestTestLive"), [{ path: follow.path }, { path: follow.path },
                                                             { path: follow.path }])
        edit(blink)
        keepAlive.triggered()
        compare(recorder.of("actionScriptRequestTestLive")[3], { path: blink.path }, "the keep-alive moves along")
    }

    function test_noKeepAliveWhenHidden_data() {
        return [
            { tag: "editor hidden", flags: { debugActionEnabled: true, displayTextEditor: false }, script: true },
            { tag: "live off", flags: {}, script: true },
            { tag: "no script", flags: { debugActionEnabled: true }, script: false },
        ]
    }

    function test_noKeepAliveWhenHidden(data) {
        show(data.flags)
        const view = makeView(data.script ? follow : null)
        verify(!view.editorLayout.keepAlive.running)
    }

    function test_liveButtonSwitchesTheTest() {
        const view = makeView(follow)
        const card = findChild(view, "editorCard")
        const button = findChild(card, "liveButton")
        compare(String(button.icon.source), String(C.Icons.play))
        compare(button.T.ToolTip.text, "Run ActionScript")
        mouseClick(button)
        compare(recorder.types(), ["setActionEditorViewDebugActionEnabled", "actionScriptRequestTestLive"])
        compare(recorder.of("setActionEditorViewDebugActionEnabled"), [{ path: editorState.path, value: true }])
        compare(recorder.of("actionScriptRequestTestLive"), [{ path: follow.path }])
        verify(editorState.debugActionEnabled)
        compare(String(button.icon.source), String(C.Icons.pause))
        verify(view.editorLayout.keepAlive.running)
        recorder.clear()
        mouseClick(button)
        compare(recorder.types(), ["setActionEditorViewDebugActionEnabled", "actionScriptRequestStopLive"])
        compare(recorder.of("actionScriptRequestStopLive"), [{ path: follow.path }])
        verify(!view.editorLayout.keepAlive.running)

        recorder.clear()
        mouseClick(findChild(card, "reloadButton"))
        mouseClick(findChild(card, "clearButton"))
        compare(recorder.actions, [{ type: "actionScriptRequestReload", message: { path: follow.path } },
                                   { type: "actionScriptRequestClearLog", message: { path: follow.path } }])
    }

    function test_closingTheEditorStopsTheTestOnce() {
        const view = makeView(follow)
        view.destroy()
        tryVerify(() => recorder.of("actionScriptRequestStopLive").length > 0)
        compare(recorder.of("actionScriptRequestStopLive"), [{ path: follow.path }])
    }

    // The editor of the demo show's page 5 with "All params" picked and its live test switched on
    // by the pointer; every other page on the first script, as the selection engine leaves them.
    function liveDemoEditor() {
        verify(Tesmir.Station.newDemoShow())
        fixture.logIn(1)
        const screen = Stores.Station.getUserScreen(1)
        const first = Stores.Show.actionScripts.getAtModelId(0)
        for (let row = 0; row < screen.pages.count; ++row)
            Creator.setUserPageActionScriptUid(screen.pages.getAtModelId(row).path, first.uid)
        Creator.setUserScreenCurrentPageUid(screen.path, 5)
        const pageView = createTemporaryObject(demoPageComponent, test)
        tryVerify(() => !!findChild(pageView, "editorLayout"), 5000, "the page's editor")
        const editor = findChild(pageView, "editorLayout")
        holdTimer(editor.keepAlive, 1000)
        settle.laidOut(test, pageView)
        const rows = findChildren(findChild(pageView, "scriptsCard"), item => item.objectName === "actionScriptRow")
        mouseClick(rows.find(row => row.text === "All params"))
        const allParams = editor.actionScript
        compare(allParams.name, "All params")
        mouseClick(findChild(findChild(pageView, "editorCard"), "liveButton"))
        verify(editor.keepAlive.running)
        editor.keepAlive.triggered()
        recorder.clear()
        return { screen: screen, first: first, pageView: pageView, editor: editor, allParams: allParams }
    }

    function test_leavingTheEditorStopsItsTestOnce_data() {
        return [
            { tag: "to another page", leave: demo => Creator.setUserScreenCurrentPageUid(demo.screen.path, 1),
              back: demo => Creator.setUserScreenCurrentPageUid(demo.screen.path, 5), away: demo => demo.first },
            { tag: "hidden", leave: demo => { demo.pageView.visible = false },
              back: demo => { demo.pageView.visible = true }, away: demo => demo.allParams },
            { tag: "destroyed", leave: demo => demo.pageView.destroy() },
        ]
    }

    // Leaving stops the test of the script edited, once; while the editor is away nothing keeps a
    // test alive, not even of the script its linked selection now shows.
    function test_leavingTheEditorStopsItsTestOnce(data) {
        const demo = liveDemoEditor()
        const stopped = [{ path: demo.allParams.path }]
        data.leave(demo)
        tryVerify(() => recorder.of("actionScriptRequestStopLive").length > 0, 5000)
        compare(recorder.of("actionScriptRequestStopLive"), stopped)
        if (data.back) {
            compare(demo.editor.actionScript, data.away(demo), "what the linked selection shows meanwhile")
            verify(!demo.editor.keepAlive.running, "no keep-alive while not displayed")
            data.back(demo)
            compare(demo.editor.actionScript, demo.allParams)
            verify(demo.editor.keepAlive.running, "kept alive again once back")
            data.leave(demo)
            stopped.push({ path: demo.allParams.path })
            demo.pageView.destroy()
            tryVerify(() => !findChild(test, "demoPage"), 5000)
            compare(recorder.of("actionScriptRequestStopLive"), stopped, "once per stay: an end while away stops none")
        }
        compare(recorder.of("actionScriptRequestTestLive"), [])
    }

    function test_errorMarker_data() {
        return [
            { tag: "line 3", line: 3, marked: 3 },
            { tag: "line 0 counts as line 1", line: 0, marked: 1 },
            { tag: "no error", line: -1, marked: 0 },
        ]
    }

    function test_errorMarker(data) {
        const view = makeView(follow)
        Creator.setActionScriptScript(follow.path, "let a = 1\nlet b = 2\nc()\n")
        const name = data.line < 0 ? "" : "ReferenceError"
        fixture.setScriptError(Stores.Show.debugActions.get(1), name, data.line < 0 ? "" : "c is not defined", data.line)
        const editor = editorOf(view)
        const marker = findChild(view, "errorMarker")
        compare(marker.visible, data.marked > 0)
        compare(findChild(view, "liveStatus").text, data.marked > 0 ? "Error" : "Live")
        if (data.marked > 0) {
            const numbers = findChildren(view, item => item.objectName === "lineNumber")
            const line = numbers.find(n => n.text === String(data.marked))
            compare(marker.y, line.y)
            compare(marker.T.ToolTip.text, "ReferenceError : c is not defined")
        }
    }

    function test_noLiveTestNoMarker() {
        const view = makeView(blink)
        verify(!view.debugAction)
        verify(!findChild(view, "errorMarker").visible)
        compare(findChild(view, "liveStatus").text, "Live")
    }

    function findChildren(item, accept) {
        let found = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (accept(child))
                found.push(child)
            found = found.concat(findChildren(child, accept))
        }
        return found
    }

    // Which panes show for the view state's flags, and what the area's header holds.
    function test_panes_data() {
        const none = { displayActionScriptList: false, displayTextEditor: false, displayConfiguration: false,
                       displayPreview: false, displayConsole: false }
        return [
            { tag: "all", flags: {}, list: true, editor: true, tools: true, header: "default" },
            { tag: "list alone", flags: Object.assign({}, none, { displayActionScriptList: true }), list: true,
              editor: false, tools: false, header: "default" },
            { tag: "editor alone", flags: Object.assign({}, none, { displayTextEditor: true }), list: false,
              editor: true, tools: false, header: "editor" },
            { tag: "console alone", flags: Object.assign({}, none, { displayConsole: true }), list: false,
              editor: false, tools: true, header: "tools" },
            { tag: "editor and preview", flags: Object.assign({}, none, { displayTextEditor: true, displayPreview: true }),
              list: false, editor: true, tools: true, header: "default" },
        ]
    }

    function test_panes(data) {
        show(data.flags)
        const view = makeView(follow)
        const layout = view.editorLayout
        compare(layout.showList, data.list)
        compare(layout.showEditor, data.editor)
        compare(layout.showTools, data.tools)
        verify(!!findChild(view, "codeText") === data.editor)
        const header = createTemporaryObject(headerHost, test, { sourceComponent: view.header })
        compare(!!findChild(header, "liveButton"), data.header === "editor")
        compare(!!findChild(header, "toolTab"), data.header === "tools")
        compare(!!findChild(header, "deleteScriptButton"), data.header === "default")
    }

    function test_createScriptEditsIt_data() {
        return [{ tag: "beside others", clear: false }, { tag: "in an empty list", clear: true }]
    }

    function test_createScriptEditsIt(data) {
        if (data.clear)
            Creator.actionScriptListClear(Stores.Show.actionScripts.path)
        const view = makeView(null)
        const steps = fixture.undoCount()
        mouseClick(findChild(view, "createScriptButton"))
        compare(recorder.of("createListItem"), [{ path: Stores.Show.actionScripts.path,
                                                  uidRule: Tesmir.ShowUserController.SmallestFreeUid,
                                                  json: { name: "new script", category: "User" },
                                                  selectSlot: "setUserPageActionScriptUid", selectPath: page.path }])
        // The fixture's scripts are 1 and 3: the list gives the gap.
        const created = Stores.Show.actionScripts.get(data.clear ? 1 : 2)
        compare(created.name, "new script")
        compare(Stores.Show.actionScripts.count, data.clear ? 1 : 3)
        compare(view.actionScript, created)
        compare(fixture.undoCount(), steps + 1, "the script and its pick, one step")
    }

    function test_scriptListSelects_data() {
        return [{ tag: "linked to the page", linked: true }, { tag: "own selection", linked: false }]
    }

    function test_scriptListSelects(data) {
        show({ useGlobalActionScriptUid: data.linked })
        const view = makeView(null)
        const rows = findChildren(findChild(view, "scriptsCard"), item => item.objectName === "actionScriptRow")
        compare(rows.map(row => row.text), ["Follow", "Blink"])
        mouseClick(rows[1])
        if (data.linked)
            compare(recorder.of("setUserPageActionScriptUid"), [{ path: page.path, value: 3 }])
        else
            compare(recorder.of("setActionEditorViewActionScriptUid"), [{ path: editorState.path, value: 3 }])
        compare(view.actionScript, blink)
        verify(rows[1].highlighted && !rows[0].highlighted)
        compare(String(rows[0].icon.source), String(Tesmir.Logos.oscMinimal))
    }

    function test_headerDeletesTheScript() {
        const view = makeView(blink)
        const header = createTemporaryObject(headerHost, test, { sourceComponent: view.header })
        mouseClick(findChild(header, "deleteScriptButton"))
        compare(recorder.of("actionScriptListErase"), [{ path: Stores.Show.actionScripts.path, uid: 3 }])
        compare(Stores.Show.actionScripts.get(3), null)
        verify(!findChild(header, "deleteScriptButton").visible, "no script, no button")
    }

    function test_toolsAndConfiguration() {
        const view = makeView(follow)
        const tabs = findChildren(findChild(view, "toolsCard"), item => item.objectName === "toolTab")
        compare(tabs.map(tab => tab.text), ["Configuration", "Preview", "Console"])
        const name = findChild(view, "scriptName")
        compare(name.text, "Follow")
        name.forceActiveFocus()
        name.selectAll()
        keyClick("F")
        keyClick(Qt.Key_Return)
        compare(recorder.of("setActionScriptName"), [{ path: follow.path, value: "F" }])
        mouseClick(tabs[2])
        compare(recorder.of("setActionEditorViewCurrentToolUid"), [{ path: editorState.path, value: 2 }])
        verify(findChild(view, "console"))
        tryVerify(() => !findChild(view, "scriptName"), 5000, "the configuration goes")
        mouseClick(tabs[1])
        const preview = findChild(view, "preview")
        compare(preview.model, Stores.Show.debugActions.get(1).params)
    }

    function test_settingsEditTheViewState() {
        const settings = createTemporaryQmlObject(
            "import Tesmir.Views.ActionEditor 1.0 as AE; AE.ActionEditorViewSettings { width: 400 }", test)
        settings.actionEditorView = editorState
        const editor = findChild(settings, "displayTextEditor")
        verify(editor.checked)
        mouseClick(editor)
        compare(recorder.of("setActionEditorViewDisplayTextEditor"), [{ path: editorState.path, value: false }])
        verify(!editorState.displayTextEditor)
        verify(!editor.checked)
        mouseClick(findChild(settings, "useGlobalActionScriptUid"))
        compare(recorder.of("setActionEditorViewUseGlobalActionScriptUid"), [{ path: editorState.path, value: false }])
    }

    function test_editingOnlyInAdminMode() {
        const view = makeView(follow)
        verify(view.enabled)
        Creator.setShowAdmin(fixture.path("Show"), false)
        verify(!view.enabled)
        verify(!findChild(view, "codeText").enabled)
    }

    function test_screenshot() {
        show({ debugActionEnabled: true })
        Creator.setActionScriptScript(follow.path,
            "// Follows the lead over OSC\naction.onUpdate(function () {\n    const lead = show.targets[0]\n"
            + "    module.send(lead.position)\n})\n")
        const view = makeView(follow)
        fixture.setScriptError(Stores.Show.debugActions.get(1), "ReferenceError", "module is not defined", 4)
        settle.laidOut(test, view)
        Pixels.save(Pixels.grab(view), "script-editor")
    }

}
