import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Dock 1.0 as Dock

// The dock over the fixture show: page buttons, the clock, the record and edit-area buttons, and
// where the bar and the page content go.
TestCase {
    id: test
    name: "Dock"
    when: windowShown
    width: 1200
    height: 800
    visible: true

    Component {
        id: pagesComponent
        Dock.PagesButtons { rows: 8 }
    }
    Component {
        id: clockComponent
        Dock.CurrentHourLabel {}
    }
    Component {
        id: horizontalComponent
        Dock.HorizontalNavigation {}
    }
    Component {
        id: verticalComponent
        Dock.VerticalNavigation { height: 700 }
    }
    Component {
        id: pageComponent
        Dock.Page {
            width: 1000
            height: 700
            itemContent: Rectangle { objectName: "content"; color: "teal" }
        }
    }

    function init() {
        fixture.reset()
    }

    function screen() {
        return Stores.Station.getUserScreen(1)
    }

    function test_pageButtonsFollowTheScreenAndSetItsPage() {
        const buttons = createTemporaryObject(pagesComponent, test, { userScreen: screen() })
        const uids = [1, 2, 3, 4, 6, 5]
        for (let i = 0; i < uids.length; ++i) {
            const button = findChild(buttons, `page${uids[i]}`)
            compare(button.y, button.height * i, "one column, in this order")
        }
        tryCompare(buttons, "currentPageUid", 1)
        verify(findChild(buttons, "page1").highlighted)

        mouseClick(findChild(buttons, "page6"))
        compare(screen().currentPageUid, 6, "the fifth button opens page 6")
        tryCompare(buttons, "currentPageUid", 6)
        verify(findChild(buttons, "page6").highlighted)
        verify(!findChild(buttons, "page1").highlighted)
        mouseClick(findChild(buttons, "page5"))
        compare(screen().currentPageUid, 5, "the sixth button opens page 5")
        compare(fixture.undoCount(), 2, "each click one undo step")

        buttons.userScreen = null
        tryCompare(buttons, "currentPageUid", 0)
        for (const uid of uids)
            verify(!findChild(buttons, `page${uid}`).highlighted)
    }

    function test_pageButtonToolTips() {
        const buttons = createTemporaryObject(pagesComponent, test, { userScreen: screen() })
        const tips = { 1: "Live", 2: "Ossels", 3: "Areas", 4: "Actions", 6: "Ondrixs", 5: "Scripts" }
        for (const uid in tips)
            compare(findChild(findChild(buttons, `page${uid}`), "toolTip").text, tips[uid])
        const button = findChild(buttons, "page6")
        const tip = findChild(button, "toolTip")
        verify(!tip.visible)
        mouseMove(button, button.width / 2, button.height / 2)
        tryCompare(tip, "opened", true)
        compare(tip.position, C.Style.Position.Right)
        mouseMove(test, test.width - 1, test.height - 1)
        tryCompare(tip, "visible", false)
    }

    function test_clockShowsTwoDigitsAndTicks() {
        const clock = createTemporaryObject(clockComponent, test)
        verify(/^\d\d:\d\d:\d\d$/.test(clock.text), clock.text)
        clock._currentDate = new Date(2026, 11, 18, 9, 5, 3)
        compare(clock.text, "09:05:03")
        tryVerify(() => clock.text !== "09:05:03", 5000, "the timer takes the time again")
    }

    function test_horizontalBarDropsLogoAndClockWhenNarrow_data() {
        return [
            { tag: "wide", width: 1200, logo: true, clock: true },
            { tag: "narrow", width: 0, logo: false, clock: false },
        ]
    }
    function test_horizontalBarDropsLogoAndClockWhenNarrow(data) {
        const bar = createTemporaryObject(horizontalComponent, test, { userScreen: screen() })
        bar.width = data.width > 0 ? data.width : bar.implicitWidth
        const logo = findChild(bar, "logo")
        const clock = findChild(bar, "clock")
        compare(logo.visible, data.logo)
        compare(clock.visible, data.clock)
        if (data.logo)
            Pixels.save(Pixels.grab(bar), "dock-horizontal")
    }

    // Both bars on the dark background they stand on in the window.
    Component {
        id: dockSheet
        Rectangle {
            readonly property Item vertical: verticalBar
            readonly property Item horizontal: horizontalBar
            width: 1200
            height: 760
            color: C.Style.colorTheme.background
            Dock.VerticalNavigation { id: verticalBar; height: 700 }
            Dock.HorizontalNavigation { id: horizontalBar; x: 100; y: 700; width: 1100 }
        }
    }

    // What each bar holds stands inside it, the recording block centred on the bar. The record
    // button grows to its size as it appears.
    function test_everythingSitsInsideTheDock() {
        const sheet = createTemporaryObject(dockSheet, test)
        sheet.vertical.userScreen = screen()
        sheet.horizontal.userScreen = screen()
        // Of a label, where its text stands.
        const margins = (bar, name) => {
            const item = findChild(bar, name)
            const width = item.hasOwnProperty("paintedWidth") ? item.paintedWidth : item.width
            const left = item.mapToItem(bar, (item.width - width) / 2, 0).x
            return [left, bar.width - left - width]
        }
        const placed = (bar, name, centred) => {
            const [left, right] = margins(bar, name)
            return findChild(bar, name).width > 0 && left > 0 && right > 0 && (!centred || Math.abs(left - right) <= 1)
        }
        for (const name of ["recordButton", "recordDuration", "recordSize"])
            tryVerify(() => placed(sheet.vertical, name, true), 5000, `${name}: ${margins(sheet.vertical, name)}`)
        for (const name of ["logo", "clock"]) {
            verify(findChild(sheet.horizontal, name).visible, name)
            tryVerify(() => placed(sheet.horizontal, name, false), 5000, `${name}: ${margins(sheet.horizontal, name)}`)
        }
        Pixels.save(Pixels.grab(sheet), "dock")
    }

    function test_recordButtonDisabledWhileRecordingIsOff() {
        const bar = createTemporaryObject(verticalComponent, test, { userScreen: screen() })
        const record = findChild(bar, "recordButton")
        compare(Tesmir.Show.sessionRecordEnabled, false)
        verify(!record.enabled)
        verify(Qt.colorEqual(record.backgroundColor, C.Style.buttonDisabledColor))
        compare(String(record.icon.source), C.Icons.record)
        const recorder = Stores.Show.sessionRecorder
        compare(findChild(bar, "recordDuration").text, recorder ? C.DateFormat.msToString(recorder.duration) : "")
        compare(findChild(bar, "recordSize").text, recorder ? C.DataFormat.formatBytes(recorder.fileSize) : "")
    }

    function test_editAreaToggleIsOneEditOfTheUser() {
        const bar = createTemporaryObject(verticalComponent, test, { userScreen: screen() })
        const toggle = findChild(bar, "editAreaButton")
        verify(toggle.enabled)
        const before = Stores.Station.editAreaEnabled
        compare(toggle.checked, before)
        mouseClick(toggle)
        compare(Stores.Station.user.editAreaEnabled, !before)
        compare(toggle.checked, !before)
        compare(fixture.undoCount(), 1)
        compare(String(toggle.icon.source), before ? C.Icons.pencilOff : C.Icons.pencil)

        fixture.logIn(0)
        verify(!toggle.enabled, "no user, no toggle")
    }

    function test_pageContentStandsBesideTheDock() {
        const page = createTemporaryObject(pageComponent, test)
        const loader = findChild(page, "contentLoader")
        verify(!loader.active, "inactive until asked")
        page.enableContentLoader()
        verify(loader.item)
        verify(loader.x > 0)
        compare(loader.x + loader.width, page.width)
        compare(loader.height, page.height)
        Pixels.save(Pixels.grab(page), "dock-page")
    }
}
