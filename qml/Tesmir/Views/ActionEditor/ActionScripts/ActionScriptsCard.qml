import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// The script list in a card, with "Create Script" under it: the new script becomes the edited one.
TC.FlatCard {
    id: root

    property QtObject scriptRef: null

    padding: 0

    // A script at the smallest free uid, as an append gives it, edited from then on: one undo step.
    function createScript() {
        const pick = scriptRef ? scriptRef.selection() : { slot: "", path: null }
        Actions.Creator.createListItem(Stores.Show.actionScripts.path, Tesmir.ShowUserController.SmallestFreeUid,
            { name: "new script", category: "User" }, pick.slot, pick.path)
    }

    contentItem: Item {
        ActionScriptList {
            objectName: "actionScriptList"
            anchors.top: parent.top
            anchors.bottom: footer.top
            width: parent.width
            scriptRef: root.scriptRef
        }
        TC.FlatCardFooter {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width

            C.FlatButton {
                objectName: "createScriptButton"
                anchors.centerIn: parent
                text: qsTr("Create Script")
                icon.source: C.Icons.plusCircle
                onClicked: root.createScript()
            }
        }
    }
}
