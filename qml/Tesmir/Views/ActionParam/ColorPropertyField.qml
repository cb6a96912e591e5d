import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF

// A Color parameter; a translucent colour keeps its alpha.
Loader {
    id: root

    property Tesmir.ActionParam actionParam

    active: !!actionParam
    sourceComponent: PF.ColorPropertyField {
        enabled: root.actionParam.enabled
        labelText: root.actionParam.humanName
        value: root.actionParam.value !== undefined ? root.actionParam.value : "transparent"
        onValueAccepted: Actions.Creator.setActionParamValue(root.actionParam.path, value)
    }
}
