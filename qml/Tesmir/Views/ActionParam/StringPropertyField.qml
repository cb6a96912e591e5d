import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF

// A String parameter. A secret (the console's "userPassword") is typed into a masked field and
// never shown in clear.
Loader {
    id: root

    property Tesmir.ActionParam actionParam
    readonly property bool masked: !!actionParam && (actionParam.secret || actionParam.name === "userPassword")

    active: !!actionParam
    sourceComponent: PF.StringPropertyField {
        enabled: root.actionParam.enabled
        labelText: root.actionParam.humanName
        value: root.actionParam.value !== undefined ? String(root.actionParam.value) : ""
        echoMode: root.masked ? TextInput.Password : TextInput.Normal
        inputMethodHints: root.masked ? Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                      : Qt.ImhNone
        onValueAccepted: Actions.Creator.setActionParamValue(root.actionParam.path, value)
    }
}
