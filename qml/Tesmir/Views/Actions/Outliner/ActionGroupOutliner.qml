import QtQuick 2.15
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores

// The selected group's switch and name.
Column {
    id: root

    property QtObject actionGroup: null

    PF.SwitchPropertyField {
        objectName: "groupEnabled"
        width: root.width
        text: qsTr("Enable ActionGroup")
        caption: value ? qsTr("ActionGroup is Active") : qsTr("ActionGroup is Inactive")
        value: !!root.actionGroup && root.actionGroup.enabled
        onValueAccepted: Actions.Creator.setActionGroupEnabled(root.actionGroup.path, value)
    }
    PF.StringPropertyField {
        objectName: "groupName"
        width: root.width
        labelText: qsTr("Name")
        maximumLength: Stores.Station.maximumNameLength
        value: root.actionGroup ? root.actionGroup.name : ""
        onValueAccepted: Actions.Creator.setActionGroupName(root.actionGroup.path, value)
    }
}
