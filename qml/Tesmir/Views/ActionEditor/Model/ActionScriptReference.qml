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

    function setActionScript(script) {
        if (!actionEditorView || !script)
            return
        if (linked)
            Actions.Creator.setUserPageActionScriptUid(userPage.path, script.uid)
        else
            Actions.Creator.setActionEditorViewActionScriptUid(actionEditorView.path, script.uid)
    }
}
