import QtQuick 2.15
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// The creation dialog of modules: a new module of the chosen kind joins the end of the show's
// list, unselected; the module runtime starts it.
TC.SwipeViewDialog {
    id: dialog

    readonly property alias view: view

    objectName: "createModuleDialog"
    onClosed: view.resetState()

    CreateModuleView {
        id: view
        onAccepted: (name, uid, builtIn) => {
            Actions.Creator.moduleListAppend(Stores.Show.modules.path,
                                             { name: name, pluginUid: uid, pluginBuiltIn: builtIn })
            dialog.accept()
        }
        onRejected: dialog.reject()
    }
}
