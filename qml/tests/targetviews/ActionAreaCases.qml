import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.ActionAreas 1.0 as ActionAreas
import "../shared"

// The action-area view in user 1's area 1: the list picks the area the page (or the view)
// shows, the editor edits it, each edit one undo step.
TestCase {
    id: test
    name: "ActionAreas"
    when: windowShown
    width: 800
    height: 600
    visible: true

    Settle { id: settle }
    Component {
        id: viewComponent
        Item {
            property QtObject area: null
            readonly property alias view: areaView
            width: test.width
            height: test.height
            Tesmir.View.screenUid: 1
            ActionAreas.View {
                id: areaView
                anchors.fill: parent
                area: parent.area
            }
        }
    }

    property QtObject area: null
    property QtObject page: null

    function init() {
        fixture.reset()
        page = Stores.Station.getUserScreen(1).pages.get(1)
        area = page.areas.get(1)
        area.viewId = Tesmir.AreaViewUid.ActionAreaView
        verify(area.actionAreaView)
    }

    function cleanup() {
        mouseMove(test, test.width - 1, test.height - 1)
    }

    function createView() {
        const view = createTemporaryObject(viewComponent, test).view
        view.area = area
        return view
    }

    function row(view, index) {
        const list = findChild(view, "actionAreaList")
        list.forceLayout()
        return list.itemAtIndex(index)
    }

    function insertArea(uid, name) {
        Stores.Show.controller.actionAreaListInsert(fixture.path("ActionAreaList"), uid, { name: name })
    }

    function test_theListPicksWhatThePageOrTheViewShows() {
        insertArea(5, "Wings")
        const view = createView()
        compare(view.actionArea, null)
        mouseClick(row(view, 1))
        compare(page.actionAreaUid, 5, "the page's selection")
        compare(view.actionArea.name, "Wings")
        verify(findChild(view, "editor").visible)
        compare(fixture.undoCount(), 2)

        const state = area.actionAreaView
        Creator.setActionAreaViewUseGlobalActionAreaUid(state.path, false)
        compare(view.actionArea, null, "the view's own selection")
        mouseClick(row(view, 0))
        compare(state.actionAreaUid, 1)
        compare(page.actionAreaUid, 5, "the page keeps its own")
        compare(view.actionArea.name, "Stage")
    }

    function test_createTakesTheUidAfterTheLargest() {
        insertArea(7, "Pit")
        const view = createView()
        mouseClick(row(view, 0))
        const create = findChild(view, "createAreaButton")
        verify(create.visible)
        const steps = fixture.undoCount()
        mouseClick(create)
        const created = Stores.Show.actionAreas.get(8)
        verify(created, "after the largest uid 7")
        verify(!Stores.Show.actionAreas.get(2), "not at the free uid 2")
        compare(created.name, "New Area 8")
        compare(page.actionAreaUid, 8, "and shown")
        compare(fixture.undoCount(), steps + 1, "the area and its pick, one step")
        Creator.undo()
        verify(!Stores.Show.actionAreas.get(8))
        compare(page.actionAreaUid, 1, "the pick before")
    }

    function test_withoutAnAreaShownTheEmptyStateCreatesOne() {
        Stores.Show.controller.actionAreaListClear(fixture.path("ActionAreaList"))
        const view = createView()
        const empty = findChild(view, "emptyState")
        verify(empty.visible)
        verify(!findChild(view, "editor").visible)
        verify(!findChild(view, "createAreaButton").visible)
        mouseClick(findChild(empty, "actionButton"))
        verify(Stores.Show.actionAreas.get(1))
        compare(view.actionArea.name, "New Area 1")
        verify(!empty.visible)
    }

    function test_theEditorEditsTheShownArea() {
        const view = createView()
        mouseClick(row(view, 0))
        settle.laidOut(test, view)
        const shown = view.actionArea
        mouseClick(findChild(view, "enabledField"))
        compare(shown.enabled, false)
        mouseClick(findChild(view, "visibleField"))
        compare(shown.visible, false)

        const name = findChild(view, "nameField")
        mouseClick(name)
        name.selectAll()
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_Return)
        compare(shown.name, "b")

        const type = findChild(view, "typeField")
        mouseClick(type)
        tryVerify(() => type.popup.opened)
        mouseClick(type.popup.contentItem.itemAtIndex(Tesmir.ActionAreaType.TrackingArea))
        compare(shown.type, Tesmir.ActionAreaType.TrackingArea)
        compare(fixture.undoCount(), 5, "the selection and one step per edit")
    }

    // The editor shows the shown area's kind from its first display, not only after another pick.
    function test_firstDisplayShowsTheKind() {
        Creator.setActionAreaType(fixture.path("ActionArea"), Tesmir.ActionAreaType.TrackingArea)
        Creator.setUserPageActionAreaUid(page.path, 1)
        const view = createTemporaryObject(viewComponent, test, { area: area }).view
        settle.laidOut(test, view)
        const type = findChild(view, "typeField")
        compare(type.currentIndex, Tesmir.ActionAreaType.TrackingArea)
        compare(type.displayText, "Tracking Area")
    }

    // A name longer than a show's is cut to that length as it is typed, not stored whole.
    function test_aNameTakesNoMoreThanAShowName() {
        const view = createView()
        mouseClick(row(view, 0))
        const name = findChild(view, "nameField")
        name.forceActiveFocus()
        name.selectAll()
        name.remove(0, name.length)
        name.insert(0, "x".repeat(10000))
        keyClick(Qt.Key_Return)
        compare(view.actionArea.name.length, Tesmir.Station.maximumShowNameLength)
        compare(fixture.undoCount(), 2, "the selection and the name")
    }

    function test_withoutAdminNothingIsEdited() {
        Creator.setShowAdmin(fixture.path("Show"), false)
        const view = createView()
        mouseClick(row(view, 0))
        compare(page.actionAreaUid, 1, "choosing is no edit of the show")
        const header = createTemporaryObject(view.header, test, { width: 300, height: 48 })
        for (const name of ["enabledField", "nameField", "positionField", "createAreaButton"])
            verify(!findChild(view, name).enabled, name)
        verify(!findChild(header, "deleteAreaButton").enabled)
    }

    function test_deleteErasesTheShownArea() {
        const view = createView()
        mouseClick(row(view, 0))
        const header = createTemporaryObject(view.header, test, { width: 300, height: 48 })
        mouseClick(findChild(header, "deleteAreaButton"))
        compare(Stores.Show.actionAreas.get(1), null)
        compare(view.actionArea, null)
        Creator.undo()
        compare(view.actionArea.name, "Stage")
    }

    function test_aRowShowsTheArea() {
        const path = fixture.path("ActionArea")
        Creator.setActionAreaName(path, "<b>Solo</b>")
        const view = createView()
        const label = findChild(row(view, 0), "label")
        compare(label.text, "<b>Solo</b>")
        compare(label.labelItem.textFormat, Text.PlainText)
        compare(String(findChild(row(view, 0), "visibility").icon), C.Icons.eye)
        verify(Qt.colorEqual(findChild(row(view, 0), "enabledBar").color, C.Colors.green))
        Creator.setActionAreaVisible(path, false)
        Creator.setActionAreaEnabled(path, false)
        compare(String(findChild(row(view, 0), "visibility").icon), C.Icons.eyeOff)
        verify(Qt.colorEqual(findChild(row(view, 0), "enabledBar").color, C.Style.colorTheme.disabledText))
    }
}
