import QtQml 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Model 1.0 as Model
import Tesmir.Stores 1.0 as Stores

// The group and action an action view shows: the page's selection without a view state or while
// the view state links to it and a page is shown, else the view state's own. The action is
// looked up in the selected group.
Tesmir.ActionReference {
    id: root

    // The area's Tesmir.ActionView, or none.
    property QtObject actionView: null
    readonly property Model.UserPageViewReference userPageRef: Model.UserPageViewReference {}
    readonly property QtObject userPage: userPageRef.ref
    readonly property bool linked: !actionView || (actionView.useGlobalActionUid && !!userPage)
    readonly property int actionGroupUid: linked ? (userPage ? userPage.actionGroupUid : 0) : actionView.actionGroupUid
    readonly property int actionUid: linked ? (userPage ? userPage.actionUid : 0) : actionView.actionUid
    readonly property QtObject actionGroup: groupRef.ref
    readonly property Tesmir.ActionGroupReference groupRef: Tesmir.ActionGroupReference {
        list: Stores.Show.actionGroups
        uid: root.actionGroupUid
    }

    list: actionGroup ? actionGroup.actions : null
    uid: actionUid

    function setActionGroup(uid) {
        if (linked) {
            if (userPage)
                Actions.Creator.setUserPageActionGroupUid(userPage.path, uid)
        } else {
            Actions.Creator.setActionViewActionGroupUid(actionView.path, uid)
        }
    }

    function setAction(uid) {
        if (linked) {
            if (userPage)
                Actions.Creator.setUserPageActionUid(userPage.path, uid)
        } else {
            Actions.Creator.setActionViewActionUid(actionView.path, uid)
        }
    }
}
