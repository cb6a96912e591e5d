import QtQuick 2.15
import QtTest 1.15

// The binding error comes while the file loads, before any case runs.
TestCase {
    name: "BindingError"
    when: windowShown

    property int broken: undefinedName.length

    function test_nothingElseIsWrong() {
        verify(true)
    }
}
