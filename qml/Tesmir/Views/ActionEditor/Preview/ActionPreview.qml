import QtQuick 2.15
import Tesmir.Controls 1.0 as TC
import Tesmir.Views.ActionParam 1.0 as ActionParam

// The parameters of the script's live test, each in its editor.
TC.NavigationListView {
    property QtObject debugAction: null

    objectName: "preview"
    model: debugAction ? debugAction.params : null
    clip: true
    delegate: ActionParam.ParamDelegateChooser {}
}
