import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import "../shared"

// The program's desktop root over the fixture's show: the window, the login page, the stack
// following the screen's full-screen view, the home page.
TestCase {
    id: test
    name: "Window"
    width: 1000
    height: 800
    when: windowShown

    Settle { id: settle }
    SignalSpy {
        id: popViews
        target: Creator
        signalName: "popView"
    }
    SignalSpy {
        id: maskPages
        target: Creator
        signalName: "showCreateMaskPage"
    }
    SignalSpy {
        id: clearMasks
        target: Creator
        signalName: "clearMask"
    }
    SignalSpy {
        id: strokes
        target: Creator
        signalName: "drawLineMask"
    }

    // The other operator's edits, on user 2's stack of the same show.
    Tesmir.ShowUserController {
        id: secondUser
        controller: Tesmir.ShowController
        userUid: 2
    }

    property var root: null
    readonly property var window: root ? root.windowItem : null
    readonly property var stack: window ? window.stack : null
    readonly property string password: "gala-2024"

    function screenPath() { return fixture.path("UserScreen") }
    function screen() { return Stores.Show.getObject(screenPath()) }
    function setFullScreenView(view) { Creator.setUserScreenFullScreenView(screenPath(), view) }

    function findText(item, text) {
        if (!item)
            return null
        if (item.text === text && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function initTestCase() {
        // The fixture leaves its screens on standby, a page this window does not know.
        Stores.Show.init()
        Stores.Station.init()
        setFullScreenView(Tesmir.FullScreenView.None)
        const component = Qt.createComponent("qrc:/Tesmir/MainDesktop.qml")
        compare(component.status, Component.Ready, component.errorString())
        root = component.createObject(test)
        tryVerify(() => test.window && test.window.visible, 20000)
        tryCompare(root, "splashScreenItem", null, 20000)
        window.requestActivate()
        tryVerify(() => window.active, 5000)
        settle.laidOut(test, window.contentItem)
    }

    // Deleted now, not at exit: the windows go with it, deleted later.
    property QtObject _closingWindow: null
    function cleanupTestCase() {
        _closingWindow = window
        root.destroy()
        root = null
        tryVerify(() => test._closingWindow === null)
    }

    function init() {
        if (screen().fullScreenView !== Tesmir.FullScreenView.None)
            setFullScreenView(Tesmir.FullScreenView.None)
        tryCompare(stack, "depth", 1)
        tryCompare(stack, "busy", false)
    }

    function test_homePageIsAtTheBottom() {
        compare(window.width >= 300 && window.height >= 300, true)
        verify(findText(stack.currentItem, "Open Recent"))
        verify(findText(stack.currentItem, "No Show found."))
        Pixels.save(Pixels.grab(window.contentItem), "main-window-home")
    }

    // The demo show opens over the home page: the dock at once, the areas of the screen's page
    // once the content delay ends; closing it goes back to the home page.
    function test_theShowPageOverTheDemoShow() {
        const size = [window.width, window.height]
        window.width = 1280
        window.height = 800
        verify(Tesmir.Station.newDemoShow())
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        const page = stack.currentItem
        const loader = findChild(page, "contentLoader")
        verify(!loader.active)
        const delay = findChild(page, "contentDelay")
        delay.stop()
        delay.triggered()
        verify(loader.item)
        // The page with the log, the area view and the editor's areas.
        Creator.setUserScreenCurrentPageUid(screenPath(), 3)
        tryCompare(loader.item.areas, "count", 4)
        tryVerify(() => findChild(page, "page3").highlighted)
        tryCompare(loader.item, "shownPageUid", 3, 20000)
        settle.laidOut(test, window.contentItem)
        Pixels.save(Pixels.grab(window.contentItem), "main-window-show")
        window.width = size[0]
        window.height = size[1]
        // Escape first ends the mouse moving a target, then is the stack's again.
        stack.forceActiveFocus()
        Creator.enableMouse3DTracking(1)
        keyClick(Qt.Key_Escape)
        compare(Stores.Show.mouse3DTrackingEnabled, false)
        popViews.clear()
        keyClick(Qt.Key_Escape)
        compare(popViews.count, 1, "the stack asks to leave the page")
        Tesmir.Station.closeShow()
        tryCompare(stack, "depth", 1)
        tryCompare(stack, "busy", false)
        verify(findText(stack.currentItem, "Open Recent"))
        fixture.reset()
        fixture.logIn(1)
    }

    // Each page's areas are made once and kept: leaving a page hides them, coming back shows them
    // again, the 3D stage among them still drawing what changes; the other pages are made in the
    // background.
    // A new show made over the open one: the page's areas go before the show is read, so that
    // the read does not rebuild them with the window waiting, and come back as when a show opens,
    // after the content delay, over the new show.
    function test_aNewShowOverTheOpenOneLetsItsAreasGoFirst() {
        verify(Tesmir.Station.newDemoShow())
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        const page = stack.currentItem
        const loader = findChild(page, "contentLoader")
        const delay = findChild(page, "contentDelay")
        delay.stop()
        delay.triggered()
        verify(loader.item)
        const before = Tesmir.Show.showUuid

        Creator.newInternalShow("Premiere")
        verify(!loader.active, "the areas go first")
        compare(Tesmir.Show.showUuid, before, "the show is not read yet")
        tryCompare(Tesmir.Show, "name", "Premiere")
        verify(Tesmir.Show.showUuid !== before)
        compare(stack.currentItem, page, "the page stays")
        verify(delay.running, "the areas come back as when a show opens")
        delay.stop()
        delay.triggered()
        verify(loader.item)
        tryVerify(() => loader.item.currentPageUid > 0 && loader.item.shownPageUid === loader.item.currentPageUid, 20000,
                  "the current page's areas are shown")

        Tesmir.Station.closeShow()
        tryCompare(stack, "depth", 1)
        tryCompare(stack, "busy", false)
        Tesmir.Station.deleteInternalShow("Premiere")
        fixture.reset()
        fixture.logIn(1)
        // What the station told goes before the next case clicks where it shows.
        window.snackbarLoader.settingsQueue = []
        window.snackbarLoader.popSnackBar()
        tryVerify(() => window.snackbarLoader.snackbar === null, 5000)
    }

    function test_pagesAreKeptAndTheStageDrawsAgain() {
        verify(Tesmir.Station.newDemoShow())
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        const page = stack.currentItem
        const delay = findChild(page, "contentDelay")
        delay.stop()
        delay.triggered()
        const layouts = findChild(page, "contentLoader").item
        Creator.setUserScreenCurrentPageUid(screenPath(), 3)
        tryCompare(layouts, "shownPageUid", 3, 20000)
        const stageLayout = findChild(layouts, "areaLayout3")
        const areas = stageLayout.item
        verify(stageLayout.visible)
        tryVerify(() => !!findChild(areas, "scene3D") && findChild(areas, "scene3D").framesDrawn > 0, 20000,
                  "the stage draws")
        const stage = findChild(areas, "scene3D")
        for (let cycle = 0; cycle < 3; ++cycle) {
            Creator.setUserScreenCurrentPageUid(screenPath(), 4)
            tryCompare(layouts, "shownPageUid", 4, 20000)
            verify(!stageLayout.visible, "the stage's page is hidden")
            Creator.setUserScreenCurrentPageUid(screenPath(), 3)
            tryCompare(layouts, "shownPageUid", 3, 20000)
            compare(stageLayout.item, areas, "the page's areas are the ones made before")
            compare(findChild(areas, "scene3D"), stage, "and so is its stage")
            const drawn = stage.framesDrawn
            Stores.Show.controller.setTargetPosition(Stores.Show.targets.get(1).path, Qt.vector3d(4 + cycle, 5, 0))
            tryVerify(() => stage.framesDrawn > drawn, 10000, `the target's move ${cycle} is drawn`)
        }
        // The demo show's pages.
        tryVerify(() => [1, 2, 3, 4, 5, 6].every(uid => {
            const layout = findChild(layouts, "areaLayout" + uid)
            return layout && layout.status === Loader.Ready
        }), 30000, "every page is made in the background")
        Tesmir.Station.closeShow()
        // The page leaves with a transition; the closed show's own pages are not made in it.
        verify(!findChild(layouts, "areaLayout1"), "a page of the closed show is made on the way out")
        tryCompare(stack, "depth", 1)
        tryCompare(stack, "busy", false)
        fixture.reset()
        fixture.logIn(1)
    }

    function test_loginByKeyboard() {
        setFullScreenView(Tesmir.FullScreenView.Login)
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        const user = findChild(stack.currentItem, "loginUser")
        const button = findChild(stack.currentItem, "loginButton")
        verify(user && button)
        verify(!button.enabled)
        verify(user.activeFocus, "the user field has the keys as the page opens")
        typeText("admin")
        verify(button.enabled)
        keyClick(Qt.Key_Tab)
        typeText(password)
        const passwordField = findChild(stack.currentItem, "loginPassword")
        compare(passwordField.text, password)
        compare(passwordField.displayText.indexOf(password), -1)
        Pixels.save(Pixels.grab(window.contentItem), "main-window-login")
        keyClick(Qt.Key_Return)
        tryCompare(screen(), "fullScreenView", Tesmir.FullScreenView.None)
        tryCompare(stack, "depth", 1)
        const lines = fixture.logLines()
        verify(lines.some(line => line.indexOf("User admin logs in") >= 0), lines.join("\n"))
        verify(lines.every(line => line.indexOf(password) < 0), "the password reached a log")
        // The fields went with the page: the keys are the stack's again.
        setFullScreenView(Tesmir.FullScreenView.Settings)
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        keyClick(Qt.Key_Escape)
        tryCompare(screen(), "fullScreenView", Tesmir.FullScreenView.None)
        tryCompare(stack, "depth", 1)
    }

    // A page pushed over the show page while the mouse moves a target takes the keys: the
    // tracking it ends gives nothing back to the hidden page. Escape, typed after a name in the
    // login page, leaves it, then the show page.
    function test_theLoginPageOverATrackingShowPageHasTheKeys() {
        verify(Tesmir.Station.newDemoShow())
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        const showPage = stack.currentItem
        Creator.enableMouse3DTracking(1)
        compare(Stores.Show.mouse3DTrackingEnabled, true)
        setFullScreenView(Tesmir.FullScreenView.Login)
        tryCompare(stack, "depth", 3)
        tryCompare(stack, "busy", false)
        compare(Stores.Show.mouse3DTrackingEnabled, false)
        const user = findChild(stack.currentItem, "loginUser")
        verify(user.activeFocus, "the user field has the keys")
        typeText("admin")
        compare(user.text, "admin")
        popViews.clear()
        keyClick(Qt.Key_Escape)
        compare(popViews.count, 1, "the stack asks to leave the login page")
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        verify(showPage.activeFocus)
        keyClick(Qt.Key_Escape)
        compare(popViews.count, 2, "the stack asks to leave the show page")
        Tesmir.Station.closeShow()
        tryCompare(stack, "depth", 1)
        tryCompare(stack, "busy", false)
        fixture.reset()
        fixture.logIn(1)
    }

    function test_aRefusedLoginStaysOnThePage_data() {
        return [
            { tag: "wrong password", user: "admin", password: "nope" },
            // Enter in the password field dispatches even without a user.
            { tag: "no user", user: "", password: "nope" },
        ]
    }

    function test_aRefusedLoginStaysOnThePage(data) {
        setFullScreenView(Tesmir.FullScreenView.Login)
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        const user = findChild(stack.currentItem, "loginUser")
        const passwordField = findChild(stack.currentItem, "loginPassword")
        mouseClick(user)
        typeText(data.user)
        mouseClick(passwordField)
        typeText(data.password)
        keyClick(Qt.Key_Return)
        const lines = fixture.logLines()
        verify(lines.some(line => line.indexOf(`Login refused for user ${data.user}`) >= 0), lines.join("\n"))
        compare(screen().fullScreenView, Tesmir.FullScreenView.Login)
        compare(stack.depth, 2)
    }

    function test_anUnknownFullScreenViewShowsPageNotFound() {
        QmlWarnings.expect("Unknown full screen view 6")
        setFullScreenView(Tesmir.FullScreenView.Calibration)
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        verify(findText(stack.currentItem, "Page not found"))
        Pixels.save(Pixels.grab(window.contentItem), "main-window-page-not-found")
        const undos = fixture.undoCount()
        mouseClick(findChild(stack.currentItem, "error404Button"))
        tryCompare(screen(), "fullScreenView", Tesmir.FullScreenView.None)
        tryCompare(stack, "depth", 1)
        compare(fixture.undoCount(), undos + 1)
    }

    // The camera comes from the screen, the editor's state from the application store; it always
    // starts drawing and reopens the drawer it had.
    function test_theMaskPageOfTheScreensCamera() {
        // Wide enough for the drawer beside the picture.
        const size = [window.width, window.height]
        window.width = 1280
        window.height = 800
        Stores.Application.maskEditMode = Tesmir.MaskPageMode.Move
        Stores.Application.maskEditNavigationDrawerOpened = true
        Stores.Application.maskEditBrushSize = 60
        stack.forceActiveFocus()
        Creator.showCreateMaskPage(1, 1, 1)
        compare(screen().fullScreenView, Tesmir.FullScreenView.Mask)
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        let page = stack.currentItem
        compare([page.lumivexDeviceUid, page.lumivexCameraUid], [1, 1])
        compare(page.lumivexCamera, Stores.Show.getObject(fixture.path("LumivexCamera")))
        compare(page.pageMode, Tesmir.MaskPageMode.Draw)
        compare(page.brushSize, 60)
        verify(page.virtualDrawerOpened)

        verify(page.activeFocus, "the page takes the stack's keys")
        keyClick(Qt.Key_Z)
        compare(Stores.Application.maskEditMode, Tesmir.MaskPageMode.Move)
        compare(page.pageMode, Tesmir.MaskPageMode.Move)
        keyClick(Qt.Key_Z)
        compare(page.pageMode, Tesmir.MaskPageMode.Draw)
        page.brushSizeMoved(80)
        compare(Stores.Application.maskEditBrushSize, 80)
        page.pageModeClicked(Tesmir.MaskPageMode.Erase)
        compare(Stores.Application.maskEditMode, Tesmir.MaskPageMode.Erase)
        keyClick(Qt.Key_Z)
        compare(page.pageMode, Tesmir.MaskPageMode.Move, "any mode but Move goes to Move")

        maskPages.clear()
        page.cameraSelected(1, 2)
        compare(maskPages.count, 1)
        compare(Array.from(maskPages.signalArguments[0]), [1, 1, 2])
        tryCompare(page, "lumivexCameraUid", 2)
        const camera = fixture.path("LumivexCamera")
        strokes.clear()
        page.drawLineMask(camera, 1, 2, 3, 4, 5, false, 6)
        compare(strokes.count, 1)
        compare(Array.from(strokes.signalArguments[0]).slice(1), [1, 2, 3, 4, 5, false, 6])
        clearMasks.clear()
        page.clearMask(camera)
        compare(clearMasks.count, 1)

        page.closeNavigationDrawer()
        tryCompare(Stores.Application, "maskEditNavigationDrawerOpened", false)
        const undos = fixture.undoCount()
        mouseClick(findChild(page, "closeButton"))
        tryCompare(screen(), "fullScreenView", Tesmir.FullScreenView.None)
        tryCompare(stack, "depth", 1)
        compare(fixture.undoCount(), undos + 1)

        Creator.undo()
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        page = stack.currentItem
        verify(!page.virtualDrawerOpened, "closed the last time")
        compare(page.pageMode, Tesmir.MaskPageMode.Draw)

        // Left with Escape, the drawer open: it is open again next time.
        page.openNavigationDrawer()
        tryCompare(Stores.Application, "maskEditNavigationDrawerOpened", true)
        verify(page.activeFocus, "the open drawer leaves Escape to the page and the stack")
        keyClick(Qt.Key_Escape)
        tryCompare(stack, "depth", 1)
        compare(Stores.Application.maskEditNavigationDrawerOpened, true)
        Creator.undo()
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        verify(stack.currentItem.virtualDrawerOpened)
        window.width = size[0]
        window.height = size[1]
    }

    function test_escapeLeavesAFullScreenPageThroughAnEdit() {
        setFullScreenView(Tesmir.FullScreenView.Settings)
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        const undos = fixture.undoCount()
        stack.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        tryCompare(screen(), "fullScreenView", Tesmir.FullScreenView.None)
        tryCompare(stack, "depth", 1)
        compare(fixture.undoCount(), undos + 1)
        Creator.undo()
        tryCompare(stack, "depth", 2)
        stack.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        tryCompare(stack, "depth", 1)
        // On the home page Escape has nothing to leave.
        const before = fixture.undoCount()
        keyClick(Qt.Key_Escape)
        compare(fixture.undoCount(), before)
    }

    // An undo that would give back a name another target answers to by now, here given by the
    // other operator, changes nothing and leaves the history; the window says why.
    function test_anUndoOfANameTakenMeanwhileIsRefusedWithTheReason() {
        const snackbars = window.snackbarLoader
        snackbars.settingsQueue = []
        snackbars.popSnackBar()
        tryVerify(() => snackbars.snackbar === null, 5000)
        const lead = Stores.Show.targets.get(1)
        const chorus = Stores.Show.targets.get(2)
        Creator.setTargetName(lead.path, "Solo")
        secondUser.setTargetName(chorus.path, "lead")
        const steps = fixture.undoCount()
        Creator.undo()
        const told = "Fail to undo \"Set Target Name Solo\": Target \"lead\" already answers to the OSC name lead"
        tryVerify(() => snackbars.snackbar !== null && snackbars.snackbar.text === told)
        compare([lead.name, chorus.name], ["Solo", "lead"])
        compare(fixture.undoCount(), steps - 1)
        Pixels.save(Pixels.grab(window.contentItem), "main-window-undo-refused")
        snackbars.popSnackBar()
        tryVerify(() => snackbars.snackbar === null, 5000)
        fixture.reset()
        fixture.logIn(1)
    }

    // A long reason reads whole at the operator's window sizes, inside a bar inside the window: an
    // error told at start naming two folders, and a refusal of the controller.
    function test_aLongReasonReadsWhole_data() {
        const error = "The unsaved edits of the last run are not kept in /home/operator/.local/share/Brelvane/Tesmir/backup: "
            + "only 0 bytes written on 122216: No space left on device; they stay in the cache "
            + "/home/operator/.local/share/Brelvane/Tesmir/.show/cache.tesmir"
        const refusal = "Fail to undo \"Set Target Name Solo\": Target \"lead\" already answers to the OSC name target-of-the-lead-singer"
        const tellError = () => Tesmir.Application.snackBarFeedback(Tesmir.MessageLevel.Error, error)
        const refuse = () => Stores.Show.controller.refused(refusal)
        return [
            { tag: "error, 1280x720", width: 1280, height: 720, text: error, tell: tellError },
            { tag: "error, 1920x1080", width: 1920, height: 1080, text: error, tell: tellError },
            { tag: "refusal, 1280x720", width: 1280, height: 720, text: refusal, tell: refuse },
            { tag: "refusal, 1920x1080", width: 1920, height: 1080, text: refusal, tell: refuse },
        ]
    }

    function test_aLongReasonReadsWhole(data) {
        const snackbars = window.snackbarLoader
        snackbars.settingsQueue = []
        snackbars.popSnackBar()
        tryVerify(() => snackbars.snackbar === null, 5000)
        const size = [window.width, window.height]
        window.width = data.width
        window.height = data.height
        tryCompare(window.contentItem, "height", data.height)
        data.tell()
        tryVerify(() => snackbars.snackbar !== null && snackbars.snackbar.text === data.text)
        const bar = snackbars.snackbar
        tryCompare(bar, "opacity", 1)
        const label = findChild(bar, "snackbarText")
        verify(!label.truncated, "the whole text shows")
        verify(label.paintedWidth <= label.width && label.paintedHeight <= label.height,
            `text ${label.paintedWidth}x${label.paintedHeight} in a label of ${label.width}x${label.height}`)
        const text = label.mapToItem(bar, 0, 0)
        verify(text.x >= 0 && text.y >= 0 && text.x + label.width <= bar.width && text.y + label.height <= bar.height,
            `text at ${text.x},${text.y} ${label.width}x${label.height} in a bar of ${bar.width}x${bar.height}`)
        const place = bar.mapToItem(window.contentItem, 0, 0)
        verify(place.x >= 0 && place.y >= 0 && place.x + bar.width <= data.width && place.y + bar.height <= data.height,
            `bar at ${place.x},${place.y} ${bar.width}x${bar.height} in a window of ${data.width}x${data.height}`)
        Pixels.save(Pixels.grab(window.contentItem), "main-window-long-" + data.tag.replace(", ", "-"))
        snackbars.popSnackBar()
        tryVerify(() => snackbars.snackbar === null, 5000)
        window.width = size[0]
        window.height = size[1]
    }

    // What the program tells the operator in the window: information goes by itself, cut short by
    // the next message; a warning or an error (such as the notice that a show named at start did
    // not open, told while the window still builds) stays in the error colour, before what comes
    // after it, until the operator dismisses it.
    function test_warningsAndErrorsStayUntilDismissed_data() {
        return [
            { tag: "information", level: Tesmir.MessageLevel.Info, stays: false },
            { tag: "warning", level: Tesmir.MessageLevel.Warning, stays: true },
            { tag: "error", level: Tesmir.MessageLevel.Error, stays: true },
        ]
    }

    function test_warningsAndErrorsStayUntilDismissed(data) {
        const snackbars = window.snackbarLoader
        compare(C.SnackbarManager.snackBarLoader, snackbars)
        snackbars.settingsQueue = []
        snackbars.popSnackBar()
        tryVerify(() => snackbars.snackbar === null, 5000)
        const told = "Fail to open show /home/operator/Shows/Production 2025/B-final-final.tesmir (No such file or directory), opened \"A\" of the last run"
        Tesmir.Application.snackBarFeedback(data.level, told)
        tryVerify(() => snackbars.snackbar !== null && snackbars.snackbar.text === told)
        const bar = snackbars.snackbar
        compare(bar.error, data.stays)
        if (data.stays)
            verify(!findChild(bar, "snackbarText").truncated, "the whole text shows")
        Tesmir.Application.snackBarFeedback(Tesmir.MessageLevel.Info, "Successfully saved show")
        const next = () => snackbars.snackbar !== null && snackbars.snackbar.text === "Successfully saved show"
        if (data.stays) {
            verify(bar.config.timeout >= 24 * 3600 * 1000, `it goes by itself after ${bar.config.timeout} ms`)
            compare(snackbars.snackbar, bar, "the next message waits behind it")
            const ok = findText(bar, "OK")
            verify(Qt.colorEqual(ok.foregroundColor, findChild(bar, "snackbarText").color), "the action reads on the error colour")
            tryCompare(bar, "opacity", 1)
            Pixels.save(Pixels.grab(window.contentItem), "main-window-" + data.tag + "-until-dismissed")
            mouseClick(ok)
        }
        tryVerify(next, 5000)
        snackbars.popSnackBar()
        tryVerify(() => snackbars.snackbar === null, 5000)
    }
}
