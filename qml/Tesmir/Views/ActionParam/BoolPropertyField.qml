import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF

// A Bool parameter: a switch while the parameter asks for one, a check box otherwise.
Loader {
    id: root

    property Tesmir.ActionParam actionParam

    active: !!actionParam
    sourceComponent: actionParam && actionParam.useSwitch ? switchField : checkField

    Component {
        id: switchField
        PF.SwitchPropertyField {
            enabled: root.actionParam.enabled
            text: root.actionParam.humanName
            caption: root.actionParam.description
            value: root.actionParam.value === true
            onValueAccepted: Actions.Creator.setActionParamValue(root.actionParam.path, value)
        }
    }
    Component {
        id: checkField
        PF.CheckPropertyField {
            enabled: root.actionParam.enabled
            text: root.actionParam.humanName
            caption: root.actionParam.description
            value: root.actionParam.value === true
            onValueAccepted: Actions.Creator.setActionParamValue(root.actionParam.path, value)
        }
    }
}
