import QtQuick 2.15
import QtTest 1.2
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.ActionAreas 1.0 as ActionAreas
import Tesmir.Views.Actions.Dialog 1.0 as Dialog
import Tesmir.Views.ShowExplorer 1.0 as ShowExplorer
import Tesmir.Views.TargetsConnector 1.0 as TargetsConnector
import "../shared"

// Every view that creates an item, over the demo show with a gap in its list: item 1 erased
// and an item at 40 above all others. Each takes the uid its rule gives (the smallest free one,
// or the one after the largest), and the item with the view's pick of it is one undo step.
TestCase {
    id: test
    name: "Create"
    when: windowShown
    width: 1200
    height: 900
    visible: true

    Settle { id: settle }

    Component {
        id: explorerComponent
        ShowExplorer.View {
            width: 900
            height: 900
        }
    }
    Component {
        id: hostComponent
        Item {
            property Component view
            readonly property Item item: loader.item
            width: test.width
            height: test.height
            Tesmir.View.screenUid: 1
            Loader {
                id: loader
                anchors.fill: parent
                sourceComponent: parent.view
            }
        }
    }
    Component {
        id: patcherComponent
        TargetsConnector.View {}
    }
    Component {
        id: areasComponent
        ActionAreas.View {}
    }
    Component {
        id: groupDialogComponent
        Dialog.CreateActionGroupDialog {}
    }
    Component {
        id: actionDialogComponent
        Dialog.CreateActionDialog {}
    }

    property QtObject page: null

    function init() {
        fixture.reset()
        verify(Tesmir.Station.newDemoShow())
        fixture.logIn(1)
        page = Stores.Station.getUserScreen(1).pages.get(1)
    }

    function cleanup() {
        mouseMove(test, test.width - 1, test.height - 1)
    }

    // The area of the demo show's page that shows the view.
    function areaOf(pageUid, viewId) {
        const areas = Stores.Station.getUserScreen(1).pages.get(pageUid).areas
        for (let row = 0; row < areas.count; ++row) {
            if (areas.getAtModelId(row).viewId === viewId)
                return areas.getAtModelId(row)
        }
        return null
    }

    function hosted(view, area) {
        const host = createTemporaryObject(hostComponent, test, { view: view })
        host.item.area = area
        settle.laidOut(test, host)
        return host.item
    }

    // The list `list` with item 1 erased (`erase`: its erase slot) and one at 40 (`insert`).
    function makeGap(list, insert, erase) {
        for (let row = 0; row < list.count; ++row)
            verify(list.getAtModelId(row).uid < 40, "nothing at 40 or above before")
        if (list.get(1))
            Stores.Show.controller[erase](list.path, 1)
        Stores.Show.controller[insert](list.path, 40, { name: "Far" })
        verify(!list.get(1) && list.get(40))
    }

    // Runs `create`: the item lands at `uid`, `picked` tells it is the view's choice, and one undo
    // takes both back.
    function checkCreate(list, uid, create, picked) {
        const steps = fixture.undoCount()
        const count = list.count
        create()
        const created = list.get(uid)
        verify(created, "at " + uid)
        compare(list.count, count + 1, "one item")
        compare(fixture.undoCount(), steps + 1, "one step")
        if (picked)
            verify(picked(uid), "picked")
        Creator.undo()
        verify(!list.get(uid), "undone")
        if (picked)
            verify(!picked(uid), "the pick undone with it")
        return created
    }

    // A target made at `uid` as the target patcher's "+" makes one.
    function checkPatcherTarget(target, uid) {
        compare(target.name, "Target " + uid)
        compare(target.avatarPath, "qrc:/Tesmir/Avatar/001-man.svg")
        verify(Pixels.near(target.color, Tesmir.Application.getColorFromIdx(uid), 1), "the uid's colour")
        verify(target.manual)
    }

    // Each view: the list it creates in (with its insert and erase slots), what it takes to
    // create, and how its pick shows.
    function explorerCase() {
        const area = areaOf(2, Tesmir.AreaViewUid.ShowExplorerView)
        const view = createTemporaryObject(explorerComponent, test, { area: area })
        Creator.setShowExplorerViewCategory(area.showExplorer.path, Tesmir.ShowExplorerCategory.Target)
        settle.laidOut(test, view)
        return { create: () => mouseClick(findChild(view.pageItem, "createTargetButton")),
                 picked: uid => area.showExplorer.targetUid === uid }
    }
    function patcherCase() {
        const view = hosted(patcherComponent, areaOf(1, Tesmir.AreaViewUid.TargetConnectorView))
        return { create: () => mouseClick(findChild(view, "addTargetButton")), picked: null }
    }
    function areasCase() {
        const view = hosted(areasComponent, areaOf(3, Tesmir.AreaViewUid.ActionAreaView))
        const list = findChild(view, "actionAreaList")
        list.forceLayout()
        mouseClick(list.itemAtIndex(0))
        return { create: () => mouseClick(findChild(view, "createAreaButton")),
                 picked: uid => !!view.actionArea && view.actionArea.uid === uid }
    }
    function groupDialogCase() {
        const dialog = createTemporaryObject(groupDialogComponent, test)
        dialog.open()
        tryVerify(() => dialog.opened)
        return { create: () => mouseClick(findChild(dialog.contentItem, "createButton")),
                 picked: uid => page.actionGroupUid === uid }
    }
    function actionDialogCase(group) {
        const dialog = createTemporaryObject(actionDialogComponent, test, { actionsPath: group.actions.path })
        dialog.open()
        tryVerify(() => dialog.opened)
        const view = dialog.view
        view.chooseScript("Cue", "", Stores.Show.actionScripts.getAtModelId(0).uid, false)
        tryVerify(() => Math.abs(view.contentItem.contentX - view.currentItem.x) < 1)
        return { create: () => mouseClick(findChild(view, "createButton")),
                 picked: uid => page.actionGroupUid === group.uid && page.actionUid === uid }
    }

    // The default name "Target 2" of a target made at uid 2 answers to the address of target 1
    // renamed so: the new target takes the next name no target answers to, past the demo's
    // Target 3 and Target 4, and target 1 keeps its own.
    function test_aTakenDefaultNameBecomesTheNextFreeOne_data() {
        return [
            { tag: "the explorer's Create, beside Target 2", view: "explorer", renamed: "Target 2" },
            { tag: "the explorer's Create, beside target_2", view: "explorer", renamed: "target_2" },
            { tag: "the patcher's +, beside Target 2", view: "patcher", renamed: "Target 2" },
            { tag: "the patcher's +, beside target_2", view: "patcher", renamed: "target_2" },
        ]
    }

    function test_aTakenDefaultNameBecomesTheNextFreeOne(data) {
        const targets = Stores.Show.targets
        Stores.Show.controller.targetListErase(targets.path, 2)
        Creator.setTargetName(targets.get(1).path, data.renamed)
        compare(targets.get(1).name, data.renamed)
        test[data.view + "Case"]().create()
        verify(targets.get(2), "made at 2")
        compare([targets.get(1).name, targets.get(2).name], [data.renamed, "Target 5"])
    }

    function test_create_data() {
        return [
            { tag: "the explorer's targets page: the smallest free uid, a target as the patcher's", view: "explorer",
              list: "targets", insert: "targetListInsert", erase: "targetListErase", uid: 1, target: true },
            { tag: "the target patcher's +: the smallest free uid", view: "patcher",
              list: "targets", insert: "targetListInsert", erase: "targetListErase", uid: 1, target: true },
            { tag: "the action areas: after the largest uid", view: "areas",
              list: "actionAreas", insert: "actionAreaListInsert", erase: "actionAreaListErase", uid: 41 },
            { tag: "the action group dialog: after the largest uid", view: "groupDialog",
              list: "actionGroups", insert: "actionGroupListInsert", erase: "actionGroupListErase", uid: 41 },
            { tag: "the action dialog: after the largest uid", view: "actionDialog",
              list: "actions", insert: "actionListInsert", erase: "actionListErase", uid: 41 },
        ]
    }

    function test_create(data) {
        const groups = Stores.Show.actionGroups
        Stores.Show.controller.actionGroupListInsert(groups.path, 3, { name: "Cues" })
        Stores.Show.controller.actionListInsert(groups.get(3).actions.path, 1, { name: "Cue 1" })
        const list = data.list === "actions" ? groups.get(3).actions : Stores.Show[data.list]
        makeGap(list, data.insert, data.erase)
        const made = data.view === "actionDialog" ? actionDialogCase(groups.get(3)) : test[data.view + "Case"]()
        const created = checkCreate(list, data.uid, made.create, made.picked)
        if (data.target)
            checkPatcherTarget(created, data.uid)
    }
}
