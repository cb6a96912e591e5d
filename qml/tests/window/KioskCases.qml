import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores

// The kiosk root on a display without a window manager, as the tests' X server is: the window
// covers its screen by itself.
TestCase {
    id: test
    name: "MainKiosk"
    when: windowShown

    property var root: null
    readonly property var window: root ? root.window : null

    property QtObject _closingWindow: null
    function cleanupTestCase() {
        _closingWindow = window
        root.destroy()
        root = null
        tryVerify(() => test._closingWindow === null)
    }

    function test_theWindowCoversItsScreen() {
        // The fixture leaves its screens on standby, a page the stack does not know.
        fixture.reset()
        Stores.Show.init()
        Stores.Station.init()
        Creator.setUserScreenFullScreenView(fixture.path("UserScreen"), Tesmir.FullScreenView.None)
        const component = Qt.createComponent("qrc:/Tesmir/MainKiosk.qml")
        compare(component.status, Component.Ready, component.errorString())
        root = component.createObject(test)
        tryVerify(() => test.window && test.window.visible, 20000)
        const screen = window.screen
        verify(screen.width > 160 && screen.height > 160)
        tryCompare(window, "width", screen.width)
        tryCompare(window, "height", screen.height)
        compare(window.x, screen.virtualX)
        compare(window.y, screen.virtualY)
        tryVerify(() => window.contentItem.width === screen.width && window.contentItem.height === screen.height)
    }
}
