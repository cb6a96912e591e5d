import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF

// A Vector3D parameter: an axis edit sends the whole vector.
Loader {
    id: root

    property Tesmir.ActionParam actionParam

    active: !!actionParam
    sourceComponent: PF.Vector3DPropertyField {
        enabled: root.actionParam.enabled
        labelText: root.actionParam.humanName
        value: root.actionParam.value !== undefined ? root.actionParam.value : Qt.vector3d(0, 0, 0)
        onValueAccepted: Actions.Creator.setActionParamValue(root.actionParam.path, value)
    }
}
