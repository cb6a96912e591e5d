import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.ActionParam 1.0 as ActionParam

// The selected action's switch, name, description and parameters.
Column {
    id: root

    property QtObject action: null

    PF.SwitchPropertyField {
        objectName: "actionEnabled"
        width: root.width
        text: qsTr("Enable Action")
        caption: value ? qsTr("Action is Active") : qsTr("Action is Inactive")
        value: !!root.action && root.action.enabled
        onValueAccepted: Actions.Creator.setActionEnabled(root.action.path, value)
    }
    PF.StringPropertyField {
        objectName: "actionName"
        width: root.width
        labelText: qsTr("Name")
        maximumLength: Stores.Station.maximumNameLength
        value: root.action ? root.action.name : ""
        onValueAccepted: Actions.Creator.setActionName(root.action.path, value)
    }
    PF.StringPropertyField {
        objectName: "actionDescription"
        width: root.width
        labelText: qsTr("Description")
        value: root.action ? root.action.description : ""
        onValueAccepted: Actions.Creator.setActionDescription(root.action.path, value)
    }
    C.LabelSubtitle1 {
        text: qsTr("Parameters")
        leftPadding: C.Style.largeSpacing
        topPadding: C.Style.smallSpacing
    }
    Repeater {
        objectName: "params"
        model: root.action ? root.action.params : null
        delegate: ActionParam.ParamDelegateChooser {}
    }
}
