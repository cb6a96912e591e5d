import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex
import Lumivex.Icons 1.0 as Icons
import Lumivex.Recorder 1.0 as Recorder
import "../qml" as Shared

// The device recorder's panel over a live recorder of a device whose two cameras are fed frames
// by hand: the record file it writes, the PNG snapshots, and the file-name formats it refuses.
TestCase {
    id: test
    name: "Recorder"
    when: windowShown
    width: 400
    height: 400
    visible: true

    readonly property real start: 1700000000000

    Shared.Services { id: services }

    Component { id: deviceComponent; Lumivex.Device {} }
    Component { id: recorderComponent; Lumivex.DeviceRecorder {} }
    Component { id: controlComponent; Recorder.Control { width: 300 } }
    Component { id: buttonComponent; Recorder.Button {} }
    Component { id: spyComponent; SignalSpy {} }

    function init() { services.install() }
    function cleanup() { services.uninstall() }

    // A device of a master camera 1 and a camera 2, its recorder writing into a new folder, and
    // the panel over the recorder.
    function makePanel() {
        const device = createTemporaryObject(deviceComponent, test)
        rig.describeDevice(device, "bench")
        const cameras = [device.cameras.append({}), device.cameras.append({})]
        rig.describeCamera(cameras[0], "left", 4, 2, true)
        rig.describeCamera(cameras[1], "right", 4, 2, false)
        const recorder = createTemporaryObject(recorderComponent, test, { device: device })
        const control = createTemporaryObject(controlComponent, test, { recorder: recorder })
        settle(control)
        return { cameras: cameras, recorder: recorder, control: control, folder: rig.newFolder() }
    }

    // Clicks land once the panel is laid out and its record button has grown to its size.
    function settle(control) {
        const button = part(control, "recordButton")
        const label = part(control, "recordLabel")
        tryVerify(() => button.scale === 1 && button.y >= label.y + label.height, 5000, "the panel settles")
    }

    function part(control, name) {
        const found = findChild(control, name)
        verify(found, name)
        return found
    }

    // One frame of each camera at `at`, the master's last, so that both make one device frame.
    function feed(panel, at) {
        rig.showFrame(panel.cameras[1], 20, at)
        rig.showFrame(panel.cameras[0], 10, at)
    }

    function lastMessage() { return services.messages[services.messages.length - 1] }

    function choose(panel) {
        mouseClick(part(panel.control, "destinationButton"))
        const choice = services.last("folder")
        compare(choice.title, "Choose a record folder")
        choice.onAccepted(panel.folder)
        compare(panel.recorder.destination, panel.folder)
        compare(part(panel.control, "destinationButton").text, panel.folder)
    }

    function test_buttonNeedsARecorderWithAFolder() {
        const button = createTemporaryObject(buttonComponent, test)
        verify(!button.enabled, "no recorder")
        const recorder = createTemporaryObject(recorderComponent, test)
        button.recorder = recorder
        verify(!button.enabled, "no folder")
        recorder.destination = rig.newFolder()
        verify(button.enabled)
    }

    // Whole device frames, then single camera frames once the switch is off, all in one file.
    function test_recordsTheDeviceUntilStopped() {
        const panel = makePanel()
        verify(panel.recorder.destination !== "", "the documents folder at first")
        choose(panel)
        const button = part(panel.control, "recordButton")
        const label = part(panel.control, "recordLabel")
        compare(button.icon.source, Icons.Manager.record)
        verify(!label.enabled)

        mouseClick(button)
        verify(panel.recorder.isRecording)
        compare(lastMessage(), "Start Record in " + panel.recorder.fileName)
        verify(panel.recorder.fileName.endsWith(".lumivex"))
        compare(button.icon.source, Icons.Manager.stop)
        compare(button.backgroundColor, C.Style.buttonTextColor)
        verify(!part(panel.control, "modeButton").enabled, "no photo mode while recording")

        feed(panel, start)
        feed(panel, start + 40)
        compare(panel.recorder.duration, 40)
        verify(label.enabled)
        compare(label.text, "00:00.040 - " + C.DataFormat.formatBytes(panel.recorder.fileSize))

        const frames = part(panel.control, "synchronizedButton")
        verify(frames.highlighted)
        mouseClick(frames)
        verify(!panel.recorder.synchronizedFrames)
        compare(frames.icon.source, C.Icons.syncOff)
        feed(panel, start + 80)

        mouseClick(button)
        verify(!panel.recorder.isRecording)
        compare(lastMessage(), "Stop Lumivex Record")
        compare(rig.files(panel.folder), [panel.recorder.fileName])
        const record = rig.readRecord(panel.recorder.fullPath)
        compare(record.devices, ["bench"])
        compare(record.frames, [1, 2, 1, 2, 2, 1], "two device frames, then each camera's own")
    }

    function test_photoModeSavesEveryCamera() {
        const panel = makePanel()
        choose(panel)
        mouseClick(part(panel.control, "modeButton"))
        verify(panel.control.photo)
        verify(!part(panel.control, "synchronizedButton").enabled, "whole frames only matter to a record")
        const button = part(panel.control, "recordButton")
        compare(button.icon.source, "")
        compare(button.backgroundColor, C.Style.accentColor)

        mouseClick(button)
        compare(lastMessage(), "Fail to Snapshot", "the device has no frame yet")

        feed(panel, start)
        mouseClick(button)
        compare(lastMessage(), "Photo" + panel.recorder.fileName)
        const dialog = services.lastDialog
        compare(dialog.objectName, "snapshotProgressDialog")
        tryVerify(() => !dialog.visible, 5000, "the dialog closes when the images are written")
        compare(dialog.text, "2/2")
        verify(!panel.recorder.isRecording)
        const name = Qt.formatDateTime(new Date(start), "yyyy-MM-ddThh-mm-ss")
        compare(rig.files(panel.folder), [name + "/1.png", name + "/2.png"])
    }

    function test_refusesAFormatNamingMoreThanAFile_data() {
        return [
            { tag: "folder", format: "yyyy/MM" },
            { tag: "parent", format: "'..'" },
            { tag: "backslash", format: "hh\\mm" },
            { tag: "empty", format: "" },
        ]
    }

    function test_refusesAFormatNamingMoreThanAFile(data) {
        const panel = makePanel()
        choose(panel)
        panel.recorder.fileNameFormat = data.format
        const errors = createTemporaryObject(spyComponent, test, { target: panel.recorder, signalName: "error" })
        mouseClick(part(panel.control, "recordButton"))
        compare(lastMessage(), "The file name format \"" + data.format
            + "\" must give one file name, without \"/\", \"\\\" or \"..\"")
        verify(!panel.recorder.isRecording)
        compare(errors.count, 0, "the recorder was not asked")
        compare(rig.files(panel.folder), [])

        panel.recorder.fileNameFormat = "'take'-hh.mm"
        mouseClick(part(panel.control, "recordButton"))
        verify(panel.recorder.isRecording, "dots inside a name are fine")
        verify(panel.recorder.fileName.startsWith("take-"))
        panel.recorder.stop()
    }
}
