import QtQuick 2.15
import QtTest 1.2
import Lumivex 1.0 as Lumivex
import Lumivex.Player 1.0 as LP
import "../qml" as Shared

// The player panel's export of an older record to PNG files: the progress it shows until the
// export ends, the files it leaves, and the file-name formats it refuses.
TestCase {
    id: test
    name: "Export"
    when: windowShown
    width: 400
    height: 600
    visible: true

    Shared.Services { id: services }

    Component { id: deviceComponent; Lumivex.Device {} }
    Component { id: playerComponent; Lumivex.Player {} }
    Component { id: controlComponent; LP.Control { width: 360 } }

    function init() { services.install() }
    function cleanup() { services.uninstall() }

    // The panel over a player of an older record of cameras 1 and 2, with the export dialog open.
    function openExport() {
        const source = rig.writeOlderRecord()
        verify(source !== "")
        const device = createTemporaryObject(deviceComponent, test)
        device.cameras.append({})
        device.cameras.append({})
        const player = createTemporaryObject(playerComponent, test, { source: source })
        const control = createTemporaryObject(controlComponent, test, { player: player, device: device })
        mouseClick(findChild(control, "advancedMenuButton"))
        const menu = findChild(control, "advancedMenu")
        tryVerify(() => menu.opened)
        findChild(menu, "exportToPng").triggered()
        menu.close()
        const dialog = services.lastDialog
        compare(dialog.objectName, "exportDialog")
        return { control: control, dialog: dialog, folder: source.substring(0, source.lastIndexOf("/")) }
    }

    function pngs(folder) { return rig.files(folder).filter(path => path.endsWith(".png")) }

    function test_exportShowsItsProgressUntilTheEnd() {
        const opened = openExport()
        opened.dialog.accept()
        const progress = services.lastDialog
        compare(progress.objectName, "exportProgressDialog")
        tryVerify(() => !progress.visible, 10000, "the dialog closes when the export ends")
        verify(!opened.control.recorder.isRecording)
        compare(progress.text2, "100.00%")
        const files = pngs(opened.folder)
        compare(files.length, 22, "11 entries of 2 cameras")
        compare(files.filter(path => path.indexOf("_V_L/src/") > 0).length, 11, "the left camera's folder")
        compare(files.filter(path => path.indexOf("_V_R/src/") > 0).length, 11, "the right camera's folder")
    }

    function test_refusesAFormatNamingMoreThanAFolder() {
        const opened = openExport()
        opened.control.recorder.fileNameFormat = "yyyy/MM/dd"
        opened.dialog.accept()
        compare(services.messages, ["The file name format \"yyyy/MM/dd\" must give one file name, without \"/\", \"\\\" or \"..\""])
        compare(services.lastDialog, opened.dialog, "no progress")
        verify(!opened.control.recorder.isRecording)
        compare(pngs(opened.folder), [])
    }
}
