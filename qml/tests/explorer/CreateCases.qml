import QtQuick 2.15
import QtTest 1.2
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.ActionAreas 1.0 as ActionAreas
import Tesmir.Views.Actions.Dialog 1.0 as Dialog
import Tesmir.Views.ShowExplorer 1.0 as ShowExplorer
import Tesmir.Views.TargetsConnector 1.0 as TargetsConnector
import "../shared"

// Every view that creates an item, over the demo show with the first item of the list erased:
// each takes the uid the list gives (the gap), and the item with the view's pick of it is one
// undo step.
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

    // Erases item 1 of the list (`erase`: its erase slot), then runs `create`: the item lands at 1,
    // `picked` tells it is the view's choice, and one undo takes both back.
    function checkCreate(list, erase, create, picked) {
        verify(list.get(1), "item 1 before")
        Stores.Show.controller[erase](list.path, 1)
        verify(!list.get(1))
        const steps = fixture.undoCount()
        create()
        const created = list.get(1)
        verify(created, "at the gap")
        compare(fixture.undoCount(), steps + 1, "one step")
        if (picked)
            verify(picked(1), "picked")
        Creator.undo()
        verify(!list.get(1), "undone")
        if (picked)
            verify(!picked(1), "the pick undone with it")
        return created
    }

    function test_theExplorersTargetsPage() {
        const area = areaOf(2, Tesmir.AreaViewUid.ShowExplorerView)
        const view = createTemporaryObject(explorerComponent, test, { area: area })
        Creator.setShowExplorerViewCategory(area.showExplorer.path, Tesmir.ShowExplorerCategory.Target)
        settle.laidOut(test, view)
        checkCreate(Stores.Show.targets, "targetListErase", () => mouseClick(findChild(view.pageItem, "createTargetButton")),
                    uid => area.showExplorer.targetUid === uid)
    }

    function test_thePatcher() {
        const view = hosted(patcherComponent, areaOf(1, Tesmir.AreaViewUid.TargetConnectorView))
        const created = checkCreate(Stores.Show.targets, "targetListErase", () => mouseClick(findChild(view, "addTargetButton")), null)
        compare(created.name, "Target 1")
    }

    function test_theActionAreas() {
        const view = hosted(areasComponent, areaOf(3, Tesmir.AreaViewUid.ActionAreaView))
        const list = findChild(view, "actionAreaList")
        list.forceLayout()
        mouseClick(list.itemAtIndex(1))
        checkCreate(Stores.Show.actionAreas, "actionAreaListErase", () => mouseClick(findChild(view, "createAreaButton")),
                    uid => !!view.actionArea && view.actionArea.uid === uid)
    }

    function test_theActionGroupDialog() {
        const groups = Stores.Show.actionGroups
        for (const uid of [1, 2])
            Stores.Show.controller.actionGroupListInsert(groups.path, uid, { name: "Group " + uid })
        const dialog = createTemporaryObject(groupDialogComponent, test)
        dialog.open()
        tryVerify(() => dialog.opened)
        checkCreate(groups, "actionGroupListErase", () => mouseClick(findChild(dialog.contentItem, "createButton")),
                    uid => page.actionGroupUid === uid)
    }

    function test_theActionDialog() {
        const groups = Stores.Show.actionGroups
        Stores.Show.controller.actionGroupListInsert(groups.path, 3, { name: "Cues" })
        const group = groups.get(3)
        for (const uid of [1, 2])
            Stores.Show.controller.actionListInsert(group.actions.path, uid, { name: "Cue " + uid })
        const dialog = createTemporaryObject(actionDialogComponent, test, { actionsPath: group.actions.path })
        dialog.open()
        tryVerify(() => dialog.opened)
        const view = dialog.view
        view.chooseScript("Cue", "", Stores.Show.actionScripts.getAtModelId(0).uid, false)
        tryVerify(() => Math.abs(view.contentItem.contentX - view.currentItem.x) < 1)
        checkCreate(group.actions, "actionListErase", () => mouseClick(findChild(view, "createButton")),
                    uid => page.actionGroupUid === 3 && page.actionUid === uid)
    }
}
