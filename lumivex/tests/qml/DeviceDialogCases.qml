import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.2
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex
import Lumivex.Debug 1.0 as LD

// The device and camera panels' text dialogs through the control library's own dialogs, typed
// into by keyboard: bad input shows the field's error line, or a message once answered, and
// warns nothing; good input clears it.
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

    // Stands in for the snack bars: it keeps what they would show.
    Item {
        id: snackbars
        property var messages: []
        function show(config) { messages = messages.concat([config.text]) }
    }

    Component { id: deviceComponent; Lumivex.Device {} }
    Component { id: devicePanelComponent; LD.Device { width: test.width } }
    Component { id: cameraPanelComponent; LD.Camera { width: test.width } }

    function init() {
        snackbars.messages = []
        C.DialogManager.dialogLoader = dialogs
        C.SnackbarManager.snackBarLoader = snackbars
    }
    function cleanup() {
        C.DialogManager.close()
        C.DialogManager.dialogLoader = null
        C.SnackbarManager.snackBarLoader = null
    }

    function openDialog(panel, button) {
        tryVerify(() => findChild(panel, button) !== null)
        mouseClick(findChild(panel, button))
        tryVerify(() => dialogs.dialog !== null && dialogs.dialog.opened)
        verify(dialogs.dialog.contentItem.activeFocus, "the field has the keyboard")
        return dialogs.dialog
    }

    function answer(keys) {
        typeKeys(keys)
        mouseClick(dialogs.dialog.standardButton(T.Dialog.Yes))
        tryVerify(() => dialogs.dialog === null && dialogs.pendingCount === 0)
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
        const field = openDialog(panel, data.button).contentItem

        typeKeys(data.bad)
        tryVerify(() => field.errorState, 5000, "the field turns to its error state")
        verify(lineOf(field, data.error), "the field's error line reads " + data.error)
        typeKeys(data.good)
        tryVerify(() => !field.errorState, 5000, "good input clears the error")
        mouseClick(dialogs.dialog.standardButton(T.Dialog.Yes))
        tryVerify(() => dialogs.dialog === null && dialogs.pendingCount === 0)
        compare(device[data.property], data.value)
    }

    // A camera's id is its place in its device: the dialog moves it there, and refuses an id out
    // of the range, a place another camera has and 0, which is no place, saying why and which id
    // the camera keeps; the camera stays. Its own id changes nothing.
    function test_cameraIdMovesTheCamera() {
        const device = createTemporaryObject(deviceComponent, test)
        const camera = device.cameras.append({})
        device.cameras.append({})
        const panel = createTemporaryObject(cameraPanelComponent, test, { object: camera, expanded: true })
        const dialog = openDialog(panel, "cameraId")
        compare([dialog.title, dialog.textTitle, dialog.helperText], ["Enter Camera Id", "Camera Id", "Between 0 and 254"])
        compare(dialog.text, "1", "the id it has, selected")
        answer("255")
        const refusals = [["0", "Fail to set camera id 0: 0 is no camera id. Camera 1 keeps camera id 1"],
                          ["2", "Fail to set camera id 2: it is taken by Camera 2. Camera 1 keeps camera id 1"]]
        for (const [typed, message] of refusals) {
            openDialog(panel, "cameraId")
            answer(typed)
        }
        openDialog(panel, "cameraId")
        answer("")
        compare(snackbars.messages, ["255 isn't between 0 and 254"].concat(refusals.map(refusal => refusal[1])))
        compare(camera.cameraId, 1)

        openDialog(panel, "cameraId")
        answer("7")
        compare(camera.cameraId, 7)
        compare(device.cameras.get(7), camera)
        compare(device.cameras.count, 2)
        compare(findChild(panel, "cameraId").text, "cameraId : 7")
        compare(snackbars.messages.length, 3, "no message for an id taken")
    }
}
