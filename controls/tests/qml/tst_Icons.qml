import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

TestCase {
    name: "Icons"
    when: windowShown
    width: 96
    height: 96

    Image {
        id: rocket
        width: 96
        height: 96
        sourceSize: Qt.size(96, 96)
        source: C.Icons.rocket
    }

    function test_catalogueReadsFromQml() {
        compare(C.Icons.abTesting, "qrc:/Corvalite/Icons/ab-testing.svg")
        compare(C.Icons.delete_, "qrc:/Corvalite/Icons/delete.svg")
        compare(C.Icons.signal, "qrc:/Corvalite/Icons/signal.svg")
        compare(C.Icons.languageHtml, undefined)
    }

    function test_anIconDraws() {
        tryCompare(rocket, "status", Image.Ready)
        var grab = null
        rocket.grabToImage(function(result) { grab = result.image })
        tryVerify(function() { return grab !== null })
        compare(Pixels.width(grab), 96)
        var visible = Pixels.countVisible(grab)
        verify(visible > 96 * 96 / 10, "the rocket covers " + visible + " pixels")
        verify(visible < 96 * 96 * 9 / 10, "the rocket covers " + visible + " pixels")
        verify(Pixels.near(Pixels.at(grab, 0, 0), Qt.rgba(0, 0, 0, 0), 0))
        verify(Pixels.save(grab, "corvalite-icon-rocket") !== "")
    }
}
