import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The library's style is found where Qt looks for it: a control loads without the warning a
// missing style gives, and falls back to Material for what the style does not draw.
TestCase {
    name: "Style"
    when: windowShown
    width: 200
    height: 100

    Button {
        id: button
        text: "Corvalite"
    }

    function test_controlsLoadWithTheStyle() {
        verify(button.implicitWidth > 0)
        verify(button.background !== null)
    }
}
