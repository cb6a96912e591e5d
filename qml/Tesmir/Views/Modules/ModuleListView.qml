import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Modules.Model 1.0 as Model

// The show's modules with their live state; a click selects one, as the view state says where.
TC.NavigationListView {
    id: root

    property QtObject modules: Stores.Show.modules
    property QtObject moduleView: null
    property bool admin: false
    // Hidden while the view shows its empty-state message in its place.
    property bool createModuleVisible: true

    model: modules
    currentIndex: selection.modelId
    clip: true

    Model.ModuleReference {
        id: selection
        moduleView: root.moduleView
    }

    // The model's roles as context properties, not required ones: a delegate made in the
    // background while a module's live state changes would have its required role written before
    // it is complete, which Qt reports as a broken binding.
    delegate: Item {
        id: entry

        readonly property QtObject module_: qtObject

        width: ListView.view.width
        height: row.height

        ModuleItemDelegate {
            id: row
            objectName: "moduleRow"
            width: entry.width
            module_: entry.module_
            highlighted: index === root.currentIndex
            onClicked: selection.setModule(module_)
        }
        TC.ItemDelegateSideSelectorIndicator {
            target: row
            x: row.width - width / 2
        }
    }

    footer: Item {
        width: ListView.view.width
        height: createButton.visible ? createButton.implicitHeight : 0

        C.FlatButton {
            id: createButton
            objectName: "createModuleButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.createModuleVisible
            enabled: root.admin
            text: qsTr("Create Module")
            icon.source: C.Icons.plusCircle
            onClicked: Actions.Creator.showDialogCreateModule(Tesmir.View.screenUid)
        }
    }
}
