import QtQuick 2.15
import QtQuick.Controls 2.15 as Q
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores

// Creates the application-wide menu actions and hands them to AppActions. Each only dispatches;
// the switches show the state they toggle, which a refused edit leaves as it was.
Item {
    id: root

    readonly property bool admin: Tesmir.Show.admin

    Q.Action {
        id: openEmpty
        text: qsTr("New Show")
        icon.source: C.Icons.filePlus
        shortcut: StandardKey.New
        enabled: root.admin
        onTriggered: Creator.showDialogNewShow()
    }
    Q.Action {
        id: save
        text: qsTr("Save Show")
        icon.source: C.Icons.contentSave
        shortcut: StandardKey.Save
        onTriggered: Creator.saveShow()
    }
    Q.Action {
        id: saveAs
        text: qsTr("Save As ...")
        icon.source: C.Icons.contentSaveEdit
        shortcut: StandardKey.SaveAs
        enabled: root.admin
        onTriggered: Creator.showDialogSaveShow()
    }
    Q.Action {
        id: open
        text: qsTr("Load Show")
        icon.source: C.Icons.file
        shortcut: StandardKey.Open
        enabled: root.admin
        onTriggered: Creator.showDialogOpenShow()
    }
    Q.Action {
        id: undo
        text: qsTr("Undo Action")
        icon.source: C.Icons.undo
        shortcut: StandardKey.Undo
        enabled: Stores.Show.canUndo && root.admin
        onTriggered: Creator.undo()
    }
    Q.Action {
        id: redo
        text: qsTr("Redo Action")
        icon.source: C.Icons.redo
        shortcut: StandardKey.Redo
        enabled: Stores.Show.canRedo && root.admin
        onTriggered: Creator.redo()
    }
    Q.Action {
        id: importScriptsFromFiles
        text: qsTr("Import Script(s) From File(s)")
        icon.source: C.Icons.import_
        enabled: root.admin
        onTriggered: Creator.showDialogImportScriptsFromFiles()
    }
    Q.Action {
        id: outputEnabled
        text: qsTr("Output Enabled")
        icon.source: C.Icons.monitor
        checkable: true
        checked: Tesmir.Show.enabled
        onTriggered: {
            const state = checked
            checked = Qt.binding(() => Tesmir.Show.enabled)
            console.log("set output enabled to " + state)
            Creator.setShowEnabled(Tesmir.Show.path, state)
        }
    }
    // Admin mode is an edit like the others: one undo step, applied only with authority.
    Q.Action {
        id: adminEnabled
        text: qsTr("Admin Mode")
        icon.source: C.Icons.accountSupervisor
        checkable: true
        checked: root.admin
        onTriggered: {
            const state = checked
            checked = Qt.binding(() => root.admin)
            console.log("set admin mode to " + state)
            Creator.setShowAdmin(Tesmir.Show.path, state)
        }
    }
    Q.Action {
        id: devModeEnabled
        text: qsTr("Dev Mode (beta)")
        icon.source: C.Icons.developerBoard
        checkable: true
        checked: Stores.Application.devMode
        onTriggered: {
            const state = checked
            checked = Qt.binding(() => Stores.Application.devMode)
            console.log("set dev mode to " + state)
            Creator.setDevMode(state)
        }
    }

    Component.onCompleted: {
        AppActions.openEmpty = openEmpty
        AppActions.save = save
        AppActions.saveAs = saveAs
        AppActions.open = open
        AppActions.undo = undo
        AppActions.redo = redo
        AppActions.importScriptsFromFiles = importScriptsFromFiles
        AppActions.outputEnabled = outputEnabled
        AppActions.adminEnabled = adminEnabled
        AppActions.devModeEnabled = devModeEnabled
    }
}
