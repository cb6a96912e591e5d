import QtQuick 2.15
import Corvalite 1.0 as C

// Stands in for the dialog and message services: it records every request, and a dialog made
// from a component is made and opened here.
Item {
    id: services

    property var requests: []
    property var messages: []
    property QtObject lastDialog: null

    function record(kind, settings) { requests = requests.concat([{ kind: kind, settings: settings }]) }
    function showDialog(settings) { record("dialog", settings) }
    function showTextFieldDialog(settings) { record("text", settings) }
    function showOpenFileDialog(settings) { record("open", settings) }
    function showSaveFileDialog(settings) { record("save", settings) }
    function showFolderDialog(settings) { record("folder", settings) }
    function openFromComponent(component) {
        record("component", null)
        lastDialog = component.createObject(services)
        lastDialog.open()
    }
    function show(config) { messages = messages.concat([config.text]) }

    // The last request; fails the case when it is not of that kind.
    function last(kind) {
        const request = requests[requests.length - 1]
        if (!request || request.kind !== kind)
            throw new Error("expected a request " + kind + ", got " + JSON.stringify(requests.map(r => r.kind)))
        return request.settings
    }

    function install() {
        requests = []
        messages = []
        C.DialogManager.dialogLoader = services
        C.SnackbarManager.snackBarLoader = services
    }

    function uninstall() {
        C.DialogManager.dialogLoader = null
        C.SnackbarManager.snackBarLoader = null
        if (lastDialog)
            lastDialog.destroy()
        lastDialog = null
    }
}
