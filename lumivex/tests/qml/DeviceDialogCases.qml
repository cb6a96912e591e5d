import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.2
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex
import Lumivex.Debug 1.0 as LD

// The device panel's text dialogs through the control library's own dialogs, typed into by
// keyboard: bad input shows the field's error line and warns nothing, good input clears it.
TestCase {
    id: test
    name: "DeviceDialogs"
    when: windowShown
    width: 600
    height: 800
    visible: true

    C.DialogLoader {
        id: dialogs
        anchors.fill: parent
    }

    Component { id: deviceComponent; Lumivex.Device {} }
    Component { id: devicePanelComponent; LD.Device { width: test.width } }

    function init() { C.DialogManager.dialogLoader = dialogs }
    function cleanup() {
        C.DialogManager.close()
        C.DialogManager.dialogLoader = null
    }

    function typeKeys(keys) {
        for (let i = 0; i < keys.length; ++i)
            keyClick(keys[i])
    }

    // The line of the field that reads `text`, null without one.
    function lineOf(field, text) {
        for (let i = 0; i < field.children.length; ++i) {
            if (field.children[i].text === text)
                return field.children[i]
        }
        return null
    }

    function test_badThenGoodInput_data() {
        return [
            { tag: "address", button: "addressButton", bad: "10.0.0", error: "Not an ipv4 address", good: ".9",
              property: "address", value: "10.0.0.9" },
            { tag: "port", button: "portButton", bad: [Qt.Key_Backspace], error: "Between 0 and 65535", good: "9200",
              property: "port", value: 9200 },
        ]
    }

    function test_badThenGoodInput(data) {
        const device = createTemporaryObject(deviceComponent, test)
        const panel = createTemporaryObject(devicePanelComponent, test, { object: device, expanded: true })
        tryVerify(() => findChild(panel, data.button) !== null)
        mouseClick(findChild(panel, data.button))
        tryVerify(() => dialogs.dialog !== null && dialogs.dialog.opened)
        const field = dialogs.dialog.contentItem
        verify(field.activeFocus, "the field has the keyboard")

        typeKeys(data.bad)
        tryVerify(() => field.errorState, 5000, "the field turns to its error state")
        verify(lineOf(field, data.error), "the field's error line reads " + data.error)
        typeKeys(data.good)
        tryVerify(() => !field.errorState, 5000, "good input clears the error")
        mouseClick(dialogs.dialog.standardButton(T.Dialog.Yes))
        tryVerify(() => dialogs.dialog === null && dialogs.pendingCount === 0)
        compare(device[data.property], data.value)
    }
}
