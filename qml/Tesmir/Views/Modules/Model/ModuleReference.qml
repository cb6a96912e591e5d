import QtQml 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Model 1.0 as Model
import Tesmir.Stores 1.0 as Stores

// The module a module view shows: the page's selection without a view state, or while the view
// state uses it and a page is shown (one selection for every module view of the page); else the
// view state's own. None without either.
Tesmir.ModuleReference {
    id: root

    // The area's Tesmir.ModuleView, or none.
    property QtObject moduleView: null
    readonly property Model.UserPageViewReference userPageRef: Model.UserPageViewReference {}
    readonly property QtObject userPage: userPageRef.ref
    readonly property bool global: !moduleView || (moduleView.useGlobalModuleUid && !!userPage)

    list: Stores.Show.modules
    uid: global ? (userPage ? userPage.moduleUid : 0) : moduleView.moduleUid

    function setModule(module) {
        if (!module)
            return
        if (!global)
            Actions.Creator.setModuleViewModuleUid(moduleView.path, module.uid)
        else if (userPage)
            Actions.Creator.setUserPageModuleUid(userPage.path, module.uid)
    }
}
