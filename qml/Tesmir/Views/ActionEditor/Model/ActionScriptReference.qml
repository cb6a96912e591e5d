import QtQml 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Model 1.0 as Model
import Tesmir.Stores 1.0 as Stores

// The script a script editor edits: the page's selection while the view state links to it
// ("Link Selected") and a page is shown, else the view state's own; none without a view state.
Tesmir.ActionScriptReference {
    id: root

    // The area's Tesmir.ActionEditorView.
    property QtObject actionEditorView: null
    readonly property Model.UserPageViewReference userPageRef: Model.UserPageViewReference {}
    readonly property QtObject userPage: userPageRef.ref
    readonly property bool linked: !!actionEditorView && actionEditorView.useGlobalActionScriptUid && !!userPage

    list: Stores.Show.actionScripts
    uid: !actionEditorView ? 0 : linked ? userPage.actionScriptUid : actionEditorView.actionScriptUid

    // The edit of whichever holds the choice: the controller slot that takes `path` and a uid.
    function selection() {
        if (!actionEditorView)
            return { slot: "", path: null }
        return linked ? { slot: "setUserPageActionScriptUid", path: userPage.path }
                      : { slot: "setActionEditorViewActionScriptUid", path: actionEditorView.path }
    }

    function setActionScript(script) {
        const pick = selection()
        if (pick.slot && script)
            Actions.Creator[pick.slot](pick.path, script.uid)
    }
}
