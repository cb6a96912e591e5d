import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C

// The system clipboard of an X server: what the program writes it owns, and writing the text it
// already holds says nothing.
TestCase {
    name: "Clipboard"
    when: windowShown

    SignalSpy { id: owns; target: C.Clipboard; signalName: "ownsChanged" }
    SignalSpy { id: text; target: C.Clipboard; signalName: "textChanged" }

    function test_writeOwnAndRepeat() {
        C.Clipboard.text = "copied"
        verify(owns.count >= 1)
        tryVerify(function() { return text.count >= 1 })
        compare(C.Clipboard.text, "copied")
        verify(C.Clipboard.owns)
        owns.clear()
        text.clear()
        C.Clipboard.text = "copied"
        compare(owns.count, 0)
        compare(text.count, 0)
        C.Clipboard.clear()
        tryCompare(C.Clipboard, "text", "")
    }
}
