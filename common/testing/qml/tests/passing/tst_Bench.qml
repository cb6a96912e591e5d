import QtQuick 2.15
import QtTest 1.15
import TesmirTesting 1.0

TestCase {
    name: "Bench"
    when: windowShown
    visible: true
    width: 60
    height: 20

    Row {
        id: row
        Rectangle { width: 20; height: 20; color: "#ff0000" }
        Rectangle { width: 20; height: 20; color: "#0000ff" }
    }

    function test_rendersWithOpenGL() {
        compare(row.GraphicsInfo.api, GraphicsInfo.OpenGL)
    }

    function test_pixelsOfAGrab() {
        var grab = null
        row.grabToImage(function(result) { grab = result.image })
        tryVerify(function() { return grab !== null })
        compare(Pixels.width(grab), 40)
        verify(Pixels.near(Pixels.at(grab, 5, 5), "#ff0000", 2))
        verify(Pixels.near(Pixels.at(grab, 35, 15), "#0000ff", 2))
        compare(Pixels.count(grab, "#0000ff", 2), 400)
        compare(Pixels.countVisible(grab), 800)
        verify(Pixels.same(grab, Pixels.grab(row)))
        verify(!Pixels.same(grab, Pixels.grab(clipped)))
        verify(!Pixels.same(null, null))
        verify(!Pixels.at(grab, 40, 0).valid)
        compare(Pixels.save(grab, "../escape"), "")
    }

    // The window's own drawing of an item placed off the origin, clipped children included.
    Rectangle {
        id: clipped
        x: 40
        width: 20
        height: 20
        clip: true
        color: "#00ff00"
        Rectangle { x: 10; width: 20; height: 20; color: "#ff0000" }
    }

    function test_pixelsOfTheWindow() {
        const image = Pixels.grab(clipped)
        compare(Pixels.width(image), 20)
        compare(Pixels.height(image), 20)
        compare(Pixels.count(image, "#00ff00", 2), 200)
        compare(Pixels.count(image, "#ff0000", 2), 200)
        compare(Pixels.width(Pixels.grab(null)), 0)
        clipped.visible = false
        compare(Pixels.width(Pixels.grab(clipped)), 0)
        clipped.visible = true
    }

    function test_anExpectedWarningPasses() {
        QmlWarnings.expect("wanted")
        console.warn("wanted")
    }
}
