import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import Qt.labs.settings 1.1
import Corvalite 1.0 as C
import TesmirTesting 1.0

// Window layout saving: a window comes back where it was saved when that place is on a present
// screen of the same desktop size, and centred on screen otherwise; it shows once placed, and
// its later moves are saved.
TestCase {
    name: "WindowLayout"
    when: windowShown

    readonly property var screen: Qt.application.screens[0]
    property int serial: 0

    Component {
        id: windowComponent

        Window {
            property alias layout: layout
            property string layoutName

            visible: false
            width: 300
            height: 200
            minimumWidth: 120
            minimumHeight: 90

            C.WindowLayoutSave {
                id: layout
                name: layoutName
            }
        }
    }

    Component {
        id: disabledComponent

        Window {
            property alias layout: layout
            property string layoutName

            visible: false
            x: 7
            y: 9
            width: 300
            height: 200

            C.WindowLayoutSave {
                id: layout
                name: layoutName
                enabled: false
            }
        }
    }

    Component {
        id: settingsComponent
        Settings {}
    }

    // A fresh settings category with the given values.
    function seed(values) {
        const name = "layout" + (++serial)
        const settings = createTemporaryObject(settingsComponent, null, { category: "Corvalite.Window." + name })
        for (const key in values)
            settings.setValue(key, values[key])
        return name
    }

    function stored(name, key) {
        const settings = createTemporaryObject(settingsComponent, null, { category: "Corvalite.Window." + name })
        return settings.value(key)
    }

    function sameDesktop(values) {
        values.screen = screen.name
        values.desktopAvailableWidth = screen.desktopAvailableWidth
        values.desktopAvailableHeight = screen.desktopAvailableHeight
        return values
    }

    function open(component, name) {
        const window = createTemporaryObject(component, null, { layoutName: name })
        verify(window !== null)
        return window
    }

    function centredX(width) { return screen.virtualX + Math.round(screen.width / 2 - width / 2) }
    function centredY(height) { return screen.virtualY + Math.round(screen.height / 2 - height / 2) }

    function test_savedGeometryComesBack() {
        const name = seed(sameDesktop({ x: 40, y: 60, width: 500, height: 400 }))
        const window = open(windowComponent, name)
        compare([window.x, window.y, window.width, window.height], [40, 60, 500, 400])
        tryCompare(window, "visible", true)
        verify(window.layout.feedbackEnabled)
    }

    function test_placeOffEveryScreenComesBackOnScreen_data() {
        return [
            { tag: "far left", x: -5000, y: 60 },
            { tag: "far below", x: 40, y: 9000 },
            { tag: "half off the right", x: 1800, y: 60 }
        ]
    }

    function test_placeOffEveryScreenComesBackOnScreen(data) {
        const name = seed(sameDesktop({ x: data.x, y: data.y, width: 500, height: 400 }))
        const window = open(windowComponent, name)
        compare([window.x, window.y], [centredX(500), centredY(400)])
        compare([window.width, window.height], [500, 400])
    }

    function test_sizeLargerThanTheScreenShrinks() {
        const name = seed(sameDesktop({ x: 0, y: 0, width: 9000, height: 9000 }))
        const window = open(windowComponent, name)
        compare([window.width, window.height], [screen.width, screen.height])
        compare([window.x, window.y], [screen.virtualX, screen.virtualY])
    }

    function test_otherDesktopSizeCentres() {
        const name = seed({ screen: screen.name, desktopAvailableWidth: 1, desktopAvailableHeight: 1,
            x: 40, y: 60, width: 500, height: 400 })
        const window = open(windowComponent, name)
        compare([window.width, window.height], [500, 400])
        compare([window.x, window.y], [centredX(500), centredY(400)])
    }

    function test_unknownScreenKeepsTheWindowSizeAndCentres() {
        const name = seed({ screen: "gone", x: 40, y: 60, width: 500, height: 400 })
        QmlWarnings.expect("Previous screen gone not found. Try to restore window to screen " + screen.name
            + ", resolution: " + screen.width + "x" + screen.height + ", position: {" + centredX(300) + ","
            + centredY(200) + "}")
        const window = open(windowComponent, name)
        compare([window.width, window.height], [300, 200])
        compare([window.x, window.y], [centredX(300), centredY(200)])
        tryCompare(window, "visible", true)
    }

    // Nothing saved yet: centred at its own size, and no previous screen to warn about.
    function test_firstRunCentresSilently() {
        const name = "layout" + (++serial)
        const window = open(windowComponent, name)
        compare([window.width, window.height], [300, 200])
        compare([window.x, window.y], [centredX(300), centredY(200)])
        tryCompare(window, "visible", true)
    }

    function test_sizeBelowTheMinimumGrows() {
        const name = seed(sameDesktop({ x: 40, y: 60, width: 50, height: 40 }))
        const window = open(windowComponent, name)
        compare([window.width, window.height], [120, 90])
    }

    function test_movesAreSaved() {
        const name = seed(sameDesktop({ x: 40, y: 60, width: 500, height: 400 }))
        const window = open(windowComponent, name)
        tryVerify(function() { return window.layout.feedbackEnabled })
        // A shown window moves when the X server says so.
        window.x = 100
        window.width = 640
        tryCompare(window.layout, "x", 100)
        tryCompare(window.layout, "width", 640)
        window.layout.y = 120
        tryCompare(window, "y", 120, 5000, "the mirror moves the window")
        window.destroy()
        tryVerify(function() { return Number(stored(name, "x")) === 100 })
        compare(Number(stored(name, "width")), 640)
        compare(Number(stored(name, "y")), 120)
        compare(stored(name, "screen"), screen.name)
    }

    function test_disabledLeavesTheWindowAndSavesNothing() {
        const name = seed({})
        const window = open(disabledComponent, name)
        wait(0)
        compare([window.x, window.y, window.width, window.height], [7, 9, 300, 200])
        verify(!window.visible)
        window.destroy()
        wait(0)
        // The settings hold only their defaults.
        compare(stored(name, "screen"), "")
        compare(Number(stored(name, "desktopAvailableWidth")), 0)
    }
}
