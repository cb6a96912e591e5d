import QtQml 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Model 1.0 as TM
import Tesmir.Stores 1.0 as Stores

// The action area an area view shows: the selection of the page the view stands on, unless the
// view's state keeps one of its own. Choosing another is an edit of whichever holds it.
Tesmir.ActionAreaReference {
    id: root

    // The area's view state (an ActionAreaView), or none.
    property QtObject actionAreaView: null
    readonly property QtObject page: _page.ref
    readonly property bool followsPage: !actionAreaView || (actionAreaView.useGlobalActionAreaUid && !!page)

    property QtObject _page: TM.UserPageViewReference {}

    list: Stores.Show.actionAreas
    uid: followsPage ? (page ? page.actionAreaUid : 0) : actionAreaView.actionAreaUid

    // The edit of whichever holds the choice: the controller slot that takes `path` and a uid.
    function selection() {
        if (actionAreaView && !actionAreaView.useGlobalActionAreaUid)
            return { slot: "setActionAreaViewActionAreaUid", path: actionAreaView.path }
        return page ? { slot: "setUserPageActionAreaUid", path: page.path } : { slot: "", path: null }
    }

    function setActionArea(actionArea) {
        const pick = selection()
        if (pick.slot)
            Actions.Creator[pick.slot](pick.path, actionArea ? actionArea.uid : 0)
    }
}
