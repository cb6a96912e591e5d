import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF

// An Int parameter: shown without decimals; a typed number is sent as typed, a drag stays within
// the parameter's range.
Loader {
    id: root

    property Tesmir.ActionParam actionParam

    active: !!actionParam
    sourceComponent: PF.NumberPropertyField {
        enabled: root.actionParam.enabled
        labelText: root.actionParam.humanName
        decimalCount: 0
        from: root.actionParam.from
        to: root.actionParam.to
        value: Number(root.actionParam.value) || 0
        onValueAccepted: Actions.Creator.setActionParamValue(root.actionParam.path, value)
    }
}
