import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.2
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Actions 1.0 as ActionsView
import Tesmir.Views.Actions.Dialog 1.0 as Dialog
import "../shared"

// The action view of area 1 and the two creation dialogs over the fixture's groups: navigation,
// status colours, the header's buttons, and what each creation dispatches.
TestCase {
    id: test
    name: "ActionView"
    when: windowShown
    width: 1000
    height: 700
    visible: true

    Settle { id: settle }
    DispatchRecorder { id: recorder }

    property QtObject area: null
    property QtObject viewState: null
    property QtObject page: null
    property QtObject stage: null
    property QtObject spare: null

    Component {
        id: viewComponent
        ActionsView.View {
            width: 1000
            height: 700
        }
    }
    Component {
        id: groupDialogComponent
        Dialog.CreateActionGroupDialog {}
    }
    Component {
        id: actionDialogComponent
        Dialog.CreateActionDialog {}
    }
    Component {
        id: headerHost
        Loader { width: 1000; height: 56 }
    }

    function init() {
        fixture.reset()
        page = Stores.Station.getUserScreen(1).pages.get(1)
        stage = Stores.Show.actionGroups.get(2)
        spare = Stores.Show.actionGroups.get(5)
        area = page.areas.get(1)
        area.viewId = Tesmir.AreaViewUid.ActionView
        viewState = area.actionView
        verify(viewState)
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
        mouseMove(test, test.width - 1, test.height - 1)
        tryVerify(() => openPopups() === 0, 5000, "dialogs left open")
    }

    function makeView() {
        const view = createTemporaryObject(viewComponent, test, { area: area })
        // The outliners are columns: laid out when they are polished.
        settle.laidOut(test, view)
        recorder.clear()
        return view
    }
    function select(groupUid, actionUid) {
        Creator.setUserPageActionGroupUid(page.path, groupUid)
        if (actionUid !== undefined)
            Creator.setUserPageActionUid(page.path, actionUid)
    }
    function rowsOf(item, name) {
        return findChildren(item, child => child.objectName === name)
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
    function groupRow(view, uid) {
        const list = findChild(view, "actionGroupList")
        list.forceLayout()
        const entry = list.itemAtIndex(Stores.Show.actionGroups.getModelId(Stores.Show.actionGroups.get(uid)))
        return rowsOf(entry, "actionGroupRow")[0]
    }
    // The rows of the unfolded group's actions, laid out.
    function actionRows(view) {
        const list = findChild(view, "actionList")
        if (!list)
            return []
        list.forceLayout()
        const rows = []
        for (let row = 0; row < list.count; ++row)
            rows.push(list.itemAtIndex(row))
        return rows
    }
    function statusOf(row) {
        return findChild(row, "statusBar").color
    }

    function test_groupRowsShowCountAndStatus() {
        const view = makeView()
        compare(groupRow(view, 2).caption, "2 actions")
        compare(groupRow(view, 5).caption, "No Action")
        verify(Qt.colorEqual(statusOf(groupRow(view, 2)), C.Colors.green))
        verify(Qt.colorEqual(statusOf(groupRow(view, 5)), C.Colors.orange))
        Creator.setActionGroupEnabled(stage.path, false)
        verify(Qt.colorEqual(statusOf(groupRow(view, 2)), C.Colors.red))
        groupRow(view, 2).enabled = false
        verify(Qt.colorEqual(statusOf(groupRow(view, 2)), C.Style.colorTheme.disabledText))
    }

    function test_actionRowsStatus_data() {
        return [
            { tag: "running", act: () => {}, color: () => C.Colors.green },
            { tag: "switched off", act: () => Creator.setActionEnabled(stage.actions.get(1).path, false),
              color: () => C.Colors.red },
            { tag: "script error", act: () => fixture.setScriptError(stage.actions.get(1), "TypeError", "x", 2),
              color: () => C.Colors.orange },
            { tag: "group off", act: () => Creator.setActionGroupEnabled(stage.path, false),
              color: () => C.Colors.orange },
        ]
    }

    function test_actionRowsStatus(data) {
        select(2)
        Creator.setActionViewActionGroupExpanded(viewState.path, true)
        const view = makeView()
        data.act()
        const rows = actionRows(view)
        compare(rows.map(row => row.text), ["Spot", "Fade"])
        verify(Qt.colorEqual(statusOf(rows[0]), data.color()), String(statusOf(rows[0])))
        compare(String(rows[1].icon.source), String(Tesmir.Logos.tesmirMinimal), "the category of its script")
    }

    function test_navigation() {
        const view = makeView()
        mouseClick(groupRow(view, 2))
        compare(recorder.of("setUserPageActionGroupUid"), [{ path: page.path, value: 2 }])
        verify(groupRow(view, 2).highlighted)
        recorder.clear()
        mouseClick(groupRow(view, 2))
        compare(recorder.of("setActionViewActionGroupExpanded"), [{ path: viewState.path, value: true }])
        const actions = actionRows(view)
        compare(actions.length, 2)
        verify(!findChild(view, "actionGroupList").interactive, "an unfolded group holds the list still")
        mouseClick(actions[1])
        compare(recorder.of("setUserPageActionUid"), [{ path: page.path, value: 4 }])
        compare(findChild(view, "actionName").text, "Fade")
        verify(!groupRow(view, 2).highlighted, "the action is highlighted, not its group")
        recorder.clear()
        // Collapsing with an action selected lets go of the action first.
        mouseClick(findChild(groupRow(view, 2), "expandButton"))
        compare(recorder.types(), ["setUserPageActionUid", "setActionViewActionGroupExpanded"])
        compare(recorder.of("setUserPageActionUid"), [{ path: page.path, value: 0 }])
        compare(recorder.of("setActionViewActionGroupExpanded"), [{ path: viewState.path, value: false }])
        compare(actionRows(view).length, 0)
    }

    function test_clickingTheSelectedGroup_data() {
        return [
            { tag: "folded: unfold", expanded: false, action: 0,
              sent: [["setActionViewActionGroupExpanded", true]] },
            { tag: "unfolded with an action: let go of it", expanded: true, action: 1,
              sent: [["setUserPageActionUid", 0]] },
            { tag: "unfolded: fold", expanded: true, action: 0, sent: [["setActionViewActionGroupExpanded", false]] },
        ]
    }

    function test_clickingTheSelectedGroup(data) {
        select(2, data.action)
        Creator.setActionViewActionGroupExpanded(viewState.path, data.expanded)
        const view = makeView()
        mouseClick(groupRow(view, 2), 40, 20)
        compare(recorder.actions.map(a => [a.type, a.message.value]), data.sent)
    }

    function test_outlinerEditsTheSelection() {
        select(2, 1)
        const view = makeView()
        const enabled = findChild(view, "actionEnabled")
        compare(enabled.caption, "Action is Active")
        mouseClick(enabled)
        compare(recorder.of("setActionEnabled"), [{ path: stage.actions.get(1).path, value: false }])
        compare(enabled.caption, "Action is Inactive")
        select(5)
        recorder.clear()
        settle.laidOut(test, view)
        const groupEnabled = findChild(view, "groupEnabled")
        verify(groupEnabled.visible)
        mouseClick(groupEnabled)
        compare(recorder.of("setActionGroupEnabled"), [{ path: spare.path, value: false }])
        compare(groupEnabled.caption, "ActionGroup is Inactive")
        Creator.setShowAdmin(fixture.path("Show"), false)
        verify(!findChild(view, "outliner").enabled)
    }

    function test_headerButtons_data() {
        return [
            { tag: "action", group: 2, action: 4, duplicate: "actionListDuplicateAction", erase: "actionListErase",
              uid: 4, list: () => stage.actions },
            { tag: "group", group: 5, action: 0, duplicate: "actionGroupListDuplicateActionGroup",
              erase: "actionGroupListErase", uid: 5, list: () => Stores.Show.actionGroups },
        ]
    }

    function test_headerButtons(data) {
        select(data.group, data.action)
        const view = makeView()
        const header = createTemporaryObject(headerHost, test, { sourceComponent: view.header })
        mouseClick(findChild(header.item, "duplicateButton"))
        const list = data.list()
        const copy = list.getAtModelId(list.count - 1)
        const duplicated = recorder.of(data.duplicate)[0]
        compare(duplicated.path, list.path)
        verify(copy.uid > data.uid)
        const copyUid = copy.uid
        compare(data.action ? view.action.uid : view.actionGroup.uid, copyUid, "the copy is selected")
        recorder.clear()
        mouseClick(findChild(header.item, "deleteButton"))
        compare(recorder.of(data.erase), [{ path: list.path, uid: copyUid }])
    }

    function test_noGroupInvitesToCreateOne() {
        const view = makeView()
        const message = findChild(view, "noActionGroup")
        verify(message.visible)
        compare(message.text, "No Action Group")
        verify(!findChild(view, "outliner").visible)
        verify(!findChild(view, "createActionGroupButton").visible, "hidden while the message shows")
        message.clicked()
        compare(recorder.of("showDialogCreateActionGroup"), [{ screenUid: 1 }])
        select(2)
        verify(!message.visible)
        verify(findChild(view, "createActionGroupButton").visible)
    }

    function test_createActionGroup() {
        const dialog = createTemporaryObject(groupDialogComponent, test)
        dialog.open()
        tryVerify(() => dialog.opened)
        const name = findChild(dialog.contentItem, "actionGroupName")
        compare(name.text, "New Action Group")
        verify(name.activeFocus)
        compare(name.selectedText, "New Action Group")
        keyClick("L")
        const steps = fixture.undoCount()
        keyClick(Qt.Key_Return)
        const groups = Stores.Show.actionGroups.path
        compare(recorder.actions, [{ type: "createListItem", message: { path: groups,
                                     uidRule: Tesmir.ShowUserController.AfterLargestUid, json: { name: "L" },
                                     selectSlot: "selectActionGroupOnEveryPage", selectPath: groups } }])
        compare(Stores.Show.actionGroups.get(6).name, "L", "the fixture's groups are 2 and 5: after the largest")
        verify(!Stores.Show.actionGroups.get(1), "not in the gap")
        compare(page.actionGroupUid, 6, "selected on the page")
        compare(fixture.undoCount(), steps + 1, "the group and its pick, one step")
        tryVerify(() => !dialog.visible)
        compare(name.text, "New Action Group", "closing resets the name")
    }

    function test_createAction_data() {
        return [
            { tag: "beside others, after the largest, not in the gap", group: 2, uid: 5 },
            { tag: "in an empty group", group: 5, uid: 1 },
        ]
    }

    function test_createAction(data) {
        const group = Stores.Show.actionGroups.get(data.group)
        const dialog = createTemporaryObject(actionDialogComponent, test, { actionsPath: group.actions.path })
        dialog.open()
        tryVerify(() => dialog.opened)
        const view = dialog.view
        compare(view.state, "actionSelection")
        const search = findChild(view, "searchScriptField")
        search.forceActiveFocus()
        for (const character of "TES")
            keyClick(character)
        const list = view.scriptList
        tryCompare(list, "count", 1)
        list.forceLayout()
        mouseClick(list.itemAtIndex(0))
        compare(view.state, "actionCustomization")
        // The page slides in.
        tryVerify(() => Math.abs(view.contentItem.contentX - view.currentItem.x) < 1)
        const name = findChild(view, "actionName")
        compare(name.text, "Blink")
        tryVerify(() => name.activeFocus)
        keyClick(Qt.Key_Return)
        verify(findChild(view, "actionDescription").activeFocus, "the name leads to the description")
        const steps = fixture.undoCount()
        mouseClick(findChild(view, "createButton"))
        compare(recorder.actions, [{ type: "createListItem", message: { path: group.actions.path,
              uidRule: Tesmir.ShowUserController.AfterLargestUid,
              json: { name: "Blink", description: "Flashes on entry", scriptUid: 3, scriptBuiltIn: false },
              selectSlot: "selectActionOnEveryPage", selectPath: group.path } }])
        compare(group.actions.get(data.uid).scriptUid, 3)
        compare(page.actionGroupUid, data.group)
        compare(page.actionUid, data.uid)
        compare(fixture.undoCount(), steps + 1, "the action and its pick, one step")
        tryVerify(() => !dialog.visible)
        compare(view.state, "actionSelection", "closing goes back to the first page")
        compare(view.actionName, "")
        compare(view.scriptUid, 0)
        compare(search.text, "")
    }

    function test_scriptsAreSearchedAndSortedByCategory_data() {
        return [
            { tag: "everything", text: "", names: ["Follow", "Blink"] },
            { tag: "by description, any case", text: "LEAD", names: ["Follow"] },
            { tag: "a word's start", text: "bl", names: ["Blink"] },
            { tag: "a pattern's characters, literally", text: "^bl", names: [] },
            { tag: "an invalid pattern", text: "([", names: [] },
            { tag: "nothing", text: "zzz", names: [] },
        ]
    }

    function test_scriptsAreSearchedAndSortedByCategory(data) {
        const dialog = createTemporaryObject(actionDialogComponent, test, { actionsPath: stage.actions.path })
        dialog.open()
        tryVerify(() => dialog.opened)
        dialog.view.searchText = data.text
        const list = dialog.view.scriptList
        list.forceLayout()
        const names = []
        for (let row = 0; row < list.count; ++row)
            names.push(list.itemAtIndex(row).text)
        compare(names, data.names)
        dialog.close()
    }
}
