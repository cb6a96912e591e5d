import QtQuick 2.15
import QtTest 1.15

// Passes on its own terms: only the warning fails it.
TestCase {
    name: "Warning"
    when: windowShown

    function test_aWarningFails() {
        console.warn("Warning not announced")
        verify(true)
    }
}
