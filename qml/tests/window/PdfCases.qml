import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores

// The UWB kiosk root: a full-screen window whose whole surface is the UWB tags page, over the
// show.
TestCase {
    id: test
    name: "MainPdf"
    when: windowShown

    property var root: null
    readonly property var window: root ? root.window : null

    // Deleted now, not at exit: the window goes with it, deleted later.
    property QtObject _closingWindow: null
    function cleanupTestCase() {
        _closingWindow = window
        root.destroy()
        root = null
        tryVerify(() => test._closingWindow === null)
    }

    function test_aFullScreenWindowOfTheUwbTags() {
        // The fixture leaves its screens on standby, a page the stack does not know.
        fixture.reset()
        Stores.Show.init()
        Stores.Station.init()
        Creator.setUserScreenFullScreenView(fixture.path("UserScreen"), Tesmir.FullScreenView.None)
        const component = Qt.createComponent("qrc:/Tesmir/MainPdf.qml")
        compare(component.status, Component.Ready, component.errorString())
        root = component.createObject(test)
        tryVerify(() => test.window && test.window.visible, 20000)
        compare(window.visibility, Window.FullScreen)
        const content = window.contentItem
        const page = findChild(content, "uwbTagsPage")
        verify(page)
        compare(page.parent, content)
        tryVerify(() => page.width > 0 && page.width === content.width && page.height === content.height)
        compare(content.childAt(content.width / 2, content.height / 2), page, "nothing of the stack shows")
        verify(page.show && page.show === Tesmir.Application.show, "over the show")
        verify(findChild(page, "kitA").visible && findChild(page, "kitB").visible)
        // Xvfb has no window manager to make the window as large as the screen.
        window.width = 1280
        window.height = 800
        tryVerify(() => page.width === 1280 && page.height === 800)
        waitForRendering(content)
        Pixels.save(Pixels.grab(content), "main-pdf")
    }
}
