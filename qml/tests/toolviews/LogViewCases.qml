import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.AppLog 1.0 as AppLog
import Tesmir.Views.LogEntry 1.0 as LogEntry

// The log list and its rows over a log of their own, the application log pane, and the settings
// panel over an area's view state.
TestCase {
    id: test
    name: "LogView"
    when: windowShown
    width: 600
    height: 400
    visible: true

    Component {
        id: logComponent
        Tesmir.LogEntryModel { logsAppendPeriod: 0 }
    }
    Component {
        id: listComponent
        LogEntry.LogEntryListView {
            width: 600
            height: 400
        }
    }
    Component {
        id: paneComponent
        AppLog.AppLogView {
            width: 600
            height: 400
        }
    }
    Component {
        id: settingsComponent
        AppLog.AppLogViewSettings { width: 400 }
    }

    property QtObject log: null

    function init() {
        fixture.reset()
        // Off the category column: a hovered category opens the shared tool tip, which Qt keeps
        // to the end of the process.
        mouseMove(test, test.width - 1, test.height - 1)
        log = createTemporaryObject(logComponent, test)
    }

    function listOf(properties) {
        return createTemporaryObject(listComponent, test, Object.assign({ model: log }, properties))
    }
    function rowItem(list, row) {
        list.forceLayout()
        list.positionViewAtIndex(row, ListView.Contain)
        return list.itemAtIndex(row)
    }
    function addLines(count, first) {
        for (let i = 0; i < count; ++i)
            log.addInfo(`line ${first + i}`, "tests")
    }
    function isAtEnd(list) {
        return list.contentY + list.height >= list.originY + list.contentHeight - 1
    }

    function test_rowContent_data() {
        return [
            { tag: "defaults", properties: {}, line: "Disk full", category: "station", timestamp: true },
            { tag: "category in the line",
              properties: { categoryInLog: true }, line: "[station] Disk full", category: "", timestamp: true },
            { tag: "category in the line needs the category",
              properties: { categoryInLog: true, categoryEnabled: false }, line: "Disk full", category: "",
              timestamp: true },
            { tag: "no column",
              properties: { timestampEnabled: false, categoryEnabled: false }, line: "Disk full", category: "",
              timestamp: false },
        ]
    }
    function test_rowContent(data) {
        log.addWarning("Disk full", "station")
        const list = listOf(data.properties)
        const row = rowItem(list, 0)
        const line = findChild(row, "line")
        compare(line.text, data.line)
        compare(findChild(row, "category").text, data.category)
        compare(findChild(row, "category").visible, data.category !== "")
        compare(findChild(row, "timestamp").visible, data.timestamp)
        if (data.timestamp)
            verify(/^\d\d:\d\d:\d\d\.\d\d\d$/.test(findChild(row, "timestamp").text))
        compare(line.x === 0, !data.timestamp && data.category === "", "without column the line starts at the left")
        verify(Qt.colorEqual(line.color, C.Colors.orange), "a warning in orange")
        compare(line.textFormat, TextEdit.PlainText)
    }

    function test_lineColourByLevel() {
        log.addDebug("d")
        log.addInfo("i")
        log.addError("e")
        const list = listOf({})
        verify(Qt.colorEqual(findChild(rowItem(list, 0), "line").color, C.Colors.blue))
        verify(Qt.colorEqual(findChild(rowItem(list, 1), "line").color, C.Style.colorTheme.primaryText))
        verify(Qt.colorEqual(findChild(rowItem(list, 2), "line").color, C.Colors.red))
        list.enabled = false
        verify(Qt.colorEqual(findChild(rowItem(list, 2), "line").color, C.Style.colorTheme.disabledText))
    }

    function test_noSeparatorOnTheLastRow() {
        log.addInfo("only")
        const list = listOf({})
        verify(!findChild(rowItem(list, 0), "separator").visible, "one row, no separator")
        addLines(2, 1)
        compare(list.count, 3)
        verify(findChild(rowItem(list, 0), "separator").visible)
        verify(findChild(rowItem(list, 1), "separator").visible)
        verify(!findChild(rowItem(list, 2), "separator").visible)
        const last = rowItem(list, 2)
        compare(last.implicitHeight + 1, rowItem(list, 1).implicitHeight, "the separator's pixel goes too")
    }

    function test_autoScrollFollowsUntilTheOperatorScrollsUp() {
        addLines(200, 0)
        const list = listOf({ autoScroll: true })
        verify(isAtEnd(list), "created at the end")
        addLines(5, 200)
        verify(isAtEnd(list), "new lines followed")

        mouseWheel(list, 300, 200, 0, 5 * 120)
        tryVerify(() => !list.moving, 5000)
        verify(!isAtEnd(list))
        const held = list.contentY
        addLines(5, 205)
        compare(list.contentY, held, "scrolled up: the view stays where the operator left it")

        for (let i = 0; i < 50 && !isAtEnd(list); ++i) {
            mouseWheel(list, 300, 200, 0, -10 * 120)
            tryVerify(() => !list.moving, 5000)
        }
        verify(isAtEnd(list))
        addLines(5, 210)
        verify(isAtEnd(list), "back at the end: following again")
    }

    function test_withoutAutoScrollNewLinesDoNotMoveTheView() {
        addLines(200, 0)
        const list = listOf({ autoScroll: false })
        list.positionViewAtBeginning()
        addLines(5, 200)
        compare(list.contentY, list.originY)
        list.autoScroll = true
        verify(isAtEnd(list), "switching it on goes to the end")
    }

    function test_paneShowsTheApplicationLogAndScrolls() {
        const pane = createTemporaryObject(paneComponent, test)
        compare(findChild(pane, "logList").model, Stores.Show.applicationLogEntry)
        pane.model = log
        addLines(100, 0)
        pane.scrollOldest()
        compare(findChild(pane, "logList").contentY, findChild(pane, "logList").originY)
        pane.scrollMostRecent()
        verify(isAtEnd(findChild(pane, "logList")))
        Pixels.save(Pixels.grab(pane), "app-log")
    }

    function test_settingsEditTheViewState() {
        const area = Stores.Station.getUserScreen(1).pages.get(1).areas.get(1)
        area.viewId = Tesmir.AreaViewUid.AppLogView
        const state = area.appLogView
        verify(state)
        const settings = createTemporaryObject(settingsComponent, test, { appLogView: state })
        const category = findChild(settings, "categoryEnabled")
        const inLog = findChild(settings, "categoryInLog")
        const was = state.categoryEnabled
        compare(category.checked, was)
        mouseClick(category)
        compare(state.categoryEnabled, !was)
        compare(category.checked, !was)
        compare(fixture.undoCount(), 1)
        compare(inLog.enabled, state.categoryEnabled, "full size only with the category")
        verify(!findChild(settings, "categoryFilter").enabled, "the filter is shown, not edited")

        const autoScroll = findChild(settings, "autoScroll")
        const wasOn = state.autoScroll
        mouseClick(autoScroll)
        compare(state.autoScroll, !wasOn)
        compare(String(autoScroll.icon.source), wasOn ? C.Icons.downloadLock : C.Icons.download)
    }

    function test_settingsWithoutStateEditNothing() {
        const settings = createTemporaryObject(settingsComponent, test)
        for (const flag of ["timestampEnabled", "dayEnabled", "categoryEnabled", "categoryInLog", "autoScroll"]) {
            const field = findChild(settings, flag)
            verify(!field.checked, flag)
            verify(!field.enabled, flag)
        }
    }
}
