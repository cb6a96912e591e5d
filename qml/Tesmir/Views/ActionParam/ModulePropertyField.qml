import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF

// A Module parameter: the uid of a module of the show, 0 for none.
Loader {
    id: root

    property Tesmir.ActionParam actionParam

    active: !!actionParam
    sourceComponent: PF.ModulePropertyField {
        enabled: root.actionParam.enabled
        labelText: root.actionParam.humanName
        value: Number(root.actionParam.value) || 0
        onValueAccepted: Actions.Creator.setActionParamValue(root.actionParam.path, value)
    }
}
