import QtQuick 2.15
import QtTest 1.15
import TesmirTesting 1.0

TestCase {
    name: "Bench"
    when: windowShown
    width: 40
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
        verify(!Pixels.at(grab, 40, 0).valid)
        compare(Pixels.save(grab, "../escape"), "")
    }

    function test_anExpectedWarningPasses() {
        QmlWarnings.expect("wanted")
        console.warn("wanted")
    }
}
