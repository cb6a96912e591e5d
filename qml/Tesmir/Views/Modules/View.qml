import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Areas 1.0 as Areas
import Tesmir.Views.Modules.Model 1.0 as Model

// The show's modules in an area: create, select, configure and delete them, and watch their
// state. Editing is offered in admin mode only, as the controller allows it.
Areas.View {
    id: view

    readonly property QtObject moduleView: area ? area.moduleView : null
    readonly property QtObject module: selection.ref
    readonly property bool admin: !!Stores.Show.show && Stores.Show.show.admin

    header: Item {
        implicitHeight: C.Style.toolbar.implicitHeight

        C.LabelHeadline6 {
            anchors.left: parent.left
            anchors.right: deleteButton.left
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: C.Style.smallSpacing
            elide: Text.ElideRight
            text: "Modules"
        }
        TC.ActionButton {
            id: deleteButton
            objectName: "deleteModuleButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon.source: C.Icons.trashCanOutline
            visible: !!view.module
            enabled: view.admin
            onClicked: Actions.Creator.moduleListErase(Stores.Show.modules.path, view.module.uid)
        }
    }

    Model.ModuleReference {
        id: selection
        moduleView: view.moduleView
    }

    ModuleView {
        objectName: "moduleView"
        anchors.fill: parent
        anchors.topMargin: C.Style.smallSpacing
        anchors.bottomMargin: C.Style.smallSpacing
        module: view.module
        moduleView: view.moduleView
    }
}
