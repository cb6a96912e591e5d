import QtQuick 2.15
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores

// The script's name, category and description.
Flickable {
    id: root

    property QtObject actionScript: null

    contentHeight: fields.height
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: fields
        width: root.width
        enabled: !!root.actionScript

        PF.StringPropertyField {
            objectName: "scriptName"
            width: parent.width
            labelText: qsTr("Name")
            maximumLength: Stores.Station.maximumNameLength
            value: root.actionScript ? root.actionScript.name : ""
            onValueAccepted: Actions.Creator.setActionScriptName(root.actionScript.path, value)
        }
        PF.StringPropertyField {
            objectName: "scriptCategory"
            width: parent.width
            labelText: qsTr("Category")
            value: root.actionScript ? root.actionScript.category : ""
            onValueAccepted: Actions.Creator.setActionScriptCategory(root.actionScript.path, value)
        }
        PF.StringPropertyField {
            objectName: "scriptDescription"
            width: parent.width
            labelText: qsTr("Description")
            value: root.actionScript ? root.actionScript.description : ""
            onValueAccepted: Actions.Creator.setActionScriptDescription(root.actionScript.path, value)
        }
    }
}
