import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF

// A Trigger parameter: every click fires it once.
Loader {
    id: root

    property Tesmir.ActionParam actionParam

    active: !!actionParam
    sourceComponent: actionParam ? triggerField : null

    Component {
        id: triggerField
        PF.TriggerPropertyField {
            enabled: root.actionParam.enabled
            text: root.actionParam.humanName
            caption: root.actionParam.description
            onValueAccepted: Actions.Creator.actionParamTrigger(root.actionParam.path)
        }
    }
}
