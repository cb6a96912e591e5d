import QuickFlux 1.1 as Flux
import Tesmir.Actions 1.0 as Actions

// What every action of the window passes before the stores: the dialogs first, then the export
// dialog.
Flux.MiddlewareList {
    applyTarget: Actions.Creator

    Dialog {}
    ExportDialog {}
}
