import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// The script list in a card, with "Create Script" under it: the new script becomes the edited one.
TC.FlatCard {
    id: root

    property QtObject scriptRef: null
    // The uids present when a script was asked for; null while none is awaited.
    property var _uidsBefore: null

    padding: 0

    function createScript() {
        const scripts = Stores.Show.actionScripts
        const uids = {}
        for (let row = 0; row < scripts.count; ++row)
            uids[scripts.getAtModelId(row).uid] = true
        _uidsBefore = uids
        Actions.Creator.actionScriptListAppend(scripts.path, { name: "new script", category: "User" })
        _selectCreated()
    }

    // The created script arrives at once where this station has authority, later elsewhere.
    function _selectCreated() {
        if (!_uidsBefore)
            return
        const scripts = Stores.Show.actionScripts
        for (let row = 0; row < scripts.count; ++row) {
            const script = scripts.getAtModelId(row)
            if (!_uidsBefore[script.uid]) {
                _uidsBefore = null
                if (scriptRef)
                    scriptRef.setActionScript(script)
                return
            }
        }
    }

    Connections {
        target: Stores.Show.actionScripts
        function onObjectInserted() { root._selectCreated() }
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
