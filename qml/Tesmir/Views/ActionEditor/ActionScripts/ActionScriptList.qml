import QtQuick 2.15
import Tesmir.Views.ActionScript 1.0 as ActionScript

// The show's scripts in a script editor: the edited one is current, a click edits another.
ActionScript.ActionScriptListView {
    id: root

    // The editor's ActionScriptReference (Tesmir.Views.ActionEditor.Model).
    property QtObject scriptRef: null

    currentScriptUid: scriptRef ? scriptRef.uid : 0
    onActionScriptClicked: function(actionScript) {
        if (scriptRef)
            scriptRef.setActionScript(actionScript)
    }
}
