import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Actions.Model 1.0 as Model
import Tesmir.Views.Areas 1.0 as Areas

// The action groups and actions of an area: arrange, duplicate, delete and configure them.
// Editing is offered in admin mode only, as the controller allows it.
Areas.View {
    id: view

    readonly property QtObject actionView: area ? area.actionView : null
    readonly property bool admin: !!Stores.Show.show && Stores.Show.show.admin
    readonly property QtObject actionGroup: selection.actionGroup
    readonly property QtObject action: selection.ref

    // The new copy comes last in its list.
    function duplicate() {
        if (action) {
            const actions = actionGroup.actions
            Actions.Creator.actionListDuplicateAction(actions.path, action.uid)
            const copy = actions.getAtModelId(actions.count - 1)
            if (copy)
                selection.setAction(copy.uid)
        } else if (actionGroup) {
            const groups = Stores.Show.actionGroups
            Actions.Creator.actionGroupListDuplicateActionGroup(groups.path, actionGroup.uid)
            const copy = groups.getAtModelId(groups.count - 1)
            if (copy)
                selection.setActionGroup(copy.uid)
        }
    }

    function erase() {
        if (action)
            Actions.Creator.actionListErase(actionGroup.actions.path, action.uid)
        else if (actionGroup)
            Actions.Creator.actionGroupListErase(Stores.Show.actionGroups.path, actionGroup.uid)
    }

    header: Item {
        implicitHeight: C.Style.toolbar.implicitHeight

        C.LabelHeadline6 {
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: C.Style.smallSpacing
            elide: Text.ElideRight
            text: qsTr("Actions")
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter

            TC.ActionButton {
                objectName: "duplicateButton"
                icon.source: C.Icons.contentDuplicate
                enabled: view.admin && !!view.actionGroup
                T.ToolTip.text: qsTr("Duplicate action")
                onClicked: view.duplicate()
            }
            TC.ActionButton {
                objectName: "deleteButton"
                icon.source: C.Icons.trashCanOutline
                visible: !!view.actionGroup
                enabled: view.admin
                onClicked: view.erase()
            }
        }
    }

    Model.ActionReference {
        id: selection
        actionView: view.actionView
    }

    ActionView {
        objectName: "actionView"
        anchors.fill: parent
        actionView: view.actionView
        selection: selection
        admin: view.admin
    }
}
