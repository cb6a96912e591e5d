import QtQml 2.15
import QuickFlux 1.1 as Flux
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions

// Asks where to export the action areas; the export itself is a new action.
Flux.Middleware {
    id: root
    filterFunctionEnabled: true

    function showDialogExportActionAreas(message) {
        C.DialogManager.showSaveFileDialog({
            context: root,
            title: qsTr("Export Areas"),
            nameFilters: [qsTr("Json file") + " (*.json)"],
            onAccepted: file => Actions.Creator.exportActionAreasJson(message.path, file)
        })
    }
}
